/*
 * Steers the bot through everything between battles by tapping buttons by name. EnterLevel,
 * CollectResult and BuyUpgrades share one loop, MoveOnUntil, and differ in the condition that ends
 * it: a running battle, the old battle's manager being gone, or the confirm popup being shown.
 * Messages are dismissed on every round, since one may come up at any step.
 */
#include "playtest/bot/menu_steps.h"

#include "battle/director/game_manager.h"
#include "foundation/game_data.h"
#include "home/confirm/popup_confirm.h"
#include "home/upgrades/upgrade_rules.h"

namespace sf::playtest {
namespace {

constexpr float kSecondsBetweenTaps = 0.25f;
constexpr double kPatience = 120;

/// The buttons that lead on without an advert or a purchase, the most wanted first.
constexpr const char* kWaysOn[] = {
    "PopupEndgameLandscape/claim", "PopupEndgameLandscape/continue", "btn_no_thanks",  "btn_ok",
    "HomeManager/campaign",        "SelecLevelManager/battle",       "story_end_home", "close"};

/// Heads for the next battle, closing whatever is in the way, until `hasArrived` holds.
void MoveOnUntil(Driver& driver, std::string_view goal, const std::function<bool()>& hasArrived) {
  // The condition is tested before the first tap, so a goal already reached costs nothing. The
  // wait sits in the loop header and therefore also follows a `continue`.
  for (const double deadline = Time::RealNow() + kPatience; !hasArrived(); driver.Wait(kSecondsBetweenTaps)) {
    if (Time::RealNow() > deadline) Fail("The bot finds no way to {}", goal);
    DismissMessages(driver);
    if (driver.TryTap("PopupConfirm/play")) continue;
    for (const char* button : kWaysOn) {
      // At most one of these is tapped per round; the screen may then change, so the next search
      // starts again from the most wanted.
      if (driver.TryTap(button)) break;
    }
  }
}

// The manager is tested first because Battle() needs one. A battle that is over but still on the
// screen does not count.
bool IsFighting() { return GameManager::Instance() && !Battle().IsOver(); }

}  // namespace

void EnterLevel(Driver& driver, int index) {
  MoveOnUntil(driver, "the battle", IsFighting);
  driver.Step();
  // Indexes count from 0 and level ids from 1: index 4 must open the level with id 5.
  if (Battle().level.id != index + 1) Fail("Level {} has begun in place of level {}", Battle().level.id, index + 1);
}

void DismissMessages(Driver& driver) {
  driver.TryTap("LevelMessage/ok");
  driver.TryTap("ReinforcementMessage/ok");
  if (IsShown("SupportOffers/blindX")) driver.TryTap("offer_troops");
  // The story's pages and lessons: each shows one way on at a time, where its hand points.
  for (const char* button : {"story_skip", "story_continue", "lesson_boosters", "lesson_elite", "lesson_giants",
                             "lesson_attack", "call_done"}) {
    driver.TryTap(button);
  }
}

void CollectResult(Driver& driver) {
  // The handle is taken before leaving, and its turning empty is the sign that the battle is gone.
  const Handle<GameManager> battle = GameManager::Instance();
  MoveOnUntil(driver, "the menus", [&] { return !battle; });
}

void BuyUpgrades(Driver& driver) {
  MoveOnUntil(driver, "the upgrades", [] { return PopupConfirm::Shown() || IsFighting(); });
  // The way on may lead straight into a battle without the popup, and then there is nothing to buy
  // from.
  if (IsFighting()) return;

  // GOAL has an upgrade tab of its own here; it does not mean "none" as it does in the strategy.
  std::vector<UnitType> types{UnitType::GOAL};
  std::ranges::copy_if(kTrainableTypes, std::back_inserter(types),
                       [](UnitType type) { return DataManager::Instance()->Character(type).IsUnlocked(); });
  driver.Tap("PopupConfirm/upgrade");
  for (;;) {
    // Among equal levels the first in the list wins, so levels 2, 1, 1 pick the second entry.
    const UnitType type = std::ranges::min(types, {}, ShownLevel);
    const int level = ShownLevel(type);
    if (PlayerData::Instance()->Gold() < UpgradePrice(level)) break;
    driver.Tap("tab_" + ToLower(NameOf(type)));
    driver.Tap("buy_upgrade");
    // The next round compares shown levels again, so it must not begin before this one has risen.
    driver.Until(
        "the upgrade", [&] { return ShownLevel(type) > level; }, 1);
  }
  driver.Tap("UpgradeUIManager/close");
}

}  // namespace sf::playtest
