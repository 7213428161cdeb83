/*
 * Builds the lessons' board and three hands on one canvas and passes the lessons' calls on to
 * them. Hands are placed by fingertip, at fixed offsets from the screen's corners or centre, and
 * moving one neither shows nor hides it. The order buttons belong to the HUD, so the blocking
 * calls look them up each time and do nothing when there are none.
 */
#include "tutorial/overlay/new_tutorial_manager.h"

#include "battle/controls/order_buttons.h"
#include "foundation/kit/kit.h"
#include "tutorial/overlay/pointing_hand.h"
#include "tutorial/overlay/tutorial_board.h"

namespace sf {
namespace {

/// A hand's place is the middle of its drawing; the fingertip is this far below, on the button's upper edge.
constexpr float kTipBelowPlace = 65;
constexpr float kHandHeight = 230;

// Measured from the left edge for the left hand; the negative ones below are measured from the
// right edge for the right hand.
constexpr float kMinerX = 340;
constexpr float kSwordsmanX = 476;
constexpr float kRightX = -206;
constexpr float kRetreatX = -489;
constexpr float kDefendX = -338;
/// Where the right hand stands before it is moved: over the attack button.
constexpr float kAttackX = -187;

// The y is -230 + 65 = -165: y runs down, so from a bottom anchor the fingertip lands 165 units
// above the screen's lower edge.
Vec2 TipFor(float x) { return {x, -kHandHeight + kTipBelowPlace}; }

}  // namespace

NewTutorialManager::NewTutorialManager() : Singleton(Layer::kHud + 2) {
  name = "NewTutorialManager";
  // The canvas lies over the HUD, so touches have to pass through it to reach the buttons the
  // hands point at.
  ignoresTouches = true;
  Append(ui::Make<TutorialBoard>().Bind(tutorialBoardMessage_));
  Append(ui::Make<PointingHand>(PointingHand::Gesture::Tap).Name("hand_left").Bind(handLeft_));
  Append(ui::Make<PointingHand>(PointingHand::Gesture::Tap, true).Name("hand_right").Bind(handRight_));
  Append(ui::Make<PointingHand>(PointingHand::Gesture::Swipe).Name("hand_swipe").Bind(handSwipe_));
  // Bind has filled the handles by now; the hands can be placed while hidden, since PointAt only
  // sets the anchor and position.
  handLeft_->PointAt(kBottomLeft, TipFor(kMinerX));
  handRight_->PointAt(kBottomRight, TipFor(kAttackX));
  handSwipe_->PointAt(kCenter, {0, 60});
}

void NewTutorialManager::BlockAllOrders() {
  if (ArmyOrderButtons* orders = ArmyOrderButtons::Instance()) orders->SetInteractable(false);
}

void NewTutorialManager::UnblockAllOrders() {
  if (ArmyOrderButtons* orders = ArmyOrderButtons::Instance()) orders->SetInteractable(true);
}

void NewTutorialManager::EnableOrder(GlobalOrder order) {
  // Frees this one button and leaves the others as they are, so after BlockAllOrders it is the
  // only order that can be given.
  if (ArmyOrderButtons* orders = ArmyOrderButtons::Instance()) orders->ButtonOf(order).interactable = true;
}

void NewTutorialManager::TypeTutorialBoardMessage(std::string text) { Board().TypeContent(std::move(text)); }
void NewTutorialManager::UpdateTutorialBoardMessageContent(std::string text) { Board().SetContent(std::move(text)); }
void NewTutorialManager::ShowTutorialBoardMessage() { Board().Show(); }
void NewTutorialManager::HideTutorialBoardMessage() { Board().Hide(); }
void NewTutorialManager::MentionTutorialBoardMessage() { Board().Mention(); }

void NewTutorialManager::UpdateHandLeftPos(int place) {
  // Place numbers are separate for each hand: 1 is the miner's button here but kRight for the
  // right hand.
  if (place == hand_place::kMiner) handLeft_->PointAt(kBottomLeft, TipFor(kMinerX));
  if (place == hand_place::kSwordsman) handLeft_->PointAt(kBottomLeft, TipFor(kSwordsmanX));
}

void NewTutorialManager::UpdateHandRightPos(int place) {
  if (place == hand_place::kRight) handRight_->PointAt(kBottomRight, TipFor(kRightX));
  if (place == hand_place::kRetreat) handRight_->PointAt(kBottomRight, TipFor(kRetreatX));
  if (place == hand_place::kDefend) handRight_->PointAt(kBottomRight, TipFor(kDefendX));
}

void NewTutorialManager::ShowHandLeft() { handLeft_->Show(); }
void NewTutorialManager::HideHandLeft() { handLeft_->Hide(); }
void NewTutorialManager::ShowHandRight() { handRight_->Show(); }
void NewTutorialManager::HideHandRight() { handRight_->Hide(); }
void NewTutorialManager::ShowHandSwipe() { handSwipe_->Show(); }
void NewTutorialManager::HideHandSwipe() { handSwipe_->Hide(); }

}  // namespace sf
