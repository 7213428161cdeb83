/*
 * Plays a battle through its on-screen buttons. FightBattle loops until the battle is over or the
 * real-time limit has passed, clearing messages before each turn. A turn gathers an Outlook, lets
 * the strategy pick an order and a unit from it, and taps the matching buttons. All that one turn
 * hands to the next is the kind whose tap bought nothing. The autoplay script command runs the
 * same loop and fails if the battle stays undecided.
 */
#include "playtest/bot/battle_bot.h"

#include "battle/ai/enemy_control.h"
#include "battle/commanders/player_control.h"
#include "battle/controls/order_buttons.h"
#include "battle/controls/train_button.h"
#include "battle/director/game_manager.h"
#include "foundation/storage/keys.h"
#include "foundation/util/lists.h"
#include "playtest/bot/menu_steps.h"
#include "playtest/bot/strategy.h"
#include "playtest/screen.h"

namespace sf::playtest {
namespace {

constexpr float kSecondsBetweenTaps = 0.25f;
constexpr double kLongestBattle = 1800;

/// The hands of the bot: it looks at the battle, and taps what its strategy chooses.
class BattleBot {
 public:
  explicit BattleBot(Driver& driver) : driver_(driver) {}

  void TakeTurn() {
    const Outlook outlook = LookAround();
    GiveOrder(ChooseOrder(outlook));
    // A lesson's hand overrules the strategy, which is asked for a unit only when no train button
    // is pointed at.
    const TrainButton* pointed = PointedTrainButton();
    Train(pointed ? pointed->type : ChooseUnit(outlook));
  }

 private:
  Outlook LookAround() const {
    const EnemyControl& enemy = *EnemyControl::Instance();
    // The peace left falls below zero once it is over: a peaceTime of 60 at a playingTime of 75
    // gives -15.
    Outlook outlook{.level = Battle().level,
                    .army = player_.Army(),
                    .enemy = enemy.Army(),
                    .order = player_.globalOrder,
                    .isUnderAttack = enemy.globalOrder == GlobalOrder::ATTACK,
                    .isArmyFull = player_.IsUnitNumberLimit(),
                    .gold = player_.Gold(),
                    .secondsOfPeace = Battle().peaceTime - Battle().playingTime,
                    .secondsLeft = Battle().remainTime};
    for (const TrainButton* button : trainButtons_) {
      // A kind refused in the last turn is left out of this one, so that the strategy picks
      // another instead of tapping the same button again.
      if (button->interactable && player_.HasRoomFor(button->type) && button->type != refused_) {
        outlook.trainable.push_back(button->type);
      }
    }
    return outlook;
  }

  /// A lesson's hand shows which kind it wants: the hand is as small as a point, on its fingertip.
  const TrainButton* PointedTrainButton() const {
    const std::vector<Node*> hands = ShownNodes("hand_left");
    if (hands.empty()) return nullptr;
    const Vec2 fingertip = dynamic_cast<Widget&>(*hands.front()).Center();
    for (TrainButton* button : trainButtons_) {
      if (button->Bounds().Contains(fingertip)) return button;
    }
    return nullptr;
  }

  void GiveOrder(GlobalOrder wanted) {
    const ArmyOrderButtons& buttons = *ArmyOrderButtons::Instance();
    std::vector<GlobalOrder> open;
    for (const GlobalOrder order : AllOf<GlobalOrder>()) {
      if (buttons.ButtonOf(order).interactable) open.push_back(order);
    }
    // A tutorial leaves open only the order that it wants to see.
    if (open.size() == 1) {
      driver_.TryTap(buttons.ButtonOf(open.front()));
    } else if (wanted != player_.globalOrder) {
      // Skipped when the wanted order already stands, which saves a needless tap each turn.
      driver_.TryTap(buttons.ButtonOf(wanted));
    }
  }

  void Train(UnitType type) {
    // GOAL means no kind here. Clearing this after LookAround has used it limits a refusal to one
    // turn; the kind may be tried again in the turn after.
    refused_ = UnitType::GOAL;
    if (type == UnitType::GOAL || !player_.CanAfford(type)) return;
    // Taken before the tap, because a rise in this count is the proof that the purchase went
    // through.
    const int built = player_.Record().built[type];
    // The search result is dereferenced unchecked. That holds because the type comes from a button
    // in this same list, either the pointed one or one offered through `trainable`.
    if (!driver_.TryTap(**FindBy(trainButtons_, &TrainButton::type, type))) return;
    // A tutorial may swallow the tap, because it wants another kind first.
    if (!driver_.WaitFor([&] { return player_.Record().built[type] > built; }, kSecondsBetweenTaps)) refused_ = type;
  }

  Driver& driver_;
  // The player and the buttons are looked up once, at construction, so a bot must be made inside a
  // battle scene and must not be kept for the next one.
  const PlayerControl& player_ = *PlayerControl::Instance();
  const std::vector<TrainButton*> trainButtons_ = Scene().FindAll<TrainButton>();
  UnitType refused_ = UnitType::GOAL;
};

const ScriptCommand kAutoplay("autoplay", [](Driver& driver, Words) {
  if (FightBattle(driver) == GameResult::NONE) Fail("The battle does not end");
});

}  // namespace

GameResult FightBattle(Driver& driver, bool isIdle) {
  if (SceneName() != Const::SCENE_GAME) Fail("There is no battle to fight");
  const Handle<GameManager> battle = GameManager::Instance();
  const double deadline = Time::RealNow() + kLongestBattle;
  BattleBot bot(driver);
  while (!battle->IsOver() && Time::RealNow() < deadline) {
    DismissMessages(driver);
    if (!isIdle && battle->isPlaying) bot.TakeTurn();
    driver.Wait(kSecondsBetweenTaps);
  }
  return battle->gameResult;
}

}  // namespace sf::playtest
