#pragma once

#include <array>
#include <span>

#include "engine/platform/counters.h"
#include "engine/render/draw_order.h"
#include "engine/render/gpu/raster_cache.h"
#include "engine/render/painter.h"

namespace sf {

/// A region over the unit square mapped by `quad`, as Batcher::AddQuads takes it.
struct RegionQuad {
  Region region;
  Transform quad;
};

/// Gathers a frame's triangles, in screen pixels, into as few draw calls as their textures and clips allow.
///
/// Everything drawn goes, in the order of the calls, to the end of two buffers of corners and indices, through the
/// Writer in batcher.cpp. A batch is a run of them that shares a texture, a blend and a clip, and a new one starts
/// only where the next quad changes one of those: a frame costs a draw call for each such change in drawing order.
/// AddSprites carries most of a battle's frame: it places each part, tests it against the clip and finds its corners
/// in four lanes (Placer and Reaches in gpu/placer.h), to the same bits as Transform and Rect would.
class Batcher {
 public:
  explicit Batcher(SDL_Renderer* renderer) : renderer_(renderer), rasters_(renderer) {}

  RasterCache& Rasters() { return rasters_; }
  /// A plain white region that does not break the batch.
  Region White() { return rasters_.Textures().White(batches_.empty() ? nullptr : batches_.back().texture); }

  void Begin(Vec2 screenSize, RasterCache::Sharpen sharpen);
  /// Drops what was gathered since Begin, to gather the frame again.
  void Restart(Vec2 screenSize);
  /// The unit square mapped by `quad`, with the region's top left at its origin.
  void AddQuad(const Region& region, const Transform& quad, Color color, Blend blend);
  /// Each as AddQuad adds it, in order, all in one colour: the glyphs of a text.
  void AddQuads(std::span<const RegionQuad> quads, Color color, Blend blend);
  /// Each picture upright with its pivot at the origin of `transform * placement`, one unit to each of its pixels, if
  /// it is visible, and its alpha multiplied by `alpha`.
  void AddSprites(std::span<const SpriteDraw> sprites, const Transform& transform, float alpha);
  void AddMesh(const Region& region, const Transform& transform, std::span<const MeshVertex> vertices,
               std::span<const int> indices, float alpha, Blend blend);

  void PushClip(const Rect& rect) { clips_.push_back(rect.Intersection(Clip())); }
  void PopClip();
  const Rect& Clip() const { return clips_.back(); }
  bool IsVisible(const Rect& rect) const { return rect.Overlaps(Clip()) && Clip().HasArea(); }

  /// Room for putting the world in order, lent out and handed back, so that it is kept from frame to frame.
  DrawList LendDrawList() { return std::move(drawList_); }
  void HandBack(DrawList list) { drawList_ = std::move(list); }

  void Count(FrameCounters& counters) const;
  /// Sends everything since Begin to the renderer's current target.
  void Submit() const;

 private:
  struct Batch {
    SDL_Texture* texture;
    Rect clip;
    /// Only where additive drawing needs a blend mode of its own.
    bool additive;
    size_t firstVertex;
    size_t firstIndex;
  };

  /// What writes into the buffers and starts the batches.
  class Writer;

  void MakeRoom(size_t vertices, size_t indices);
  /// Goes on with the last batch if it draws alike, else starts a new one.
  void Join(SDL_Texture* texture, bool additive, const Rect& clip);
  /// Whether the blend needs a batch of its own.
  bool IsAdditive(Blend blend) const;
  /// Kept for the next quads, which mostly share one of the last two colours.
  SDL_Color Pack(Color color, Blend blend);

  SDL_Renderer* renderer_;
  RasterCache rasters_;
  bool premultiplied_ = rasters_.Textures().IsPremultiplied();
  std::vector<Rect> clips_;
  std::vector<Batch> batches_;
  // These two only ever grow; the counts say how much of them the frame uses.
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  size_t vertexCount_ = 0;
  size_t indexCount_ = 0;
  /// A colour that was packed, and how.
  struct Packed {
    // Transparent black, which packs to nothing but zeros however the textures blend.
    Color color{0, 0, 0, 0};
    Blend blend = Blend::Normal;
    SDL_Color packed{};
  };
  /// The last two, the later first: the parts of a tinted figure take turns in two colours.
  std::array<Packed, 2> packed_;
  DrawList drawList_;
};

}  // namespace sf
