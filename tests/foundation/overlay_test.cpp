/*
 * Checks the overlay that stays above the scenes: reward payouts, the curtain, the advert notice
 * and toasts. Time decides most outcomes, so the tests advance it in small parts and look just
 * before and just after a moment. The fixture starts from zero gold and records the values sent
 * for upload, which shows how often a payout was made.
 */
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/overlay/toast.h"
#include "support/data_test.h"

namespace sf {
namespace {

class OverlayTest : public DataTest {
 protected:
  OverlayTest() {
    Profile().SetGold(0);
    // Connected for Persistent and not for the scene, since a test loads another scene while
    // payouts are still due.
    Hooks().UpdateUserData.Connect(&Persistent(), [this](const CloudValues& values) { uploads.push_back(values); });
  }

  static EffectUIManager& Overlay() { return *EffectUIManager::Instance(); }

  std::vector<CloudValues> uploads;
};

TEST_F(OverlayTest, OverlappingPayoutsEachPayOnceAtTheirOwnTimeThroughASceneLoad) {
  engine.AddScene("Next", [](Node&) {});
  const int boosters = Tables().Powerup(3)->Amount();
  // The entry with id 99 comes first, and the booster and gold behind it must still be paid.
  Overlay().CollectRewards({{REWARD_TYPE::POWERUP, 99, 1}, {REWARD_TYPE::POWERUP, 3, 2}, GameReward::Gold(100)});
  RunFor(1);
  Overlay().CollectRewards({GameReward::Gold(20), {REWARD_TYPE::STAR, 0, 1}});
  LoadScene("Next");
  // The first payout is now 1.7 seconds old and still unpaid; 0.1 later it is paid, while the
  // second, a second younger, is not.
  RunFor(0.7f);
  EXPECT_EQ(Profile().Gold(), 0);
  RunFor(0.1f);
  EXPECT_EQ(Profile().Gold(), 100);
  EXPECT_EQ(Tables().Powerup(3)->Amount(), boosters + 2);
  RunFor(5);
  ASSERT_EQ(uploads.size(), 2u);
  EXPECT_EQ(uploads.back().at("GOLD"), "120");
  EXPECT_EQ(uploads.back().at("BOOSTER_JSON"), Prefs().GetString("power_up"));
}

TEST_F(OverlayTest, GoingToTheBackgroundPaysAtOnceAndNotAgain) {
  Overlay().CollectRewards(GameReward::Gold(100));
  // Pays ahead of the animation, which goes on after the return and must not pay a second time.
  engine.SetPaused(true);
  EXPECT_EQ(Profile().Gold(), 100);
  engine.SetPaused(false);
  RunFor(5);
  EXPECT_EQ(Profile().Gold(), 100);
}

TEST_F(OverlayTest, TheCurtainAndTheAdvertNoticeFinishInAPausedBattle) {
  State().STATUS = PLAYER_STATUS::PLAYING_STORY;
  Time::SetScale(0);
  std::string calls;
  Overlay().AnimIn([&] { calls += "in "; });
  Overlay().AnimOut([&] { calls += "out "; });
  Overlay().ShowLoadingAd([&] { calls += "advert"; });
  RunFor(2.1f);
  // AnimOut starts before the curtain's way in has finished, and the callback of that way in is
  // dropped.
  EXPECT_EQ(calls, "out advert");
  EXPECT_FALSE(Overlay().hUDManager->IsActive());
}

TEST_F(OverlayTest, AToastIsGoneHalfASecondOfGameTimeAfterItShows) {
  const MyToast* toast = Overlay().Find<MyToast>();
  ASSERT_TRUE(toast);
  // Gives an empty text unless the toast is really visible in the tree.
  const auto shownText = [toast] {
    const Label* label = toast->Find<Label>();
    return toast->IsActiveInTree() && label ? label->Text() : "";
  };
  Overlay().SpawnMess("Not now");
  Time::SetScale(0);
  RunFor(2);
  EXPECT_EQ(shownText(), "Not now") << "a paused game keeps it";
  Time::SetScale(1);
  RunFor(0.4f);
  EXPECT_EQ(shownText(), "Not now");
  // Makes 0.55 seconds of game time in all; the 2 seconds at scale 0 do not count.
  RunFor(0.15f);
  EXPECT_EQ(shownText(), "");
}

}  // namespace
}  // namespace sf
