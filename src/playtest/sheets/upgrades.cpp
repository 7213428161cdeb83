/*
 * Sets up saved progress, opens upgrade, talent, unit and technology screens, and photographs
 * them. Each sheet is a function handed a Tour. It loads a profile first, then opens its screen
 * through the screen's instance or adds it to a canvas, and from there mostly taps nodes by name.
 * Saved values go into the preferences before LoadGameData runs, while changes to live objects
 * come after it and before the screen is shown.
 */
#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "home/talents/popup_talent.h"
#include "home/technology/popup_technology.h"
#include "home/upgrades/popup_info_unit.h"
#include "home/upgrades/upgrade_elite_info.h"
#include "home/upgrades/upgrade_ui_manager.h"
#include "playtest/tour.h"

namespace sf::playtest {
namespace {

// Calls LoadGameData only after its own writes, so a caller that needs other saved keys must set
// them before calling this.
void LoadProfile(int gold, int levelsWon) {
  Prefs().SetInt("key_gold", gold);
  Prefs().SetInt("highest_level", levelsWon);
  LoadGameData();
  Scene().Add<Canvas>()->Append(ui::Solid(Color::Hex(0x4d8fd1)).Cover());
  EffectUIManager::Instance()->hUDManager->SetActive(true);
}

void LoadVeteran() {
  Prefs().SetString(UnitUpgrade::KEY_UNIT_UPGRADE, "64_24_12_6_64_64_0_64");
  Prefs().SetString(UnitUpgrade::KEY_STATUE_UPGRADE, "64");
  Prefs().SetString(UnitUpgrade::KEY_UNIT_TALENT, "10@7@9_11@0@-1_0@-1@-1_0@-1@-1_50@42@44_60@57@0_67@70@66");
  Prefs().SetString(UnitUpgrade::KEY_SKIN, "17_0_8_0_0_10_0");
  LoadProfile(128450, 12);
}

// The wait lies between tap and picture, so the picture shows the screen `seconds` after the tap.
// An empty `state` gives the sheet's bare name.
void TapAndShoot(Tour& tour, std::string_view node, std::string_view state, float seconds = 0.5f) {
  tour.Tap(node);
  tour.Wait(seconds);
  tour.Shot(state);
}

void OpenUpgrades(Tour& tour) {
  UpgradeUIManager::Instance()->Show();
  tour.Wait(0.5f);
}

const Sheet kNewcomer("UpgradeUIManager", [](Tour& tour) {
  LoadProfile(250, 2);
  OpenUpgrades(tour);
  tour.Shot();
  tour.Tap("tab_archer");
  TapAndShoot(tour, "buy_upgrade", "upgraded", 0.4f);
});

const Sheet kVeteran("UpgradeInfo", [](Tour& tour) {
  LoadVeteran();
  OpenUpgrades(tour);
  tour.Shot("statue");
  // For "miner" this taps tab_miner and writes UpgradeInfo-miner.png.
  for (const std::string type : {"miner", "giant", "mage"}) TapAndShoot(tour, "tab_" + type, type);
  TapAndShoot(tour, "view_minion", "minion");
});

const Sheet kTalents("TalentInfo", [](Tour& tour) {
  LoadVeteran();
  OpenUpgrades(tour);
  tour.Tap("tab_sword");
  TapAndShoot(tour, "talent_equip", "equip_mode");
  TapAndShoot(tour, "talent_slot_1", "equipped", 0.4f);
  // Opened directly from a talent record instead of by a tap. ShotAs then drops the sheet's name,
  // giving PopupTalent.png.
  PopupTalent::Instance()->ShowInfo(*DataManager::Instance()->talentDatabyID(14));
  tour.Wait(1);
  tour.ShotAs("PopupTalent");
});

const Sheet kTutorial("UpgradeTutorial", [](Tour& tour) {
  Prefs().SetString(UnitUpgrade::KEY_UNIT_UPGRADE, "0_3");
  LoadProfile(700, 1);
  // Set after the profile is loaded and before the screen opens, so that the screen is shown with
  // the flag already on.
  GlobalSetting::Instance()->isShowTutorial = true;
  OpenUpgrades(tour);
  tour.Shot("select");
  TapAndShoot(tour, "tutorial_step", "upgrade");
  TapAndShoot(tour, "buy_upgrade", "equip");
  TapAndShoot(tour, "tutorial_step", "slot");
  TapAndShoot(tour, "tutorial_step", "close");
});

const Sheet kElite("UpgradeEliteInfo", [](Tour& tour) {
  LoadProfile(0, 0);
  Scene().Add<Canvas>()->Add<UpgradeEliteInfo>();
  TapAndShoot(tour, "upgrade_hp", {});
});

const Sheet kUnit("PopupInfoUnit", [](Tour& tour) {
  LoadVeteran();
  const Level& level = *DataManager::Instance()->Level(0);
  PopupInfoUnit::Instance()->Show(UnitType::MINER, UnitSkin::BRONZE, PopupInfoUnit::Side::Player, level);
  tour.Wait(0.5f);
  tour.Shot();
  PopupInfoUnit::Instance()->Show(UnitType::SWORD, UnitSkin::CURSEDPIRATES, PopupInfoUnit::Side::Enemy, level);
  tour.Wait(0.5f);
  tour.Shot("enemy");
});

const Sheet kResearch("PopupTechnology", [](Tour& tour) {
  LoadProfile(5000, 5);
  PopupTechnology::Instance()->Show();
  tour.Wait(0.5f);
  tour.Shot();
  TapAndShoot(tour, "research", "drawing", 0.7f);
  // The research shot comes at a fixed 0.7 seconds, but this one waits for the button itself,
  // which is also tapped next.
  tour.UntilNode("btn_ok");
  tour.ShotAs("PopupCollectTechnology");
  tour.Tap("btn_ok");
  tour.Tap("technology_8");
  tour.Wait(0.5f);
  tour.ShotAs("PopupInfoTechnology");
});

// Takes no picture itself, so Tour::Show takes one at the end, named PopupTechnology-complete.png.
const Sheet kResearched("PopupTechnology-complete", [](Tour& tour) {
  LoadProfile(5000, 5);
  // The loop variable is a reference, so this changes the live records: level takes the maximum
  // first, then amount takes the same value.
  for (DataTechnology& record : CharacterData::Instance()->lsDataTechnology) record.amount = record.level = record.max;
  PlayerData::Instance()->SetAmountUpgradeTechnology(190);
  PopupTechnology::Instance()->Show();
  tour.Wait(0.5f);
});

}  // namespace
}  // namespace sf::playtest
