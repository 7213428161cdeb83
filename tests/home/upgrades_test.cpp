/*
 * Tests buying upgrades, equipping talents and researching technologies, partly through the rule
 * functions and partly by tapping the real popups. The fixture opens a popup, taps buttons by name
 * and records what is sent for upload. Relaunching in the middle of a test shows whether something
 * was really stored or only held in memory. Prices recur throughout: the first n upgrades of a
 * unit cost 100 * n * n together, and the first researches cost 1000 and 2000.
 */
#include <regex>

#include "economy/shop/offer_popups.h"
#include "economy/shop/shop_manager.h"
#include "engine/ui/inspect.h"
#include "foundation/screen_hooks.h"
#include "foundation/storage/keys.h"
#include "home/talents/talent_manager.h"
#include "home/talents/talent_slots.h"
#include "home/technology/popup_technology.h"
#include "home/technology/research.h"
#include "home/upgrades/upgrade_rules.h"
#include "home/upgrades/upgrade_stats.h"
#include "home/upgrades/upgrade_ui_manager.h"
#include "support/data_test.h"

namespace sf {
namespace {

using enum UnitType;

class Progression : public DataTest {
 protected:
  Progression() {
    // Every upload replaces the one before, so a test sees only the values sent last.
    Hooks().UpdateUserData.Connect(&listener, [this](const CloudValues& values) { uploaded = values; });
  }

  template <class Popup>
  void Open() {
    Popup::Instance()->Show();
    RunFor(0.5f);
  }
  /// Taps a button of this name, unless all are hidden, covered or disabled.
  /// Then runs for a while, shorter than a toast's half second where one is to be read.
  bool Tap(std::string_view name, float thenSeconds = 0.5f) {
    for (Widget* widget : ui::ShownWidgets()) {
      if (widget->name != name || !ui::TapPoint(*widget)) continue;
      // The cast throws if a widget of this name is not a button. The loop is left right after the
      // tap, since the handler may change or destroy the widgets in the list.
      dynamic_cast<Button&>(*widget).onTap();
      RunFor(thenSeconds);
      return true;
    }
    return false;
  }
  static bool Reads(std::string_view text) {
    // The whole text has to match, not just a part of it.
    return std::ranges::any_of(ui::ShownWidgets(), [=](Widget* widget) { return ui::TextOf(*widget) == text; });
  }
  static auto& Research() { return CharacterData::Instance()->lsDataTechnology; }

