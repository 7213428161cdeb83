#pragma once

#include "battle_ui/notices/battle_message.h"

namespace sf {

/// The captain's word on the level's story and goal. Its first dismissal is the real beginning of the battle: it brings
/// the advantages, and the tutorials of the first two levels.
class LevelMessage : public BattleMessage {
 public:
  LevelMessage() : BattleMessage("btn_ok") {}

  void ShowLevelMessage(std::string message);
  /// The same with a callback for its dismissal. It leaves the battle running until the first tutorial is done.
  void ShowNoticeSupportLevel(std::string message, Action callback);

 private:
  void Awake() override;
  void OnAnswer() override { OnClickMessInGame(); }
  Task OnClickMessInGame();
  void HideLevelMessage();
  void StartTutorial();

  Action callBack_;
  bool isShowInstant_ = false;
};

}  // namespace sf
