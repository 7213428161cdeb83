#pragma once

#include <array>
#include <bit>
#include <future>
#include <span>
#include <unordered_map>

#include "engine/core/hash.h"
#include "engine/core/node.h"
#include "engine/render/gpu/atlas.h"
#include "engine/render/images/image_data.h"
#include "engine/render/text.h"

namespace sf {

/// Rasterises pictures and glyphs when they are first drawn, as finely as they are drawn, and keeps them in an atlas.
/// The pictures that a frame lacks are only noted while it is being built, and then rasterised side by side on all
/// processors, before the frame is built again: a new scene costs a fraction of the time.
///
/// Fineness comes in levels, each √2 times the last, so whatever grows or shrinks passes only a few of them. Small
/// things get up to two texels for a screen pixel, which keeps them crisp between pixels and free of shimmer.
///
/// What it hands out holds for one generation: a Region that Find returns, the region in a KnownRegion that it fills,
/// and a Glyph that it returns by reference stay valid until BeginFrame starts afresh (in a new scene, or once the
/// atlas has grown past its budget) or Clear is called. Then a new generation begins, for which Find goes by no
/// KnownRegion of before. Clear frees all of the atlas's textures; a fresh start frees all but the first page's, which
/// is filled again with other pictures, so that an old Region on it would show the wrong one. Within a generation
/// nothing moves: a picture's level, once made, is never replaced (sharpening fills only levels that are empty), and
/// the glyphs stay in place in their map.
///
/// Pictures are known by their ImageData's address and index. That holds because the asset cache never frees or changes
/// one while the engine runs, which the thread that sharpens pictures relies on as well.
class RasterCache {
 public:
  struct Glyph {
    Region region;
    /// From the start of the baseline, for a font size of 1.
    Rect box;
  };

  /// A picture that is there at another level only can be shown at that one for some frames, while the exact one is
  /// sharpened on another thread, so that neither a zoom nor something that grows or shrinks stutters.
  enum class Sharpen { Soon, Now };

  explicit RasterCache(SDL_Renderer* renderer) : atlas_(renderer), generation_(NewGeneration()) {}

  /// The square of how many screen pixels one of a picture's pixels covers, drawn by `transform`: that of its longer
  /// axis.
  static float ScaleSquared(const Transform& transform) {
    return std::max(glm::dot(transform.xAxis, transform.xAxis), glm::dot(transform.yAxis, transform.yAxis));
  }

  /// `scaleSquared` is the square of how many screen pixels one of the picture's pixels covers. Inline, since every
  /// sprite of every frame asks.
  Region Find(const ImageData& image, float scaleSquared) {
    const int level = LevelOf(image, scaleSquared);
    if (image.index < images_.size()) {
      if (const std::optional<Region>& region = images_[image.index].levels[level - kCoarsest]) return *region;
    }
    return Make(image, level);
  }
  /// The same, going by `known` if it was found for this picture at this level in this generation, and keeping in it
  /// what was found.
  Region Find(const ImageData& image, float scaleSquared, KnownRegion& known) {
    const int level = LevelOf(image, scaleSquared);
    if (known.generation == generation_ && known.level == level && known.image == &image) return known.region;
    if (image.index < images_.size()) {
      if (const std::optional<Region>& region = images_[image.index].levels[level - kCoarsest]) {
        known = {generation_, level, &image, *region};
        return *region;
      }
    }
    return Make(image, level);
  }
  /// Has the picture made with the next call of RasteriseMissing unless it is there at about that scale.
  void Want(const ImageData& image, float scaleSquared);
  /// With an `outline` (a share of the size), the glyph's shape grown by that much. Inline, since every glyph of every
  /// frame asks, and most are found among the recent ones.
  const Glyph& Find(Font font, char32_t character, float screenSize, float outline) {
    const uint64_t key = GlyphKey::Of(font, character, screenSize, outline).Packed();
    const RecentGlyph& recent = RecentSlot(key);
    return recent.key == key ? *recent.glyph : FindGlyph(key);
  }

  /// Takes in what was sharpened meanwhile, and starts afresh, in a new generation, in a new scene or once the atlas
  /// has grown past its budget.
  void BeginFrame(Sharpen sharpen);
  /// Rasterises the pictures that were asked for and could not be shown since the last call. False if there were none.
  bool RasteriseMissing();
  /// Sends what the frame showed at another level than its own to be sharpened, unless some is on its way already.
  void EndFrame();
  /// Frees everything, as when the driver has lost the textures.
  void Clear();

  Atlas& Textures() { return atlas_; }
  const Atlas& Textures() const { return atlas_; }

