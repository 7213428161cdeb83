/*
 * Photographs the popups of gifts, missions, challenges and the lucky wheel over a plain ground,
 * without a home screen. LoadProfile comes first in each sheet, because the player's data has to
 * be loaded before a sheet changes it or a popup reads it. For another state, a sheet changes the
 * preferences, the claims or the clock and calls OpenAndShoot again, which replaces the open popup
 * with a new one.
 */
#include "economy/challenges/popup_daily_challenges.h"
#include "economy/gifts/hour_gift_rules.h"
#include "economy/gifts/popup_7day.h"
#include "economy/gifts/popup_daily_gift.h"
#include "economy/gifts/popup_hour_gifts.h"
#include "economy/missions/popup_daily_achiments.h"
#include "economy/wheel/popup_lucky_spin.h"
#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "playtest/tour.h"

namespace sf::playtest {
namespace {

void LoadProfile(Tour& tour) {
  LoadGameData();
  Scene().Add<Canvas>()->Append(ui::Solid(Color::Hex(0x4d8fd1)).Cover());
  EffectUIManager::Instance()->hUDManager->SetActive(true);
  tour.Step();
}

/// Opens a fresh copy of the popup, and takes its picture.
template <class Popup>
void OpenAndShoot(Tour& tour, std::string_view state = {}) {
  // With no copy open, Shown gives null and there is nothing to hide. The half second after it
  // lets the old copy leave before the new one is asked for.
  if (Popup* open = Popup::Shown()) open->HideThen({});
  tour.Wait(0.5f);
  Popup::Instance()->Show();
  tour.Wait(1.5f);
  tour.Shot(state);
}

const Sheet kWheel("PopupLuckySpin", [](Tour& tour) {
  LoadProfile(tour);
  OpenAndShoot<PopupLuckySpin>(tour);
  tour.Tap("btn_spin_free");
  tour.Wait(1);
  tour.Shot("spinning");
  tour.Wait(6.5f);
  tour.Shot("won");
  // The free spin is used up by now, so the new copy shows the wheel as it waits for the next.
  OpenAndShoot<PopupLuckySpin>(tour, "waiting");
});

const Sheet kWeek("Popup7day", [](Tour& tour) {
  LoadProfile(tour);
  PlayerData::Instance()->SetDay(2);
  // Days count from 0: with the day at 2, the first two gifts are claimed and the third is due.
  // Claiming that one too makes the second picture.
  for (const int day : {0, 1}) Prefs().SetInt(PlayerData::WeekClaimKey(day), 1);
  OpenAndShoot<Popup7day>(tour);
  Prefs().SetInt(PlayerData::WeekClaimKey(2), 1);
  OpenAndShoot<Popup7day>(tour, "claimed");
});

const Sheet kDailyGift("PopupDailyGift", [](Tour& tour) {
  LoadProfile(tour);
  OpenAndShoot<PopupDailyGift>(tour);
  tour.Tap("box_1/open");
  tour.Wait(2);
  tour.Shot("revealed");
});

const Sheet kHourGiftRow("PopupHourGifts", [](Tour& tour) {
  LoadProfile(tour);
  OpenAndShoot<PopupHourGifts>(tour);
  MarkHourGiftClaimed(1);
  // Moves the clock on instead of waiting, and before the popup is opened again, so that it
  // reckons with the later time.
  tour.AdvanceClock(std::chrono::minutes(70));
  OpenAndShoot<PopupHourGifts>(tour, "later");
});

const Sheet kMissions("PopupDailyAchiments", [](Tour& tour) {
  LoadProfile(tour);
  Achievement& missions = *Achievement::Instance();
  for (const AchivemenData& mission : missions.lsAchivemenData) {
    // Types with an odd number get 9 steps and even ones none (3 % 2 * 9 = 9, 4 % 2 * 9 = 0), so
    // the list shows missions with and without progress.
    for (int step = 0; step < ToInt(mission.typeMisson) % 2 * 9; ++step) missions.SetAchivement(mission.typeMisson);
  }
  missions.AchivemenData(TypeMisson::AchievementFullPopulation)->wasClamp = true;
  OpenAndShoot<PopupDailyAchiments>(tour);
  tour.Tap("tab_achievements");
  tour.Wait(0.5f);
  tour.Shot("achievements");
});

const Sheet kChallenges("PopupDailyChallenges", [](Tour& tour) {
  LoadProfile(tour);
  OpenAndShoot<PopupDailyChallenges>(tour);
  Prefs().SetInt(DailyChallengesDataManager::countCombat, 2);
  Prefs().SetInt(DailyChallengesDataManager::countSurvival, 3);
  OpenAndShoot<PopupDailyChallenges>(tour, "played");
});

}  // namespace
}  // namespace sf::playtest
