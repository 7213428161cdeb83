/*
 * Checks when adverts appear, what they pay and what they report. The fixture launches a device on
 * which an interstitial is already due; tests pass in callbacks that each append a letter to one
 * string, and the teardown compares that string with the expected one and looks for anything left
 * on screen. Two kinds of time are in play: RunFor drives the screens and adverts, while Skip
 * moves the wall clock that the interval between interstitials depends on.
 */
#include "engine/ui/label.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/overlay/toast.h"
#include "foundation/popups/popup_notification.h"
#include "online/ads/ads_manager.h"
#include "online/sheets/house_advert.h"
#include "services/local/event_journal.h"
#include "support/online_test.h"

namespace sf {
namespace {

using namespace std::chrono_literals;

/// An interstitial is due, and game time stands still as it does at a battle's start.
class AdvertsTest : public OnlineTest {
 protected:
  // The launch comes first, since the lines after it use the managers. The level is set to the
  // exact minimum for adverts, so one level less closes that gate.
  AdvertsTest() {
    Launch("phone");
    Profile().SetHighestLevel(AppConfig::Instance()->INITIAL_AD_LEVEL());
    Skip(1min);
    Time::SetScale(0);
  }

  static AdsManager& Ads() { return *AdsManager::Instance(); }
  static void Skip(TimeSpan span) { WallClock::Set(WallClock::Now() + span); }
  Action Note(char step) {
    return [this, step] { steps += step; };
  }

  // For a rewarded advert the length decides the outcome: closing after 5.2 seconds pays, closing
  // after 4 does not. The last 0.2 seconds let the closing finish.
  void CloseAdvertAfter(float seconds) {
    RunFor(seconds);
    Press<HouseAdvert>("close");
    RunFor(0.2f);
  }

  // With the counter at its limit, the next due interstitial brings up the offer to remove adverts
  // first, and the close callback stays pending. A failed ASSERT leaves only this helper, not the
  // test that called it.
  void ReachTheOffer() {
    Prefs().SetInt(Sync::REMOVEADSHOW, AppConfig::Instance()->interAdTimeToDisplay);
    Ads().ShowInter(Note('c'));
    RunFor(3);
    ASSERT_TRUE(Ads().IsInRemoveAdsPurchase);
  }

  // The three extra seconds give late callbacks time to run, so a callback that fires twice also
  // breaks the comparison.
  void TearDown() override {
    RunFor(3);
    EXPECT_EQ(steps, expectedSteps);
    EXPECT_FALSE(Persistent().Find<HouseAdvert>());
    for (const Button* button : EffectUIManager::Instance()->FindAll<Button>()) {
      EXPECT_FALSE(button->name == "btn_no_thanks" && button->IsActiveInTree());
    }
    EXPECT_FALSE(EffectUIManager::Instance()->blackMask->IsActive());
  }

