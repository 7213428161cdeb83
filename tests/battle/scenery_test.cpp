/*
 * Steps the scenery through time and checks where it ends up: themes that replace each other,
 * corpses that fade, layers that follow the camera or drift, and birds that cross the field.
 * Time's scale matters here, because drift stops with a paused game while birds fly on.
 */
#include "battle/scenery/background.h"
#include "battle/scenery/birds.h"
#include "battle/scenery/corpse.h"
#include "battle/scenery/layers.h"
#include "engine/core/pool.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace sf {
namespace {

using SceneryTest = EngineTest;

TEST_F(SceneryTest, EveryThemeLoadsAndReplacesTheOneBefore) {
  auto* background = Scene().Add<Background>(31.0f);
  for (int theme = 0; theme < Background::kThemeCount; ++theme) {
    Background::SetTheme(theme);
    Step();
    // A single child means the theme before was removed, not merely covered.
    EXPECT_EQ(background->Children().size(), 1u);
    EXPECT_NE(background->Find<Parallax>(), nullptr) << theme;
  }
  // Checked after the loop, so that it covers what all the themes asked for.
  EXPECT_EQ(MissingThings(), std::set<std::string>{});

  const auto nameOf = [&](int theme) {
    Background::SetTheme(theme);
    return background->Children().front()->name;
  };
  // Numbers below and above the known themes fall back to theme 0.
  for (const int unknown : {-1, Background::kThemeCount + 2}) EXPECT_EQ(nameOf(unknown), nameOf(0));
}

TEST_F(SceneryTest, ACorpseFadesInAndIsGoneWithinSixteenSeconds) {
  const Handle<Corpse> corpse = Spawn<Corpse>();
  corpse->Enable(1, 3.5f);
  EXPECT_EQ(corpse->alpha, 0);
  RunFor(4.9f);
  EXPECT_EQ(corpse->alpha, 1);
  // 4.9 and 11.2 seconds make 16.1, just past the end of the corpse's life.
  RunFor(11.2f);
  EXPECT_FALSE(corpse);
}

TEST_F(SceneryTest, DistantLayersTrailTheCamera) {
  auto* layer = Scene().Add<BackgroundScroller>(0.25f);
  Scene().Add<Camera>()->position.x = 8;
  Step();
  // At a factor of 0.25 the layer goes along with three quarters of the camera's way, 6 of 8, and
  // so seems to move by 2.
  EXPECT_FLOAT_EQ(layer->position.x, 6);
}

TEST_F(SceneryTest, DriftWrapsAndStandsWhilePaused) {
  auto* layer = Scene().Add<Parallax>(0.5f, 10.0f, 20.0f);
  layer->position.x = 34;
  Step(2);
  EXPECT_FLOAT_EQ(layer->position.x, 5);

  // The first two steps brought the layer from 34 back to 5; at scale zero even ten steps must not
  // move it on.
  Time::SetScale(0);
  Step(10);
  EXPECT_FLOAT_EQ(layer->position.x, 5);
}

TEST_F(SceneryTest, BirdsFlyInwardAndLeaveEvenWhilePaused) {
  auto* spawner = Scene().Add<BirdSpawner>();
  Time::SetScale(0);
  for (int i = 0; i < 20; ++i) spawner->SpawnBird();
  RunFor(5);
  ASSERT_EQ(spawner->FindAll<Bird>().size(), 20u);
  for (const Bird* bird : spawner->FindAll<Bird>()) {
    EXPECT_LT(std::abs(bird->position.x), 40);
    // A bird left of the middle has a negative scale and one to the right a positive one, which
    // turns it inward.
    EXPECT_EQ(bird->position.x < 0, bird->scale.x < 0);
  }
  // Together with the first 5 seconds, long enough for all twenty to cross and be removed.
  RunFor(50);
  EXPECT_TRUE(spawner->FindAll<Bird>().empty());
}

}  // namespace
}  // namespace sf
