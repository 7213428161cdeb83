#include "engine/render/painter.h"

#include <cstring>

#include "engine/render/draw_order.h"
#include "engine/render/gpu/batcher.h"
#include "engine/render/images/image_data.h"

namespace sf {
namespace {

/// Takes the unit square to where `rect` lies in `space`.
Transform QuadOf(const Transform& space, const Rect& rect) {
  return {space.xAxis * rect.Size().x, space.yAxis * rect.Size().y, space * rect.min};
}

/// One column or row of a nine-slice picture: where it is drawn, and which share of the picture it shows.
struct Band {
  float from, to, uvFrom, uvTo;
};

/// The borders are `first` and `last` of the picture's `length`, and are drawn at `scale`. All is cut off at `fill`.
std::array<Band, 3> Bands(float from, float to, float first, float last, float length, float scale, float fill) {
  const float stops[] = {from, from + first * scale, to - last * scale, to};
  const float uvs[] = {0, first / length, 1 - last / length, 1};
  std::array<Band, 3> bands;
  for (int i = 0; i < 3; ++i) {
    const float end = std::min(stops[i + 1], fill < 1 ? Lerp(from, to, fill) : to);
    const float shown = end > stops[i] ? (end - stops[i]) / (stops[i + 1] - stops[i]) : 0;
    bands[i] = {stops[i], end, uvs[i], Lerp(uvs[i], uvs[i + 1], shown)};
  }
  return bands;
}

/// The space that glyphs of one size are drawn in, but for where each of them stands. The glyphs of a text mostly share
/// their size, so this is worked out again only where the size changes.
struct GlyphSpace {
  float size = std::numeric_limits<float>::quiet_NaN();
  /// Its origin is that of the text's transform.
  Transform sized;
  /// Screen pixels to the font's size.
  float screenSize = 0;

  void Fit(const Transform& transform, float glyphSize) {
    if (glyphSize == size) return;
    size = glyphSize;
    sized = transform * Transform::From({}, 0, Vec2(glyphSize));
    screenSize = std::sqrt(RasterCache::ScaleSquared(sized));
  }
  /// As `transform * Transform::From(baseline, 0, Vec2(size))`.
  Transform At(const Transform& transform, Vec2 baseline) const {
    return {sized.xAxis, sized.yAxis, transform * baseline};
  }
};

/// How many screen pixels go to one of a picture's, over one of the space's, when it is drawn at `size`.
float ScaleOver(const ImageData& data, Vec2 size) {
  const Insets& slice = data.slice;
  if (slice.Total() == Vec2(0)) {
    // A picture that is drawn out one way gains little from being as fine as that the other way.
    const Vec2 stretch = size / data.size;
    return std::min(std::max(stretch.x, stretch.y), 2 * std::min(stretch.x, stretch.y));
  }
  const Vec2 room = size / glm::max(slice.Total(), Vec2(1e-6f));
  return std::min({1.0f, room.x, room.y});
}

/// Hands quads to Batcher::AddQuads, all in one colour.
struct QuadsToBatcher {
  Batcher& batcher;
  Color color;

  void operator()(std::span<const RegionQuad> quads) const { batcher.AddQuads(quads, color, Blend::Normal); }
};

/// Quads that share a colour, handed to the batcher together.
class QuadRun : public HandOnRun<RegionQuad, 32, QuadsToBatcher> {
 public:
  using HandOnRun::HandOnRun;