  /// The callbacks that have run: r for a reward, c for a close.
  std::string steps;
  std::string expectedSteps = "c";
};

TEST_F(AdvertsTest, ADueInterstitialShowsOnceAndRestartsTheInterval) {
  Ads().ShowInter(Note('c'));
  // Asked for while the first request is still open, so it is dropped: its x must not turn up in
  // the steps.
  Ads().ShowInter(Note('x'));
  CloseAdvertAfter(5.5f);
  EXPECT_EQ(Prefs().GetInt(Const::INTER_AD_COUNT), 1);
  // After 45.5 skipped seconds the next interstitial is still held back; at 46 it is allowed.
  Skip(45500ms);
  EXPECT_FALSE(Ads().canShowInterAd());
  Skip(500ms);
  EXPECT_TRUE(Ads().canShowInterAd());
}

TEST_F(AdvertsTest, ARequestThatFailsTheGateGoesOnAtOnce) {
  // Each switch is turned on again before the next is tried, so one gate at a time is closed.
  for (bool* open : {&GlobalSetting::Instance()->canShowAds, &Service<Device>().online}) {
    *open = false;
    Ads().ShowInter(Note('c'));
    *open = true;
  }
  Profile().SetHighestLevel(Profile().HighestLevel() - 1);
  Ads().ShowInter(Note('c'));
  // No time has run since the requests, so the three callbacks must have been called inside
  // ShowInter itself. The assignment also sets what the teardown expects.
  EXPECT_EQ(steps, expectedSteps = "ccc");
}

TEST_F(AdvertsTest, AnInterstitialThatFailsOrIsNotReadyStillGoesOn) {
  Network().failing = {ServiceKind::Adverts};
  for (const char* soFar : {"c", "cc"}) {
    Ads().ShowInter(Note('c'));
    RunFor(3);
    EXPECT_EQ(steps, expectedSteps = soFar);
    // Makes an interstitial due again, so that the second round is not simply stopped by the
    // interval.
    Skip(1min);
  }
  Network().failing.clear();
  // Loading has to be tried again without a new request once the service recovers; 11 seconds are
  // enough for that.
  RunFor(11);
  EXPECT_TRUE(Adverts().IsReady(AdFormat::Interstitial));
}

TEST_F(AdvertsTest, ARequestOfTheOldSceneDoesNotBlockTheNext) {
  // This request is still open when the scene changes. If it kept its hold, the next one would be
  // dropped and there would be no advert to close.
  Ads().ShowInter();
  LoadScene(Const::SCENE_GAME);
  RunFor(0.5f);
  Ads().ShowInter(Note('c'));
  CloseAdvertAfter(5.5f);
}

TEST_F(AdvertsTest, DecliningTheOfferShowsTheInterstitial) {
  ReachTheOffer();
  Press<EffectUIManager>("btn_no_thanks");
  CloseAdvertAfter(3.5f);
  // The count starts again at 1, not at 0.
  EXPECT_EQ(Prefs().GetInt(Sync::REMOVEADSHOW), 1);
}

TEST_F(AdvertsTest, BuyingFromTheOfferGoesOnWithoutOne) {
  ReachTheOffer();
  // Nothing more is pressed: the teardown proves that the pending callback ran once, the offer
  // closed and no advert followed.
  GlobalSetting::Instance()->RemoveAds();
}

TEST_F(AdvertsTest, ARewardedAdvertPaysOnlyWhenWatchedToTheEnd) {
  const auto show = [&] { Ads().ShowVideo(Note('r'), Note('c'), {}, AdsLocation::LuckyWheel); };
  // Removing adverts stops interstitials only; rewarded ones must still play.
  GlobalSetting::Instance()->RemoveAds();
  show();
  CloseAdvertAfter(5.2f);
  EXPECT_EQ(steps, "rc");
  EXPECT_EQ(Achievement::Instance()->AchivemenData(TypeMisson::DailyWatchRewardedAds)->count, 1);
  show();
  CloseAdvertAfter(4);
  EXPECT_EQ(steps, "rcc");

  Service<Device>().online = false;
  show();
  Service<Device>().online = true;
  Network().failing = {ServiceKind::Adverts};
  show();  // fails to display
  RunFor(1);
  show();  // none is ready
  // Only one c is added to "rcc" by the last three calls together, and none of them pays.
  expectedSteps = "rccc";
}

TEST_F(AdvertsTest, OnlyThePlacementsThatCountACompletedAdvertCountIt) {
  std::string events;
  Object listener;
  Service<EventJournal>().recorded.Connect(&listener, [&](const JournalEntry& entry) {
    if (entry.name == "ads_rewarded_show" || entry.name == "ads_rewarded_complete")
      events += entry.name + ParametersAsText(entry.parameters) + " ";
  });
  // The blank at the end matches the one the listener adds after each event, so expected texts can
  // simply be joined.
  const auto counted = [](AdsLocation location) {
    return Format(R"(ads_rewarded_complete{"location":"{0}"} )", EventWord(location));
  };
  const auto shown = [](AdsLocation location) {
    return Format(R"(ads_rewarded_show{"location":"{0}"} )", EventWord(location));
  };
  using enum AdsLocation;
  // The doubling of a result is offered under one placement and counted under the result's.
  const std::tuple<AdsLocation, std::optional<AdsLocation>, std::string> cases[] = {
      {LuckyWheel, {}, shown(LuckyWheel) + counted(LuckyWheel)},
      {DCRescue, {}, shown(DCRescue) + counted(DCRescue)},
      {AdForSkin, {}, shown(AdForSkin)},
      {Error, {}, shown(Error)},
      {LevelWon, LevelLose, shown(LevelWon) + counted(LevelLose)},
  };
  int completions = 0;
  for (const auto& [location, completedAs, expected] : cases) {
    events.clear();
    completedAs ? Ads().ShowVideoFor(location, *completedAs, Note('p')) : Ads().ShowVideoFor(location, Note('p'));
    CloseAdvertAfter(5.2f);
    RunFor(3);
    EXPECT_EQ(events, expected) << EventWord(location);
    // Both stored counters must follow the completions that are expected to be counted: 1, 2, 2,
    // 2, 3 over the five cases. The reward itself is paid in all five.
    completions += expected.find("complete") != std::string::npos;
    EXPECT_EQ(Prefs().GetInt(Const::REWARD_VIDEO_COUNT), completions) << EventWord(location);
    EXPECT_EQ(Prefs().GetInt("ADS_COUNT"), completions) << EventWord(location);
  }
  expectedSteps = "ppppp";
}

TEST_F(AdvertsTest, APaidAdvertThatFailsToPlaySaysNoneWasReadyAndPaysNothing) {
  Network().failing = {ServiceKind::Adverts};
  Ads().ShowVideoFor(AdsLocation::FreeCoinUpgrade, Note('p'), Note('u'));
  RunFor(1);
  const MyToast* toast = EffectUIManager::Instance()->Find<MyToast>();
  ASSERT_TRUE(toast && toast->IsActiveInTree());
  EXPECT_EQ(toast->Find<Label>()->Text(), GameLanguage::Get("notice_ad_not_ready_yet"));
  EXPECT_FALSE(PopupNotification::Shown());
  EXPECT_EQ(Prefs().GetInt(Const::REWARD_VIDEO_COUNT), 0);
  // What the screen does when an advert pays nothing, it does here too; pay it does not.
  expectedSteps = "u";
}

TEST_F(AdvertsTest, RevenueAddsUpAsDecimalsWithoutATail) {
  expectedSteps = "";
  Prefs().SetFloat("Total_Revenue", 1.5f);  // as older versions kept it
  // The sum is 1.5 + 0.0123 + 0.1 + 0.2 = 1.8123. Adding binary fractions can leave stray digits,
  // so the stored text is compared exactly.
  for (const double revenue : {0.0123, 0.1, 0.2}) Adverts().revenuePaid(AdImpression{.revenue = revenue});
  EXPECT_EQ(Prefs().GetString("Total_Revenue"), "1.8123");
}

TEST_F(AdvertsTest, TheBannerIsHiddenOfflineToo) {
  expectedSteps = "";
  Ads().ShowBanner(true);
  EXPECT_TRUE(Persistent().Find<HouseBanner>());
  Service<Device>().online = false;
  Ads().ShowBanner(false);
  EXPECT_FALSE(Persistent().Find<HouseBanner>() || GlobalSetting::Instance()->isShownBanner);

  // Density and screen height both matter: at 160 dots per inch one more pixel, 720 to 721, lifts
  // the banner from 46 to 54, and a height of 1080 gives 92 or 108 depending on the density.
  for (const auto& [dpi, height, banner] :
       {std::tuple{320, 1080, 92}, {160, 720, 46}, {160, 721, 54}, {480, 1080, 108}}) {
    Service<Device>().dotsPerInch = dpi;
    Service<Screen>().size.y = height;
    EXPECT_EQ(AdsManager::GetBannerHeight(), banner);
  }
}

}  // namespace
}  // namespace sf
