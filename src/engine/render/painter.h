#pragma once

#include <new>
#include <span>
#include <type_traits>
#include <utility>

#include "engine/render/gpu/region.h"
#include "engine/render/text.h"

namespace sf {

class Batcher;
class Node;

enum class Blend { Normal, Additive };

/// A corner of a mesh. `uv` runs from 0 to 1 across the image, from its top left.
struct MeshVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

/// A sprite as Painter::DrawSprite takes it, for drawing many in one call.
struct SpriteDraw {
  const ImageData* image;
  Transform placement;
  Color color;
  Blend blend;
  KnownRegion* known;
};

/// A picture over a rectangle, as Painter::DrawImages takes it.
struct ImageDraw {
  Rect rect;
  Color color;
};

/// What nodes draw with. Everything goes into one batch, in the order of the calls.
class Painter {
 public:
  explicit Painter(Batcher& batcher) : batcher_(batcher) {}

  /// From the space being drawn in to screen pixels.
  Transform transform;
  /// Multiplies everything drawn.
  float alpha = 1;

  // --- With y up, as in the world

  /// Draws an image upright with its pivot at the origin of `placement`, one unit to each of its pixels.
  void DrawSprite(Image image, const Transform& placement, Color color = kWhite, Blend blend = Blend::Normal);
  /// The same, for what is drawn in every frame and can keep where its picture was found.
  void DrawSprite(Image image, const Transform& placement, Color color, Blend blend, KnownRegion& known);
  /// Each as DrawSprite draws it, in order: a figure's parts.
  void DrawSprites(std::span<const SpriteDraw> sprites);
  /// Draws `root` and the active world nodes below it by their order, `root` being placed by its own transform.
  void DrawWorld(const Node& root);

  // --- With y down, as in the interface

  /// Stretches an image over a rectangle. A nine-slice image keeps its borders, which shrink if the rectangle is too
  /// small. `fill` is the share of the width that is shown, from the left.
  void DrawImage(Image image, const Rect& rect, Color color = kWhite, Blend blend = Blend::Normal, float fill = 1);
  /// Each as DrawImage draws it, in order: the dots of a map. The picture is looked up once for rectangles of a size.
  void DrawImages(Image image, std::span<const ImageDraw> draws);
  /// `color` is that of glyphs without a colour tag; its alpha fades all of the text.
  void DrawText(const TextLayout& text, Vec2 topLeft, Color color);

  // --- Either way

  void FillRect(const Rect& rect, Color color);
  /// Three indices make a triangle. Without an image it is plain colour. `imageScale` is how many units one of the
  /// image's pixels roughly covers, which decides how finely it is rasterised.
  void DrawMesh(Image image, std::span<const MeshVertex> vertices, std::span<const int> indices, float imageScale = 1,
                Blend blend = Blend::Normal);

  /// Until the matching PopClip, draws only within the upright bounds of `rect` as well.
  void PushClip(const Rect& rect);
  void PopClip();
  /// Whether any of `rect` is on the screen and within the clip.
  bool IsVisible(const Rect& rect) const;

 private:
  Color Faded(Color color) const { return color.WithAlpha(color.a * alpha); }
  /// All of a picture that is not nine-sliced, found as finely as it is drawn at `size`.
  Region WholeOver(const ImageData& data, Vec2 size);

  Batcher& batcher_;
};

/// Gathers items and hands them to a Receiver in spans of up to `N`, which spares it a call for each: the parts of a
/// figure for the painter, the glyphs of a text for the batcher. HandOn hands on the rest after the last item.
template <class Item, size_t N, class Receiver>
class HandOnRun {
 public:
  /// `parts` make the Receiver.
  template <class... Parts>
  explicit HandOnRun(Parts&&... parts) : receiver_{std::forward<Parts>(parts)...} {}
  HandOnRun(const HandOnRun&) = delete;
  HandOnRun& operator=(const HandOnRun&) = delete;

  /// The parts of an Item.
  template <class... Parts>
  void Add(Parts&&... parts) {
    new (&items_[count_++]) Item{std::forward<Parts>(parts)...};
    if (count_ == N) HandOn();
  }
  /// Hands on what was added since the last time.
  void HandOn() {
    if (count_ > 0) receiver_(std::span<const Item>(items_, std::exchange(count_, 0)));
  }

 protected:
  Receiver receiver_;

 private:
  static_assert(std::is_trivially_destructible_v<Item>, "the items are never destroyed");
  // A union, so that N items are not default-constructed for each figure drawn: each is constructed as it is added.
  union {
    Item items_[N];
  };
  size_t count_ = 0;
};

/// Hands sprites to Painter::DrawSprites.
struct SpritesToPainter {
  Painter& painter;

  void operator()(std::span<const SpriteDraw> sprites) const { painter.DrawSprites(sprites); }
};

/// Gathers sprites for Painter::DrawSprites: `SpriteRoom<N> room(painter)`, then Add the parts of each SpriteDraw.
template <size_t N>
using SpriteRoom = HandOnRun<SpriteDraw, N, SpritesToPainter>;

}  // namespace sf