 private:
  /// Up to this many screen pixels a picture counts as small.
  static constexpr float kSmallArea = 256 * 256;
  /// A level is good for scales slightly beyond it, so that rounding errors do not pick the next.
  static constexpr float kSlack = 0.9f;
  static constexpr int kCoarsest = -10;
  static constexpr int kFinest = 6;
  /// Up to this many screen pixels a font size counts as small.
  static constexpr float kSmallFont = 64;
  /// Glyphs are rasterised at 8 to 362 pixels.
  static constexpr int kCoarsestFont = 6;
  static constexpr int kFinestFont = 17;
  static constexpr float kOutlineSteps = 256;
  using Levels = std::array<std::optional<Region>, kFinest - kCoarsest + 1>;
  /// What is there of a picture.
  struct Picture {
    Levels levels;
    /// A bit for each level that is being sharpened, or waits to be.
    uint32_t sharpening = 0;
  };
  static_assert(std::tuple_size_v<Levels> <= 32);

  /// A glyph that was found lately, among those of its slot.
  struct RecentGlyph {
    uint64_t key = 0;  // no glyph's key is 0
    const Glyph* glyph = nullptr;
  };
  static constexpr int kRecentGlyphBits = 10;
  /// Spreads the keys over the slots: their low bits, the character's, vary the most, and the multiply carries them
  /// into the top bits, which pick the slot.
  static constexpr uint64_t kGlyphMix = kGoldenRatio64;

  /// A picture that was asked for at a level that nothing stands in for yet, or that is to be sharpened.
  struct Missing {
    const ImageData* image;
    int level;
  };
  /// Pictures that are being sharpened on the other thread.
  struct Batch {
    std::vector<Missing> pictures;
    std::future<std::vector<Bitmap>> bitmaps;
  };

  static std::optional<Region> StandIn(const Levels& levels, int level);
  static bool IsSmall(const ImageData& image, float scaleSquared) {
    return image.size.x * image.size.y * scaleSquared <= kSmallArea;
  }
  /// The level at which a picture that covers so much is made.
  static int LevelOf(const ImageData& image, float scaleSquared) {
    return std::clamp(LevelFor(scaleSquared) + IsSmall(image, scaleSquared), kCoarsest, image.isVector ? kFinest : 0);
  }
  /// The first level that is as fine as the scale: a float's exponent is the whole part of its logarithm.
  static int LevelFor(float scaleSquared) {
    return static_cast<int>(std::bit_cast<uint32_t>(scaleSquared * kSlack) >> 23) - 126;
  }
  /// What tells a glyph apart, packed into one number for the map and the recent slots; no glyph's packs to 0.
  struct GlyphKey {
    /// How far the outline grows the shape, in kOutlineSteps of its size.
    int outlineSteps;
    /// Of fineness: the glyph is rasterised at a font size of √2 to this power, in pixels.
    int level;
    Font font;
    char32_t character;

    static GlyphKey Of(Font font, char32_t character, float screenSize, float outline) {
      const int level =
          std::clamp(LevelFor(screenSize * screenSize) + (screenSize <= kSmallFont), kCoarsestFont, kFinestFont);
      return {static_cast<int>(std::ceil(Clamp01(outline) * kOutlineSteps)), level, font, character};
    }
    uint64_t Packed() const {
      return uint64_t(outlineSteps) << kOutlineShift | uint64_t(level) << kLevelShift | uint64_t(font) << kFontShift |
             character;
    }
    static GlyphKey Unpacked(uint64_t packed) {
      return {static_cast<int>(packed >> kOutlineShift), static_cast<int>(packed >> kLevelShift & kByte),
              static_cast<Font>(packed >> kFontShift & kByte), static_cast<char32_t>(packed)};
    }

   private:
    static constexpr int kFontShift = 32;
    static constexpr int kLevelShift = 40;
    static constexpr int kOutlineShift = 48;
    static constexpr uint64_t kByte = 0xff;
  };
  RecentGlyph& RecentSlot(uint64_t key) { return recentGlyphs_[key * kGlyphMix >> (64 - kRecentGlyphBits)]; }
  /// Rasterises the glyph if it is new.
  const Glyph& FindGlyph(uint64_t key);
  Region Make(const ImageData& image, int level);
  /// Side by side on all processors; each band goes into the atlas as soon as it is drawn.
  void Rasterise(std::span<const Missing> pictures);
  /// Of every picture and glyph; the atlas is emptied or cleared besides.
  void Forget();
  /// Unlike that of any cache before, so that no KnownRegion of another is taken for one of this.
  static uint32_t NewGeneration();

  Atlas atlas_;
  std::vector<Picture> images_;  // by the picture's index
  /// Changes whenever a region that was found may no longer hold.
  uint32_t generation_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  /// In front of `glyphs_`, whose entries stay in place.
  std::array<RecentGlyph, 1 << kRecentGlyphBits> recentGlyphs_;
  Handle<Node> scene_;
  /// What the first frame after a fresh start needed.
  size_t baseBytes_ = 0;
  Sharpen sharpen_ = Sharpen::Now;
  std::vector<Missing> missing_;
  std::optional<Batch> sharpening_;
  /// The next batch, and how many texels it has.
  std::vector<Missing> toSharpen_;
  int texelsToSharpen_ = 0;
};

}  // namespace sf
