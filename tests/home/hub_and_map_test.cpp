/*
 * Covers the hub's pack offers, the campaign map and the guests of the camp. The first two tests
 * set the stored or passed values directly and read the answer. The camera and guest tests let
 * simulated time run, because what they check only shows over many frames. Chance plays a part in
 * the guests' test, so it watches long enough for every state to turn up.
 */
#include <set>

#include "engine/platform/input.h"
#include "home/camp/guest.h"
#include "home/hub/offer_packs.h"
#include "home/map/button_select_level.h"
#include "home/map/map_camera.h"
#include "home/map/map_scenery.h"
#include "support/data_test.h"

namespace sf {
namespace {

using HubAndMap = DataTest;

TEST_F(HubAndMap, EachLaunchOffersOneUnboughtPack) {
  using enum OfferPack;
  const struct {
    int preferred;
    bool hasLimited;
    bool hasStarter;
    std::optional<OfferPack> offered;
  } cases[] = {{1, false, false, Limited}, {2, false, false, Starter}, {1, true, false, Starter},
               {2, false, true, Limited},  {1, true, true, {}},        {7, false, false, {}}};
  for (const auto& [preferred, hasLimited, hasStarter, offered] : cases) {
    // The draw comes first because the stored preference is then overwritten with the one under
    // test. 1 prefers Limited and 2 Starter, each giving way to the other once bought. Taking the
    // offer uses it up, hence the second, empty answer.
    DrawOfferOfLaunch();
    Prefs().SetInt("CHECK_RANDOM_PACK", preferred);
    Prefs().SetInt("BOUGHT_PACK_1", hasLimited);
    Prefs().SetInt("BOUGHT_PACK_2", hasStarter);
    EXPECT_EQ(TakeOfferOfLaunch(), offered);
    EXPECT_EQ(TakeOfferOfLaunch(), std::nullopt);
  }
}

TEST_F(HubAndMap, NodesFollowTheHighestLevel) {
  const auto states = [](int highest) {
    std::string letters;
    // Each letter stands for the node type with its position in "-WPE". The final node shows E
    // until the player reaches it, then P, and a highest level past the end changes nothing more.
    for (int id = 0; id < 5; ++id) letters += "-WPE"[ToInt(TypeOfNode(id, highest, 5))];
    return letters;
  };
  EXPECT_EQ(states(0), "P---E");
  EXPECT_EQ(states(2), "WWP-E");
  EXPECT_EQ(states(4), "WWWWP");
  EXPECT_EQ(states(9), "WWWWP");
  EXPECT_EQ(Scene().Add<MapScenery>()->Stops().size(), DataManager::Instance()->campaign_data.Levels.size());
}

TEST_F(HubAndMap, TheCameraFollowsAFingerGlidesOnAndStaysOnTheMap) {
  auto* camera = Scene().Add<ScrollHoriizontal>(60.0f);
  // The whole move happens within one step, which gives the glide its speed. No step runs after
  // the release, so the caller can still read the position left by the drag alone.
  const auto flick = [&](Vec2 move) {
    Input& input = Service<Input>();
    input.Press(0, {900, 500});
    RunFor(Time::kStep);
    input.Move(0, Vec2(900, 500) + move);
    RunFor(Time::kStep);
    input.Release(0, Vec2(900, 500) + move);
  };
  flick({-50, 0});
  EXPECT_NEAR(camera->position.x, 0.5f, 1e-4f);
  RunFor(1);
  // Half a unit in one step of a sixtieth of a second is a speed of 30. Slowing by 100 per second
  // squared, the camera covers 30 * 30 / 200 = 4.5 more units.
  EXPECT_NEAR(camera->position.x, 0.5f + 30 * 30 / 200.0f, 0.3f);

  flick({-800, 0});
  RunFor(2);
  EXPECT_NEAR(camera->View().max.x, 66, 1e-3f);

  camera->block = true;
  flick({800, 0});
  RunFor(2);
  EXPECT_NEAR(camera->View().max.x, 66, 1e-3f);

  camera->block = false;
  flick({800, 0});
  RunFor(2);
  EXPECT_NEAR(camera->View().min.x, -10, 1e-3f);

  // Zoomed out as far as it goes, the same move carries further, and the picture stays.
  camera->Destroy();
  auto* upright = Scene().Add<Scroll>();
  Service<Input>().Scroll(-20);
  flick({0, 54});
  EXPECT_NEAR(upright->position.y, 0.8f, 1e-4f);
  EXPECT_EQ(upright->halfHeight, 5);
}

TEST_F(HubAndMap, TheCookStaysAndVisitorsComeAndGo) {
  const Guest* cook = Scene().Add<Guest>(Guest::CharacterType::Chef, -1.0f, 1.0f);
  const Guest* visitor = Scene().Add<Guest>(Guest::CharacterType::Guest, -1.0f, 1.0f);
  std::set<Guest::State> cookDid;
  std::set<Guest::State> visitorDid;
  int returns = 0;
  for (int second = 0; second < 400; ++second) {
    const bool wasAway = !visitor->IsPresent();
    RunFor(1);
    // Counts changes from away to present between samples a second apart.
    returns += wasAway && visitor->IsPresent();
    cookDid.insert(cook->CurrentState());
    visitorDid.insert(visitor->CurrentState());
    ASSERT_TRUE(cook->IsPresent());
    ASSERT_LT(std::abs(cook->position.x), 1.01f);
  }
  using enum Guest::State;
  EXPECT_EQ(cookDid, (std::set{IDLE, MOVE, WAVE, COOK, JUMP}));
  EXPECT_EQ(visitorDid, (std::set{IDLE, MOVE, WAVE}));
  EXPECT_GT(returns, 3);
}

}  // namespace
}  // namespace sf