  /// Of the quads added from now on; those before are handed on if it is another.
  void SetColor(Color color) {
    if (std::memcmp(&color, &receiver_.color, sizeof(Color)) == 0) return;
    HandOn();
    receiver_.color = color;
  }
};

void AddGlyph(QuadRun& run, const Batcher& batcher, const RasterCache::Glyph& glyph, const Transform& space) {
  if (batcher.IsVisible(space.Bounds(glyph.box))) run.Add(glyph.region, QuadOf(space, glyph.box));
}

}  // namespace

void Painter::DrawSprite(Image image, const Transform& placement, Color color, Blend blend) {
  KnownRegion unknown;
  DrawSprite(image, placement, color, blend, unknown);
}

void Painter::DrawSprite(Image image, const Transform& placement, Color color, Blend blend, KnownRegion& known) {
  if (!image) return;
  const SpriteDraw sprite{image.Data(), placement, color, blend, &known};
  DrawSprites({&sprite, 1});
}

void Painter::DrawSprites(std::span<const SpriteDraw> sprites) { batcher_.AddSprites(sprites, transform, alpha); }

void Painter::DrawWorld(const Node& root) {
  const Transform outerTransform = transform;
  const float outerAlpha = alpha;
  DrawList list = batcher_.LendDrawList();
  InDrawOrder(root, transform, list, Gather::Drawing);
  for (const int index : list.sorted) {
    const PlacedNode& placed = list.gathered[index];
    transform = placed.transform;
    alpha = outerAlpha * placed.alpha;
    if (alpha > 0) placed.node->Draw(*this);
  }
  batcher_.HandBack(std::move(list));
  transform = outerTransform;
  alpha = outerAlpha;
}

void Painter::DrawImage(Image image, const Rect& rect, Color color, Blend blend, float fill) {
  const ImageData* data = image.Data();
  if (!data || color.a * alpha <= 0 || !rect.HasArea() || !IsVisible(rect)) return;

  const Insets& slice = data->slice;
  if (slice.Total() == Vec2(0) && fill >= 1) {
    // The one band that there is each way: all of the picture over all of the rectangle.
    return batcher_.AddQuad(WholeOver(*data, rect.Size()), QuadOf(transform, rect), Faded(color), blend);
  }
  const float scale = ScaleOver(*data, rect.Size());
  const Region whole = batcher_.Rasters().Find(*data, RasterCache::ScaleSquared(transform) * scale * scale);
  const auto uvAt = [&whole](float u, float v) { return whole.uv.min + whole.uv.Size() * Vec2(u, v); };
  const auto columns = Bands(rect.min.x, rect.max.x, slice.left, slice.right, data->size.x, scale, fill);
  for (const Band& y : Bands(rect.min.y, rect.max.y, slice.top, slice.bottom, data->size.y, scale, 1)) {
    for (const Band& x : columns) {
      if (x.to <= x.from || y.to <= y.from) continue;
      const Region part{whole.texture, {uvAt(x.uvFrom, y.uvFrom), uvAt(x.uvTo, y.uvTo)}};
      batcher_.AddQuad(part, QuadOf(transform, {{x.from, y.from}, {x.to, y.to}}), Faded(color), blend);
    }
  }
}

void Painter::DrawImages(Image image, std::span<const ImageDraw> draws) {
  const ImageData* data = image.Data();
  if (!data) return;
  if (data->slice.Total() != Vec2(0)) {
    for (const ImageDraw& draw : draws) DrawImage(image, draw.rect, draw.color);
    return;
  }
  Vec2 size(-1);
  Region whole;
  QuadRun run(batcher_);
  for (const auto& [rect, color] : draws) {
    if (color.a * alpha <= 0 || !rect.HasArea() || !IsVisible(rect)) continue;
    if (rect.Size() != size) whole = WholeOver(*data, size = rect.Size());
    run.SetColor(Faded(color));
    run.Add(whole, QuadOf(transform, rect));
  }
  run.HandOn();
}

Region Painter::WholeOver(const ImageData& data, Vec2 size) {
  const float scale = ScaleOver(data, size);
  const Region whole = batcher_.Rasters().Find(data, RasterCache::ScaleSquared(transform) * scale * scale);
  // Its corners worked out as those of a nine-slice picture's bands are.
  const auto uvAt = [&whole](float u, float v) { return whole.uv.min + whole.uv.Size() * Vec2(u, v); };
  return {whole.texture, {uvAt(0, 0), uvAt(1, 1)}};
}

void Painter::DrawText(const TextLayout& text, Vec2 topLeft, Color color) {
  const TextStyle& style = text.style;
  if (color.a * alpha <= 0 || !IsVisible(Rect{topLeft, topLeft + text.size}.Grown(style.size))) return;

  RasterCache& rasters = batcher_.Rasters();
  GlyphSpace space;
  QuadRun run(batcher_);
  if (style.outline > 0) {
    // The outline lies under the letters too. It fades sooner than they do, or it would muddy them.
    run.SetColor(Faded(style.outlineColor.WithAlpha(style.outlineColor.a * color.a * color.a * alpha)));
    for (const TextLayout::Glyph& glyph : text.glyphs) {
      space.Fit(transform, glyph.size);
      const RasterCache::Glyph& shape = rasters.Find(glyph.font, glyph.character, space.screenSize, style.outline);
      if (style.outlineDrop > 0) {
        const Vec2 dropped = topLeft + Vec2(0, style.outlineDrop * glyph.size);
        AddGlyph(run, batcher_, shape, space.At(transform, glyph.position + dropped));
      }
      AddGlyph(run, batcher_, shape, space.At(transform, glyph.position + topLeft));
    }
  }
  for (const TextLayout::Glyph& glyph : text.glyphs) {
    space.Fit(transform, glyph.size);
    const RasterCache::Glyph& shape = rasters.Find(glyph.font, glyph.character, space.screenSize, 0);
    run.SetColor(Faded(glyph.color ? *glyph.color * kWhite.WithAlpha(color.a) : color));
    AddGlyph(run, batcher_, shape, space.At(transform, glyph.position + topLeft));
  }
  run.HandOn();
  for (const auto& [image, rect] : text.pictures) {
    DrawImage(image, {rect.min + topLeft, rect.max + topLeft}, kWhite.WithAlpha(color.a));
  }
}

void Painter::FillRect(const Rect& rect, Color color) {
  if (color.a * alpha <= 0 || !IsVisible(rect)) return;
  batcher_.AddQuad(batcher_.White(), QuadOf(transform, rect), Faded(color), Blend::Normal);
}

void Painter::DrawMesh(Image image, std::span<const MeshVertex> vertices, std::span<const int> indices,
                       float imageScale, Blend blend) {
  if (vertices.empty() || indices.empty() || alpha <= 0) return;
  Rect bounds{vertices[0].position, vertices[0].position};
  for (const MeshVertex& vertex : vertices) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
  if (!IsVisible(bounds)) return;
  const float scaleSquared = RasterCache::ScaleSquared(transform) * imageScale * imageScale;
  const Region region = image ? batcher_.Rasters().Find(*image.Data(), scaleSquared) : batcher_.White();
  batcher_.AddMesh(region, transform, vertices, indices, alpha, blend);
}

void Painter::PushClip(const Rect& rect) { batcher_.PushClip(transform.Bounds(rect)); }
void Painter::PopClip() { batcher_.PopClip(); }
bool Painter::IsVisible(const Rect& rect) const { return batcher_.IsVisible(transform.Bounds(rect)); }

}  // namespace sf
