#include "engine/core/lanes.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/gpu/placer.h"
#include "engine/render/gpu/raster_cache.h"

namespace sf {
namespace {

/// Each float that `value` holds, with its bits, which is where a fused multiply-add or a lane out of place shows.
template <class T>
std::string Floats(const T& value) {
  static_assert(sizeof(T) % sizeof(float) == 0);
  float floats[sizeof(T) / sizeof(float)];
  std::memcpy(floats, &value, sizeof(T));
  std::string text;
  for (const float part : floats) text += fmt::format(" {:a}", part);
  return text;
}

/// Bit for bit: two NaNs of the same bits are the same, and 0 and -0 are not.
template <class T>
::testing::AssertionResult SameBits(const T& lanes, const T& scalar) {
  if (std::memcmp(&lanes, &scalar, sizeof(T)) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "lanes" << Floats(lanes) << "\nVec2 " << Floats(scalar);
}

/// A sprite placed in a space, as a battle draws a figure's part.
struct Placing {
  const char* what;
  Transform outer;
  Transform placement;
  Vec2 size;
  Vec2 pivot;
};

// Turns and scales whose floats are far from round, so that each product rounds; and the shapes that have no area.
// clang-format off
const Placing kPlacings[] = {
    {"upright", {}, {}, {100, 50}, {50, 25}},
    {"world to screen, turned part", Transform::From({640, 360}, 0, {48, -48}),
     Transform::From({1.37f, 0.21f}, 37.3f, Vec2(0.0131f)), {120, 80}, {60, 10}},
    {"mirrored part in a turned space", Transform::From({-3.1f, 7.9f}, -12.7f, {0.77f, 1.3f}),
     Transform::From({0.5f, -2.25f}, 123.4f, {-1, 1}), {33, 71}, {-4.5f, 80.25f}},
    {"mirrored space", Transform::From({1000.3f, 20.7f}, 201.9f, {-17.1f, 17.1f}),
     Transform::From({0.013f, 0.7f}, -71, {3.7f, 0.21f}), {7, 9}, {3.5f, 0}},
    {"a quarter turn", Transform::From({0, 0}, 90, {2, 2}),
     Transform::From({1, 1}, 90, {1, 3}), {10, 10}, {5, 5}},
    {"far from the origin", Transform::From({1.0e6f, -3.3e5f}, 0.1f, Vec2(1 / 3.0f)),
     Transform::From({12345.6f, -0.001f}, 359.9f, {1.1f, 0.9f}), {512, 256}, {256.5f, 0.5f}},
    {"skewed, with signed zeros", {{0.3f, -0.0f}, {-0.0f, 2}, {5, -0.0f}},
     {{1, 0.25f}, {-0.5f, 1}, {-0.0f, 0.0f}}, {64, 32}, {-0.0f, 0}},
    {"part with no x axis", Transform::From({300, 200}, 15, {40, -40}),
     Transform::From({0.2f, 0.3f}, 44, {0, 1}), {80, 60}, {40, 30}},
    {"part shrunk to nothing", Transform::From({300, 200}, 15, {40, -40}),
     Transform::From({0.2f, 0.3f}, 44, {0, 0}), {80, 60}, {40, 30}},
    {"space that flattens all", {{0, 0}, {0, 0}, {10, 20}},
     Transform::From({1, 2}, 30), {8, 8}, {4, 4}},
    {"picture of no size", Transform::From({64, 64}, 0, {32, -32}),
     Transform::From({0.5f, 0.5f}, 60), {0, 0}, {0, 0}},
    {"picture of no width", Transform::From({64, 64}, 0, {32, -32}),
     Transform::From({0.5f, 0.5f}, 60), {0, 40}, {0, 20}},
};
// clang-format on

constexpr Rect kUnitSquare{{0, 0}, {1, 1}};

/// The quad as the Vec2 code has it.
Transform ScalarQuad(const Placing& placing) {
  const Transform space = placing.outer * placing.placement;
  return {space.xAxis * placing.size.x, space.yAxis * -placing.size.y, space * Vec2(-placing.pivot.x, placing.pivot.y)};
}

/// The quad in lanes, and the scale that Placer::Place gives beside it.
std::pair<Quad, float> LaneQuad(const Placing& placing) {
  const ImageData image{.size = placing.size, .pivot = placing.pivot};
  float scaleSquared = -1;
  const Quad quad = Placer(placing.outer).Place(placing.placement, image, scaleSquared);
  return {quad, scaleSquared};
}

TEST(LanesTest, TheTransformProductIsThatOfOneVectorAtATime) {
  for (const Placing& placing : kPlacings) {
    const Transform& outer = placing.outer;
    const Transform& inner = placing.placement;
    const Transform alone{outer.ApplyToVector(inner.xAxis), outer.ApplyToVector(inner.yAxis), outer * inner.origin};
    EXPECT_TRUE(SameBits(outer * inner, alone)) << placing.what;
  }
}

TEST(LanesTest, APlacedQuadItsCornersAndBoundsAreThoseOfTheScalarTransform) {
  for (const Placing& placing : kPlacings) {
    SCOPED_TRACE(placing.what);
    const auto [quad, scaleSquared] = LaneQuad(placing);
    const Transform scalar = ScalarQuad(placing);

    EXPECT_TRUE(SameBits(quad.axes, Pair(scalar.xAxis, scalar.yAxis)));
    EXPECT_TRUE(SameBits(quad.origin, Twice(scalar.origin)));
    EXPECT_TRUE(SameBits(scaleSquared, RasterCache::ScaleSquared(placing.outer * placing.placement)));
    EXPECT_TRUE(SameBits(Corners(quad), Corners(scalar)));
    const Rect bounds = scalar.Bounds(kUnitSquare);
    EXPECT_TRUE(SameBits(quad.Bounds(), Pair(bounds.min, bounds.max)));
  }
}

TEST(LanesTest, AQuadReachesTheClipsThatItsScalarBoundsOverlap) {
  for (const Placing& placing : kPlacings) {
    SCOPED_TRACE(placing.what);
    const Quad quad = LaneQuad(placing).first;
    const Rect bounds = ScalarQuad(placing).Bounds(kUnitSquare);
    // Clips that only touch the bounds on each side, that reach a float into them, that hold them, and a bare point.
    const auto past = [](float from, float towards) { return std::nextafter(from, towards); };
    const Vec2 far(1e9f);
    const Rect clips[] = {
        {{0, 0}, {1280, 720}},
        {{bounds.max.x, -far.y}, far},
        {-far, {bounds.min.x, far.y}},
        {{-far.x, bounds.max.y}, far},
        {-far, {far.x, bounds.min.y}},
        {{past(bounds.max.x, -far.x), -far.y}, far},
        {-far, {past(bounds.min.x, far.x), far.y}},
        {{-far.x, past(bounds.max.y, -far.y)}, far},
        {-far, {far.x, past(bounds.min.y, far.y)}},
        bounds,
        bounds.Grown(1),
        {bounds.Center(), bounds.Center()},
    };
    for (const Rect& clip : clips) {
      EXPECT_EQ(Reaches(quad, Pair(clip.min, clip.max)), bounds.Overlaps(clip)) << Floats(clip);
    }
  }
}

}  // namespace
}  // namespace sf
