#pragma once

#include "engine/ui/view.h"
#include "foundation/types/battle_types.h"

namespace sf {

class PointingHand;
class TutorialBoard;

/// Places of the hands, from the bottom corners of the screen, where the HUD puts the buttons they point at.
namespace hand_place {
/// Over the miner's and the swordsman's train buttons, from the left.
inline constexpr int kMiner = 1;
inline constexpr int kSwordsman = 2;
/// Over the attack, retreat and defend buttons, from the right.
inline constexpr int kRight = 1;
inline constexpr int kRetreat = 2;
inline constexpr int kDefend = 3;
}  // namespace hand_place

/// The board and the hands of the battle lessons, over the HUD and under the popups, and the blocking of the army's
/// three order buttons. One per battle scene; it never takes a touch.
class NewTutorialManager : public Singleton<NewTutorialManager, Canvas> {
 public:
  NewTutorialManager();

  TutorialBoard& Board() const { return *tutorialBoardMessage_; }
  PointingHand& HandLeft() const { return *handLeft_; }
  PointingHand& HandRight() const { return *handRight_; }
  PointingHand& HandSwipe() const { return *handSwipe_; }

  /// Until the player's next order, which frees all three.
  void BlockAllOrders();
  void UnblockAllOrders();
  void EnableOrder(GlobalOrder order);

  /// Types a new text on the board.
  void TypeTutorialBoardMessage(std::string text);
  /// Changes the board's text at once.
  void UpdateTutorialBoardMessageContent(std::string text);
  void ShowTutorialBoardMessage();
  void HideTutorialBoardMessage();
  void MentionTutorialBoardMessage();

  /// By hand_place; any other number leaves the hand where it is.
  void UpdateHandLeftPos(int place);
  void UpdateHandRightPos(int place);
  void ShowHandLeft();
  void HideHandLeft();
  void ShowHandRight();
  void HideHandRight();
  void ShowHandSwipe();
  void HideHandSwipe();

 private:
  Handle<TutorialBoard> tutorialBoardMessage_;
  Handle<PointingHand> handLeft_;
  Handle<PointingHand> handRight_;
  Handle<PointingHand> handSwipe_;
};

}  // namespace sf
