#include "engine/render/type/fonts.h"
#include "support/engine_test.h"

namespace sf {
namespace {

using OutlineTest = EngineTest;

/// The outline done the plain way: every edge pixel adds its ink to a whole disc, and the most of each pixel counts.
Bitmap StampedOutline(const Bitmap& shape, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  Bitmap grown(shape.width + 2 * reach, shape.height + 2 * reach);
  std::vector<int> cover(grown.pixels.size());
  for (int y = 1; y < shape.height - 1; ++y) {
    for (int x = 1; x < shape.width - 1; ++x) {
      const int ink = shape.At(x, y).a;
      if (ink == 0) continue;
      if ((shape.At(x - 1, y).a & shape.At(x + 1, y).a & shape.At(x, y - 1).a & shape.At(x, y + 1).a) == 255) {
        cover[(y + reach) * grown.width + x + reach] = 255;
        continue;
      }
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          int& out = cover[(y + reach + dy) * grown.width + x + reach + dx];
          out = std::max(out, ink + static_cast<int>(255 * (radius - glm::length(Vec2(dx, dy)))));
        }
      }
    }
  }
  std::ranges::transform(cover, grown.pixels.begin(), [](int ink) { return Bitmap::Pixel(std::min(ink, 255)); });
  return grown;
}

TEST_F(OutlineTest, GrowsEveryPixelAsAStampedDiscWould) {
  // A few pixels of every ink, and lone ones, which no disc overlaps; and an outline wider than a glyph can be.
  GlyphBitmap specks{Bitmap(12, 9), Vec2(-1, -8)};
  for (int i = 0; i < 40; ++i) specks.bitmap.At(1 + i * 7 % 10, 1 + i * 3 % 7).a = static_cast<uint8_t>(i * 53 % 256);
  const std::pair<GlyphBitmap, float> cases[] = {
      {specks, 0.5f},
      {specks, 2},
      {specks, 3.3f},
      {specks, 260.5f},
      {Service<Fonts>().Face(Font::Heavy).Rasterise('8', 90), 9.1f},
      {Service<Fonts>().Face(Font::Body).Rasterise('W', 23), 2.4f},
      {Service<Fonts>().Face(Font::Heavy).Rasterise('4', 181), 18.4f},
  };
  for (const auto& [glyph, radius] : cases) {
    const GlyphBitmap outlined = Outlined(glyph, radius);
    const Bitmap expected = StampedOutline(glyph.bitmap, radius);
    ASSERT_EQ(outlined.bitmap.width, expected.width) << radius;
    ASSERT_EQ(outlined.bitmap.height, expected.height) << radius;
    EXPECT_TRUE(outlined.bitmap.pixels == expected.pixels) << radius;
    EXPECT_EQ(outlined.topLeft, glyph.topLeft - Vec2(std::ceil(radius))) << radius;
  }
}

}  // namespace
}  // namespace sf
