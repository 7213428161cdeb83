#include <thread>

#include "engine/render/gpu/raster_cache.h"
#include "engine/render/image.h"
#include "support/engine_test.h"

namespace sf {
namespace {

using Sharpen = RasterCache::Sharpen;

/// A cache on a software renderer, which needs no display, and a square of 100 pixels.
class RasterCacheTest : public EngineTest {
 protected:
  struct Shown {
    Region region;
    /// Whether the frame had to wait for its pictures.
    bool waited = false;
  };

  /// A frame that draws the square at so many screen pixels to one of its own.
  Shown Frame(float scale, Sharpen sharpen = Sharpen::Soon) {
    cache.BeginFrame(sharpen);
    Shown shown{cache.Find(*square.Data(), scale * scale)};
    if (cache.RasteriseMissing()) shown = {cache.Find(*square.Data(), scale * scale), true};
    cache.EndFrame();
    return shown;
  }

  /// How many texels wide the region is.
  static int Width(const Region& region) {
    int width = 0;
    SDL_QueryTexture(region.texture, nullptr, nullptr, &width, nullptr);
    return static_cast<int>(std::lround((region.uv.max.x - region.uv.min.x) * static_cast<float>(width)));
  }

  SdlPointer<SDL_Surface, SDL_FreeSurface> surface{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32)};
  SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
  RasterCache cache{renderer.get()};
  Image square = Image::FromBytes(
      "square",
      "<svg width='100' height='100' viewBox='0 -100 100 100'><path d='M0,0V-100H100V0Z' fill='#fff'/></svg>");
};

TEST_F(RasterCacheTest, APictureDrawnAtANewSizeIsShownAtAnotherUntilItIsSharpenedBeside) {
  const Shown first = Frame(0.25f);
  EXPECT_TRUE(first.waited) << "Nothing can stand in for a picture never seen";
  ASSERT_GT(Width(first.region), 0);

  // Twice as large, and then far smaller than any level that there is.
  for (const float scale : {0.5f, 0.25f / 64}) {
    const Shown standIn = Frame(scale);
    EXPECT_FALSE(standIn.waited) << scale;
    EXPECT_EQ(Width(standIn.region), Width(first.region)) << scale;
  }
  Shown sharpened = Frame(0.5f);
  for (int frame = 0; frame < 1000 && Width(sharpened.region) == Width(first.region); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    sharpened = Frame(0.5f);
  }
  EXPECT_FALSE(sharpened.waited);
  EXPECT_NEAR(Width(sharpened.region), 2 * Width(first.region), 2);
}

TEST_F(RasterCacheTest, AFrameThatMustBeExactMakesWhatItLacksAtOnce) {
  const Shown first = Frame(0.25f);
  const Shown exact = Frame(0.5f, Sharpen::Now);
  EXPECT_FALSE(exact.waited);
  EXPECT_NEAR(Width(exact.region), 2 * Width(first.region), 2);

  // Made while the same was being sharpened for an earlier frame, which comes too late to take its place.
  Frame(1);
  const Region made = Frame(1, Sharpen::Now).region;
  for (int frame = 0; frame < 20; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const Region shown = Frame(1).region;
    EXPECT_EQ(shown.texture, made.texture);
    EXPECT_EQ(shown.uv.min, made.uv.min);
  }
}

TEST_F(RasterCacheTest, AKnownRegionIsUsedOnlyForThePictureItWasFoundFor) {
  // Kept by one holder whose picture changes, and back, at the same level in the same generation.
  const Image disc = Image::FromBytes(
      "disc",
      "<svg width='100' height='100' viewBox='0 -100 100 100'><circle cx='50' cy='-50' r='50' fill='#fff'/></svg>");
  cache.BeginFrame(Sharpen::Now);
  for (const Image& each : {square, disc}) cache.Find(*each.Data(), 1);
  ASSERT_TRUE(cache.RasteriseMissing());
  ASSERT_NE(cache.Find(*square.Data(), 1).uv.min, cache.Find(*disc.Data(), 1).uv.min);

  KnownRegion known;
  for (const Image& each : {square, disc, square}) {
    const Region kept = cache.Find(*each.Data(), 1, known);
    const Region own = cache.Find(*each.Data(), 1);
    EXPECT_EQ(kept.texture, own.texture) << each.Name();
    EXPECT_EQ(kept.uv.min, own.uv.min) << each.Name();
  }
}

}  // namespace
}  // namespace sf
