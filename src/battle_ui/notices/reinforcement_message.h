#pragma once

#include "battle_ui/notices/battle_message.h"

namespace sf {

/// Stops the battle and holds the camera, to announce the enemy's reinforcements or to advise the player in the special
/// level.
class ReinforcementMessage : public BattleMessage {
 public:
  ReinforcementMessage() : BattleMessage("hud_to_arms") {}

  /// Looks at the enemy's statue, which shows its shield once the message has gone.
  void ShowReinforcement();
  /// There is no retreat from this battle.
  void ShowStory4();
  void ShowWarningTrainTroops();

  void Hide() override;

 private:
  enum class Topic { Reinforcement, NoRetreat, TrainTroops };

  void ShowTopic(Topic topic, const Speaker& speaker, const std::string& key);
  void OnAnswer() override { NoThanksButton(); }
  Task NoThanksButton();

  /// Empty while it is hidden.
  std::optional<Topic> topic_;
};

}  // namespace sf
