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

/// Writes quads and triangles after what the frame holds, in room made for all of them at once, into the batch that
/// Switch last chose, and hands the batcher what it wrote with Commit, which is its last call. No destructor commits:
/// one would keep the writer in memory for the unwinding, and every quad would read its pointers from there again.
class Batcher::Writer {
 public:
  [[gnu::always_inline]] Writer(Batcher& batcher, size_t vertices, size_t indices) : batcher_(batcher) {
    batcher.MakeRoom(vertices, indices);
    // Written through these, which the compiler keeps at hand: the colours' bytes might alias anything, so that it
    // would read the batcher's counts again after every corner.
    corners_ = batcher.vertices_.data();
    indices_ = batcher.indices_.data();
    corner_ = corners_ + batcher.vertexCount_;
    index_ = indices_ + batcher.indexCount_;
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  /// Goes on with the batch of what was written last while the texture and the blend are the same, and else with the
  /// batcher's last batch if that draws alike, or a new one.
  [[gnu::always_inline]] void Switch(SDL_Texture* texture, bool additive) {
    if (texture == texture_ && additive == additive_) return;
    texture_ = texture;
    additive_ = additive;
    Commit();
    batcher_.Join(texture, additive, batcher_.Clip());
    first_ = static_cast<int>(batcher_.vertexCount_ - batcher_.batches_.back().firstVertex);
  }

  /// The corners in the order of Corners, with those of `uv` from its top left, and two triangles.
  [[gnu::always_inline]] void AddQuad(const Rect& uv, const std::array<Vec2, 4>& points, SDL_Color packed) {
    corner_[0] = {ToSdl(points[0]), packed, {uv.min.x, uv.min.y}};
    corner_[1] = {ToSdl(points[1]), packed, {uv.max.x, uv.min.y}};
    corner_[2] = {ToSdl(points[2]), packed, {uv.max.x, uv.max.y}};
    corner_[3] = {ToSdl(points[3]), packed, {uv.min.x, uv.max.y}};
    // One by one: copied from an array on the stack, pairs of them would be read back before they were written out.
    index_[0] = first_;
    index_[1] = first_ + 1;
    index_[2] = first_ + 2;
    index_[3] = first_;
    index_[4] = first_ + 2;
    index_[5] = first_ + 3;
    corner_ += 4;
    index_ += 6;
    first_ += 4;
  }

  /// The index in its batch of the next corner.
  [[gnu::always_inline]] int First() const { return first_; }
  [[gnu::always_inline]] void AddCorner(const SDL_Vertex& corner) {
    *corner_++ = corner;
    ++first_;
  }
  [[gnu::always_inline]] void AddIndex(int index) { *index_++ = index; }

  /// Makes what was written part of the frame: the batcher's counts, from which a new batch starts.
  [[gnu::always_inline]] void Commit() {
    batcher_.vertexCount_ = corner_ - corners_;
    batcher_.indexCount_ = index_ - indices_;
  }

 private:
  Batcher& batcher_;
  SDL_Vertex* corners_;
  int* indices_;
  SDL_Vertex* corner_;
  int* index_;
  /// The index in its batch of the next corner.
  int first_ = 0;
  SDL_Texture* texture_ = nullptr;
  bool additive_ = false;
};

void Batcher::AddQuad(const Region& region, const Transform& quad, Color color, Blend blend) {
  if (!region.texture) return;
  Writer writer(*this, 4, 6);
  writer.Switch(region.texture, IsAdditive(blend));
  writer.AddQuad(region.uv, Corners(quad), Pack(color, blend));
  writer.Commit();
}

void Batcher::AddQuads(std::span<const RegionQuad> quads, Color color, Blend blend) {
  Writer writer(*this, 4 * quads.size(), 6 * quads.size());
  const bool additive = IsAdditive(blend);
  const SDL_Color packed = Pack(color, blend);
  for (const auto& [region, quad] : quads) {
    if (!region.texture) continue;
    writer.Switch(region.texture, additive);
    writer.AddQuad(region.uv, Corners(quad), packed);
  }
  writer.Commit();
}

void Batcher::AddSprites(std::span<const SpriteDraw> sprites, const Transform& transform, float alpha) {
  // What is the same for all is worked out once: a figure has a few dozen parts, and a battle hundreds of figures.
  const Rect clip = Clip();
  if (!clip.HasArea()) return;
  Writer writer(*this, 4 * sprites.size(), 6 * sprites.size());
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
    writer.Switch(region.texture, IsAdditive(sprite.blend));
    writer.AddQuad(region.uv, Corners(quad), Pack(sprite.color.WithAlpha(faded), sprite.blend));
  }
  writer.Commit();
}

void Batcher::AddMesh(const Region& region, const Transform& transform, std::span<const MeshVertex> vertices,
                      std::span<const int> indices, float alpha, Blend blend) {
  if (!region.texture) return;
  Writer writer(*this, vertices.size(), indices.size());
  writer.Switch(region.texture, IsAdditive(blend));
  const int first = writer.First();
  for (const MeshVertex& vertex : vertices) {
    const Vec2 uv = region.uv.min + region.uv.Size() * glm::clamp(vertex.uv, 0.0f, 1.0f);
    const Color color = vertex.color.WithAlpha(vertex.color.a * alpha);
    writer.AddCorner({ToSdl(transform * vertex.position), Pack(color, blend), ToSdl(uv)});
  }
  for (const int index : indices) writer.AddIndex(first + index);
  writer.Commit();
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