  Object listener;
  CloudValues uploaded;
};

// The gold is exactly the price of 19 upgrades, 36100, and a unit starts at shown level 1, so the
// nineteenth purchase reaches 20 and leaves nothing for another. Minions share the mage's level,
// which is why they show 20 at the end.
TEST_F(Progression, UpgradesAreChargedAndKeptAndTheTwentiethOpensASlot) {
  for (const UnitType type : {MAGE, GOAL}) {
    Profile().SetGold(100 * 19 * 19);
    for (int bought = 0; bought < 19; ++bought) {
      EXPECT_TRUE(IsTalentSlotLocked(type, kLevelSlot));
      ASSERT_TRUE(BuyUpgrade(type));
    }
    EXPECT_FALSE(BuyUpgrade(type));
    Relaunch();
    EXPECT_EQ(Profile().Gold(), 0);
    EXPECT_EQ(ShownLevel(type), 20);
    EXPECT_FALSE(IsTalentSlotLocked(type, kLevelSlot));
  }
  EXPECT_EQ(ShownLevel(MINION), 20);
}

TEST_F(Progression, NextValuesOfMinionsAndStatueArchersIncludeResearch) {
  for (DataTechnology& record : Research()) record.amount = 30;
  // The statue's attack line describes its archers, so GOAL is compared with the row of
  // BASE_ARCHER.
  for (const auto& [shown, row] : {std::pair{MINION, MINION}, {GOAL, BASE_ARCHER}}) {
    const Character& unit = Tables().Character(row);
    const std::string expected =
        Format(": {0} > {1}", RoundToInt(unit.FinalDamage()), RoundToInt(unit.NextUpgradeDamage()));
    EXPECT_TRUE(StripTags(UpgradeStatsOf(shown)[1].text).ends_with(expected));
  }
}

TEST_F(Progression, TheTalentsShareOfANextValueIsSetCloseForUnitsAndApartForTheStatue) {
  // The two forms differ only in the blank before the bracket: units have it inside the colour
  // tag, the statue outside. The $ makes sure that the talent's share ends the line.
  const std::regex unitForm(R"(<color=#17FF00> > \d+ </color>\(<color=#17FF00>\+\d+</color>\)$)");
  const std::regex statueForm(R"(<color=#17FF00> > \d+</color> \(<color=#17FF00>\+\d+</color>\)$)");
  // Each talent adds both health and attack.
  for (const auto& [type, talent, form] : {std::tuple{MAGE, 47, &unitForm}, {GOAL, 67, &statueForm}}) {
    EquipTalent(*Tables().talentDatabyID(talent), 0);
    const std::vector<UpgradeStat> lines = UpgradeStatsOf(type);
    for (const UpgradeStat& line : {lines[0], lines[1]}) EXPECT_TRUE(std::regex_search(line.text, *form)) << line.text;
  }
}

TEST_F(Progression, TooLittleGoldBuysNothingAndLeadsToAnOffer) {
  Profile().SetGold(99);
  // The starter pack decides where a lack of gold leads: once it is bought the shop opens,
  // otherwise the pack itself is offered, as the second half shows.
  Prefs().SetInt("BOUGHT_PACK_2", 1);
  Open<UpgradeUIManager>();
  EXPECT_FALSE(Tap("tab_giant"));
  ASSERT_TRUE(Tap("buy_upgrade"));
  ASSERT_TRUE(ShopManager::Shown());
  // The first tap closes the shop, the second the upgrade screen beneath it.
  ASSERT_TRUE(Tap("close"));
  ASSERT_TRUE(Tap("close"));
  Prefs().SetInt("BOUGHT_PACK_2", 0);
  Open<PopupTechnology>();
  ASSERT_TRUE(Tap("research"));
  EXPECT_TRUE(PopupLimitedStarterPack::Shown());
  EXPECT_EQ(Profile().Gold(), 99);
  EXPECT_EQ(ShownLevel(GOAL), 1);
}

TEST_F(Progression, EquipModeLeavesOnlyOpenSlotsAndAWayOut) {
  Army().SetStatueLevels(4);
  Open<UpgradeUIManager>();
  ASSERT_TRUE(Tap("talent_equip"));
  for (const char* blocked : {"tab_sword", "buy_upgrade", "talent_slot_1", "talent_slot_2", "talent_pack"}) {
    EXPECT_FALSE(Tap(blocked)) << blocked;
  }
  ASSERT_TRUE(Tap("talent_cancel"));
  // After cancelling, the slot can be tapped again but no longer receives the talent.
  ASSERT_TRUE(Tap("talent_slot_0"));
  EXPECT_EQ(TalentInSlot(GOAL, 0), nullptr);

  ASSERT_TRUE(Tap("talent_equip") && Tap("talent_slot_0"));
  EXPECT_TRUE(Reads("Your talents: 1/3"));
  ASSERT_TRUE(Tap("close"));
  EXPECT_TRUE(uploaded[Const::UNIT_TALENT].ends_with("_61@-1@-1"));
  EXPECT_EQ(uploaded[Const::STATUE_LEVEL], "4");

  // Puts the same talent into a second slot. Unequipping has to clear both to 0 while the -1
  // between them stays.
  Army().SetTalent(BASE_ARCHER, 2, 61);
  Open<UpgradeUIManager>();
  ASSERT_TRUE(Tap("talent_unequip"));
  EXPECT_EQ(Army().GetTalent(BASE_ARCHER), (TalentSlots{0, -1, 0}));
}

TEST_F(Progression, DamagedStoredValuesReadAsEmpty) {
  // The second group belongs to the swordsman: 16 still works there beside the unfit 71 and -7.
  // The last group is the statue's, and none of its three entries counts as a talent.
  Prefs().SetString(UnitUpgrade::KEY_UNIT_TALENT, "0@0@0_16@71@-7_0@0@0_0@0@0_0@0@0_0@0@0_999@-5@71");
  // A date that cannot be read counts as another day, so the 5 coins already taken are reset to 0.
  Prefs().SetString("FREE_UPGRADE_COINS_CHECK", "some day");
  Prefs().SetInt(Sync::FREEUPGRADECOINS, 5);
  Relaunch();
  Open<UpgradeUIManager>();
  EXPECT_TRUE(Reads("Your talents: 0/3"));
  EXPECT_EQ(Prefs().GetInt(Sync::FREEUPGRADECOINS), 0);
  EXPECT_EQ(TalentManager::StartUnits(SWORD), Tables().talentDatabyID(16)->value[0]);
}

// Four upgrades cost 1600 and reach level 5, where the first talent slot gets filled. With one
// coin less the tutorial buys nothing at all and still ends. The bound on the level inside the
// loop keeps a tutorial that never finishes from hanging the test.
TEST_F(Progression, TheTutorialGoesAsFarAsTheGoldAllows) {
  for (const auto& [gold, level] : {std::pair{1599, 1}, {1600, 5}}) {
    Profile().SetGold(gold);
    State().isShowTutorial = true;
    Open<UpgradeUIManager>();
    while (Tap("tutorial_step") || Tap("buy_upgrade")) ASSERT_LE(ShownLevel(SWORD), level);
    EXPECT_EQ(UpgradeUIManager::Shown(), nullptr);
    EXPECT_FALSE(State().isShowTutorial);
    EXPECT_EQ(ShownLevel(SWORD), level);
    EXPECT_EQ(TalentInSlot(SWORD, 0) != nullptr, level == 5);
  }
}

TEST_F(Progression, ResearchIsStoredBeforeItIsRevealed) {
  Profile().SetGold(1500);
  Open<PopupTechnology>();
  ASSERT_TRUE(Tap("research"));
  // Both buttons are out of reach during the reveal. The relaunch that follows falls into this
  // time, so the 500 gold and the new price of 2000 must come from storage.
  EXPECT_FALSE(Tap("close") || Tap("research"));
  Relaunch();
  EXPECT_EQ(Profile().Gold(), 500);
  EXPECT_EQ(CharacterData::Instance()->GetGoldForUpgradeTechnology(), 2000);
  RunFor(4);
  ASSERT_TRUE(Tap("btn_ok") && Tap("close"));
  // Compares the whole set, so uploading any further key would fail as well.
  EXPECT_EQ(uploaded,
            (CloudValues{{Const::TECHNOLOGY_COUNT, "1"}, {Const::TECHNOLOGY, Prefs().GetString(Const::TECHNOLOGY)}}));
}

TEST_F(Progression, ResearchFillsEveryTechnologyAndThenRefusesWithoutCharging) {
  Profile().SetGold(100'000'000);
  while (BuyResearch()) ASSERT_LT(Profile().AmountUpgradeTechnology(), 1000);
  for (const DataTechnology& record : Research()) {
    EXPECT_EQ(record.level, record.max);
    EXPECT_EQ(record.amount, record.max * KindOf(record.technology).gain);
  }
  const int gold = Profile().Gold();
  Open<PopupTechnology>();
  // The short wait keeps the toast on screen for the next check.
  ASSERT_TRUE(Tap("tech_complete", 0.2f));
  EXPECT_TRUE(Reads(GameLanguage::Get("tech_all_at_highest")));
  EXPECT_EQ(Profile().Gold(), gold);
}

}  // namespace
}  // namespace sf
