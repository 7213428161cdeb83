/*
 * Loads the art from the resource folders and checks that nothing it asks for is missing, then
 * checks that the statue skins named by levels exist. The file lists come from the folders
 * themselves, so new art is covered without a change here.
 */
#include <nlohmann/json.hpp>

#include "engine/anim/skeleton.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/render/image.h"
#include "engine/render/particles.h"
#include "support/data_test.h"

namespace sf {
namespace {

using ArtTest = DataTest;

/// Leaves out the files that others include, which need not stand on their own.
std::vector<std::string> WholeSkeletons() {
  std::vector<std::string> whole = ListResources("assets/skeletons", ".json");
  // Walks over a copy, because the loop erases included parts from the list itself.
  for (const std::string& name : std::vector(whole)) {
    const Json skeleton = ReadJsonFile(ResourcePath("assets/skeletons/" + name + ".json"));
    for (const Json& part : skeleton.value("include", Json::array())) std::erase(whole, part.get<std::string>());
  }
  return whole;
}

TEST_F(ArtTest, EveryPictureSkeletonAndParticleFileLoads) {
  for (const std::string& name : ListResources("assets/images", ".svg")) EXPECT_GT(Image(name).Size().x, 0) << name;
  for (const std::string& name : ListResources("assets/particles", ".json")) Scene().Add<Particles>(name);
  for (const std::string& name : WholeSkeletons()) {
    auto* skeleton = Scene().Add<Skeleton>(name);
    for (const std::string& skin : skeleton->SkinNames()) {
      skeleton->SetSkin(skin);
      skeleton->Bounds();
    }
  }
  Step();
  // Comparing with an empty set, rather than asking for its size, makes a failure print the names.
  EXPECT_EQ(MissingThings(), std::set<std::string>{});
}

TEST_F(ArtTest, EveryLevelWithAnEnemyStatueNamesOneThatIsDrawn) {
  const Skeleton statue("statue");
  const CampaignData campaign;
  // Holds pointers into campaign and the daily challenges, so neither may change its lists while
  // these are in use.
  std::vector<const Level*> levels{&campaign.specialLevel};
  for (const Level& level : campaign.Levels) levels.push_back(&level);
  for (const Level& level : DailyChallengesDataManager::Instance()->listEndlessLevel) levels.push_back(&level);
  for (const Level* level : levels) {
    if (level->HasEnemyStatue()) {
      EXPECT_TRUE(statue.HasSkin(level->enemy_statue)) << level->id << " " << level->enemy_statue;
    }
  }
}

}  // namespace
}  // namespace sf
