/*
 * Checks that images, skeletons and particle effects load, and that broken ones are refused with
 * an error naming the file. Malformed texts are written to a temporary folder and handed to the
 * real readers. A small counting asset shows on which thread the cache reads and how often. The
 * last test loads the shipped resources and expects nothing to be reported missing.
 */
#include <atomic>
#include <fstream>
#include <thread>

#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/files.h"
#include "engine/platform/temporary_folder.h"
#include "engine/render/asset_cache.h"
#include "engine/render/images/image_data.h"
#include "engine/render/particle_effect.h"
#include "engine/render/particles.h"
#include "support/engine_test.h"

namespace sf {
namespace {

class AssetTest : public EngineTest {
 protected:
  /// Writes each text to `file` in turn, and expects `read` to fail with the file's name.
  void ExpectRefused(const std::filesystem::path& file, const std::vector<std::string>& texts, const Action& read) {
    for (const std::string& text : texts) {
      // The stream is a temporary that closes at the end of this statement, so the text is on disk
      // before `read` opens the file.
      std::ofstream(file) << text;
      try {
        read();
        ADD_FAILURE() << "accepted " << text;
      } catch (const FileError& error) {
        // The message must begin with the path of the broken file, which for an included file is
        // not the one that was asked for.
        EXPECT_TRUE(std::string_view(error.what()).starts_with(file.string())) << error.what();
      }
    }
  }

  TemporaryFolder folder;
};

TEST_F(AssetTest, AMalformedPictureIsNamed) {
  const auto file = folder.Path() / "bad.svg";
  // Besides broken syntax, this covers sizes: stroke-width must not pass for a width, 1e9 is too
  // large, a viewBox may not be 0 wide, and two slice borders of 5 do not fit into 9.
  ExpectRefused(file,
                {"", "garbage", "<svg width='9' height='9'><path d='M0", "<svg stroke-width='9' height='9'></svg>",
                 "<svg width='1e9' height='9'></svg>", "<svg width='9' height='9' viewBox='0 0 0 9'></svg>",
                 "<svg width='9' height='9' data-slice='5 1 5 1'></svg>"},
                [&] { ImageData::Parse("bad", *ReadFile(file), file); });
}

TEST_F(AssetTest, AMalformedSkeletonIsNamedEvenWhenIncluded) {
  // The file includes itself before the bad one, so the reader must get past that circle to reach
  // the error.
  std::ofstream(folder.Path() / "good.json") << R"({"include": ["good", "bad"]})";
  // Well-formed JSON is refused too: a bone that is its own parent, a move key with too few
  // numbers, or rotate keys whose times run from 1 back to 0.
  ExpectRefused(folder.Path() / "bad.json",
                {"{", "[]", R"({"bones": [{"name": "a", "parent": "a"}]})", R"({"bones": [{"name": "a", "x": "far"}]})",
                 R"({"skins": {"default": {"nowhere": null}}})",
                 R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"move": [[0, 1]]}}}}})",
                 R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [[1, 0], [0, 0]]}}}}})",
                 R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [[0, 0, "Odd"]]}}}}})"},
                [&] { SkeletonData::Read(folder.Path(), "good"); });
}

TEST_F(AssetTest, AMalformedParticleEffectIsNamed) {
  const auto file = folder.Path() / "bad.json";
  // A looping emitter with duration 0 is refused, as its cycle would have no length.
  ExpectRefused(file,
                {"{}", R"({"emitters": [{"images": []}]})", R"({"emitters": [{"images": [""], "life": [1]}]})",
                 R"({"emitters": [{"images": [""], "colors": ["mauve"]}]})",
                 R"({"emitters": [{"images": [""], "loop": true, "duration": 0}]})"},
                [&] { ParticleEffect::Read(file); });
}

/// An asset that counts its readings, and the threads that they were done on.
struct Counted {
  static constexpr std::string_view kKind = "counted";
  static Counted Load(const std::string& name) {
    // Counted before the throw, so that a failed reading is included in the total.
    ++readings;
    if (name == "absent") throw FileError(name, "cannot be read");
    return {std::this_thread::get_id()};
  }
  // Atomic because readings happen on other threads as well as the test's own.
  static inline std::atomic<int> readings = 0;
  std::thread::id readOn;
};

TEST_F(AssetTest, AnAssetReadAheadIsReadOnceElsewhereAndFailsAsIfReadWhenAskedFor) {
  AssetCache<Counted> cache;
  // "ahead" is requested twice and must still be read once. The failure of "absent" is kept back
  // until Find asks for it.
  for (const char* name : {"ahead", "ahead", "absent"}) cache.ReadAhead(name);
  EXPECT_TRUE(MissingThings().empty()) << "A failure is told when the asset is asked for";

  const Counted* ahead = cache.Find("ahead");
  ASSERT_NE(ahead, nullptr);
  EXPECT_NE(ahead->readOn, std::this_thread::get_id());
  cache.ReadAhead("ahead");
  // The same address shows that a further request does not replace an asset already handed out.
  EXPECT_EQ(cache.Find("ahead"), ahead);
  EXPECT_EQ(cache.Find("absent"), nullptr);
  EXPECT_EQ(MissingThings(), std::set<std::string>{"counted \"absent (absent: cannot be read)\""});
  // Nothing asked for "now" in advance, so Find reads it on the calling thread.
  EXPECT_EQ(cache.Find("now")->readOn, std::this_thread::get_id());
  // One reading each for "ahead", "absent" and "now".
  EXPECT_EQ(Counted::readings, 3);
}

TEST_F(AssetTest, EverythingShippedCanBeRead) {
  for (const std::string& name : ListResources("assets/images", ".svg")) EXPECT_TRUE(Image(name));
  for (const std::string& name : ListResources("assets/particles", ".json")) Scene().Add<Particles>(name);
  // Files that only serve as includes cannot stand alone: they neither name bones nor include any.
  for (const std::string& name : ListResources("assets/skeletons", ".json")) {
    const std::string text = *ReadFile(ResourcePath("assets/skeletons/" + name + ".json"));
    if (text.find("\"include\"") == text.npos && text.find("\"name\"") == text.npos) continue;
    Skeleton* figure = Scene().Add<Skeleton>(name);
    for (const std::string& skin : figure->SkinNames()) figure->SetSkin(skin);
  }
  // Loading failures are gathered by name instead of stopping the loops, so a single check reports
  // them all together.
  EXPECT_EQ(MissingThings(), std::set<std::string>());
}

}  // namespace
}  // namespace sf
