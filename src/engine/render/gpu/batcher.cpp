#include "engine/render/gpu/batcher.h"

#include <cstring>

#include "engine/render/gpu/placer.h"

namespace sf {
namespace {

SDL_FPoint ToSdl(Vec2 point) { return {point.x, point.y}; }

SDL_Rect ToSdl(const Rect& rect) {
  const glm::ivec2 min(glm::round(rect.min));
  const glm::ivec2 max(glm::round(rect.max));
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

void Batcher::Begin(Vec2 screenSize, RasterCache::Sharpen sharpen) {
  rasters_.BeginFrame(sharpen);
  Restart(screenSize);
}

void Batcher::Restart(Vec2 screenSize) {
  clips_.assign(1, {{0, 0}, screenSize});
  batches_.clear();
  vertexCount_ = indexCount_ = 0;
}

void Batcher::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
}

// The quad path is built into its callers whatever the compiler would guess: thousands of quads go through it in each
// frame, and a call apiece costs more than the work.
[[gnu::always_inline]] inline void Batcher::MakeRoom(size_t vertices, size_t indices) {
  if (vertexCount_ + vertices > vertices_.size()) vertices_.resize(2 * (vertexCount_ + vertices));
  if (indexCount_ + indices > indices_.size()) indices_.resize(2 * (indexCount_ + indices));
}

[[gnu::always_inline]] inline void Batcher::Join(SDL_Texture* texture, bool additive, const Rect& clip) {
  const Batch* last = batches_.empty() ? nullptr : &batches_.back();
  if (!last || last->texture != texture || last->additive != additive || last->clip.min != clip.min ||
      last->clip.max != clip.max) {
    batches_.push_back({texture, clip, additive, vertexCount_, indexCount_});
  }
}

[[gnu::always_inline]] inline bool Batcher::IsAdditive(Blend blend) const {
  return blend == Blend::Additive && !premultiplied_;
}

[[gnu::always_inline]] inline SDL_Color Batcher::Pack(Color color, Blend blend) {
  // Bit for bit, which takes fewer steps than comparing the floats, and the same bits always pack alike.
  for (const Packed& known : packed_) {
    if (std::memcmp(&color, &known.color, sizeof(Color)) == 0 && blend == known.blend) return known.packed;
  }
  const float alpha = Clamp01(color.a) * 255;
  const float strength = premultiplied_ ? alpha : 255;
  const auto byte = [strength](float part) { return static_cast<uint8_t>(Clamp01(part) * strength + 0.5f); };
  // A premultiplied colour that covers nothing is simply added to what lies below.
  const float cover = premultiplied_ && blend == Blend::Additive ? 0 : alpha;
  packed_[1] = packed_[0];
  packed_[0] = {color, blend, {byte(color.r), byte(color.g), byte(color.b), static_cast<uint8_t>(cover + 0.5f)}};
  return packed_[0].packed;
}

namespace {

/// A quad's corners, in the order of Corners, and its two triangles, at `corner` and `index`, which go on past them.
/// `first` is the index of the first corner in its batch.
[[gnu::always_inline]] inline void WriteQuad(SDL_Vertex*& corner, int*& index, const Rect& uv,
                                             const std::array<Vec2, 4>& points, SDL_Color packed, int first) {
  corner[0] = {ToSdl(points[0]), packed, {uv.min.x, uv.min.y}};
  corner[1] = {ToSdl(points[1]), packed, {uv.max.x, uv.min.y}};
  corner[2] = {ToSdl(points[2]), packed, {uv.max.x, uv.max.y}};
  corner[3] = {ToSdl(points[3]), packed, {uv.min.x, uv.max.y}};
  // One by one: copied from an array on the stack, pairs of them would be read back before they were written out.
  index[0] = first;
  index[1] = first + 1;
  index[2] = first + 2;
  index[3] = first;
  index[4] = first + 2;
  index[5] = first + 3;
  corner += 4;
  index += 6;
}

}  // namespace

void Batcher::AddQuad(const Region& region, const Transform& quad, Color color, Blend blend) {
  if (!region.texture) return;
  MakeRoom(4, 6);
  Join(region.texture, IsAdditive(blend), Clip());
  SDL_Vertex* corner = &vertices_[vertexCount_];
  int* index = &indices_[indexCount_];
  WriteQuad(corner, index, region.uv, Corners(quad), Pack(color, blend),
            static_cast<int>(vertexCount_ - batches_.back().firstVertex));
  vertexCount_ += 4;
  indexCount_ += 6;
}

void Batcher::AddQuads(std::span<const RegionQuad> quads, Color color, Blend blend) {
  MakeRoom(4 * quads.size(), 6 * quads.size());
  const Rect clip = Clip();
  const bool additive = IsAdditive(blend);
  const SDL_Color packed = Pack(color, blend);
  // As in AddSprites, written through pointers that the compiler keeps at hand.
  SDL_Vertex* const corners = vertices_.data();
  SDL_Vertex* corner = corners + vertexCount_;
  int* index = indices_.data() + indexCount_;
  SDL_Texture* texture = nullptr;
  const SDL_Vertex* batchStart = corner;
  for (const auto& [region, quad] : quads) {
    if (!region.texture) continue;
    if (region.texture != texture) {
      texture = region.texture;
      vertexCount_ = corner - corners;
      indexCount_ = index - indices_.data();
      Join(texture, additive, clip);
      batchStart = corners + batches_.back().firstVertex;
    }
    WriteQuad(corner, index, region.uv, Corners(quad), packed, static_cast<int>(corner - batchStart));
  }
  vertexCount_ = corner - corners;
  indexCount_ = index - indices_.data();
}

void Batcher::AddSprites(std::span<const SpriteDraw> sprites, const Transform& transform, float alpha) {
  // What is the same for all is worked out once: a figure has a few dozen parts, and a battle hundreds of figures.
  const Rect clip = Clip();
  if (!clip.Overlaps(clip)) return;
  MakeRoom(4 * sprites.size(), 6 * sprites.size());
  // Written through these, which the compiler keeps at hand: the colours' bytes might be anything, so that it would
  // read the batcher's counts again after every corner.
  SDL_Vertex* const corners = vertices_.data();
  SDL_Vertex* corner = corners + vertexCount_;
  int* const indices = indices_.data();
  int* index = indices + indexCount_;
  const auto counted = [&] {
    vertexCount_ = corner - corners;
    indexCount_ = index - indices;
  };
  // The batch that the last sprite went into goes on for as long as the texture and the blend do.
  SDL_Texture* texture = nullptr;
  bool additive = false;
  const SDL_Vertex* batchStart = corner;
  const Placer placer(transform);
  const Lanes clipLanes = Pair(clip.min, clip.max);
  for (const SpriteDraw& sprite : sprites) {
    const float faded = sprite.color.a * alpha;
    if (faded <= 0) continue;
    const ImageData& image = *sprite.image;
    float scaleSquared;
    const Quad quad = placer.Place(sprite.placement, image, scaleSquared);
    if (!Reaches(quad, clipLanes)) continue;
    const Region region = rasters_.Find(image, scaleSquared, *sprite.known);
    if (!region.texture) continue;
    if (region.texture != texture || IsAdditive(sprite.blend) != additive) {
      texture = region.texture;
      additive = IsAdditive(sprite.blend);
      counted();
      Join(texture, additive, clip);
      batchStart = corners + batches_.back().firstVertex;
    }
    WriteQuad(corner, index, region.uv, Corners(quad), Pack(sprite.color.WithAlpha(faded), sprite.blend),
              static_cast<int>(corner - batchStart));
  }
  counted();
}

void Batcher::AddMesh(const Region& region, const Transform& transform, std::span<const MeshVertex> vertices,
                      std::span<const int> indices, float alpha, Blend blend) {
  if (!region.texture) return;
  MakeRoom(vertices.size(), indices.size());
  Join(region.texture, IsAdditive(blend), Clip());
  const int first = static_cast<int>(vertexCount_ - batches_.back().firstVertex);
  for (const MeshVertex& vertex : vertices) {
    const Vec2 uv = region.uv.min + region.uv.Size() * glm::clamp(vertex.uv, 0.0f, 1.0f);
    const Color color = vertex.color.WithAlpha(vertex.color.a * alpha);
    vertices_[vertexCount_++] = {ToSdl(transform * vertex.position), Pack(color, blend), ToSdl(uv)};
  }
  for (const int index : indices) indices_[indexCount_++] = first + index;
}

void Batcher::Count(FrameCounters& counters) const {
  counters.drawCalls = static_cast<int>(batches_.size());
  counters.triangles = static_cast<int>(indexCount_ / 3);
  counters.vertices = static_cast<int>(vertexCount_);
  counters.textureBytes = rasters_.Textures().Bytes();
}

void Batcher::Submit() const {
  for (size_t i = 0; i < batches_.size(); ++i) {
    const Batch& batch = batches_[i];
    const bool isLast = i + 1 == batches_.size();
    const size_t vertices = (isLast ? vertexCount_ : batches_[i + 1].firstVertex) - batch.firstVertex;
    const size_t indices = (isLast ? indexCount_ : batches_[i + 1].firstIndex) - batch.firstIndex;
    const SDL_Rect clip = ToSdl(batch.clip);
    if (SDL_RectEmpty(&clip)) continue;

    SDL_RenderSetClipRect(renderer_, &clip);
    if (!premultiplied_)
      SDL_SetTextureBlendMode(batch.texture, batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, batch.texture, &vertices_[batch.firstVertex], static_cast<int>(vertices),
                       &indices_[batch.firstIndex], static_cast<int>(indices));
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace sf
