/*
 * Announces reinforcements or gives advice while the camera is locked. The three Show methods go
 * through ShowTopic, which records the topic and takes the lock; the answer goes through
 * NoThanksButton to Hide, which gives the lock back, and then does what the topic calls for.
 * topic_ thus stands for the lock as well as for the text.
 */
#include "battle_ui/notices/reinforcement_message.h"

#include "battle/ai/enemy_control.h"
#include "battle/camera/camera_shake.h"
#include "battle/camera/screen_mngr.h"
#include "battle/commanders/player_control.h"
#include "battle/director/battle_kind.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "battle/field/goal.h"
#include "battle_ui/hud/game_ui_manager.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/game_data.h"

namespace sf {
namespace {

constexpr Speaker kSergeant{UnitType::SPEAR, UnitSkin::SILVER};
constexpr float kAnswerDelay = 0.2f;

}  // namespace

void ReinforcementMessage::ShowReinforcement() {
  // Show makes the same check, but the flag, the camera move and the shield below would go ahead
  // without this one.
  if (Battle().IsOver()) return;
  const UnitManager& enemy = *Battle().enemyUnit;
  const UnitType leader = enemy.FirstOf(UnitType::MAGE) ? UnitType::MAGE : UnitType::ARCHER;
  ShowTopic(Topic::Reinforcement, {leader, Battle().level.GetEnemySkin(), true}, "message_reinforcement");
  BattleEvents().isReinforcementMessageShown = true;
  ScreenMngr::Instance()->MoveToEnemyGoal();
  if (enemy.goal) enemy.goal->ShowShield();
}

void ReinforcementMessage::ShowStory4() { ShowTopic(Topic::NoRetreat, kSergeant, "message_no_retreat"); }

void ReinforcementMessage::ShowWarningTrainTroops() { ShowTopic(Topic::TrainTroops, kSergeant, "message_train"); }

void ReinforcementMessage::ShowTopic(Topic topic, const Speaker& speaker, const std::string& key) {
  Show(speaker, GameLanguage::Get(key + "_title"), GameLanguage::Get(key));
  // Show may have declined. Taking the lock then would leave the camera held with no message to
  // answer.
  if (!IsShown()) return;
  topic_ = topic;
  ScreenMngr::Instance()->Lock();
  CameraShake::Instance()->StopVibrate();
}

Task ReinforcementMessage::NoThanksButton() {
  co_await RealSeconds(kAnswerDelay);
  // Copied because Hide empties topic_, and read after the wait, so that a message hidden
  // meanwhile has no after-effects of its topic.
  const std::optional<Topic> topic = topic_;
  if (!IsShowpiece() && PlayerData::Instance()->Level() != 0) {
    SoundManager::Instance()->PlaySfxNoRewind("battle/reinforce");
  }
  Hide();
  GameUIManager::Instance()->ResumeBattle();
  if (topic == Topic::Reinforcement) EnemyControl::Instance()->DelayCallReinforce();
  if (topic == Topic::TrainTroops) {
    PlayerControl::Instance()->SetGlobalOrderDefend(false);
    // The camera can be sent home here because Hide has already released the lock.
    ScreenMngr::Instance()->MoveToMyGoal();
  }
}

void ReinforcementMessage::Hide() {
  if (topic_ == Topic::Reinforcement) BattleEvents().isReinforcementMessageShown = false;
  // Unlocks only if a topic was set, so a second Hide, or one before any message, does not release
  // a lock that this object does not hold.
  if (std::exchange(topic_, std::nullopt)) ScreenMngr::Instance()->Unlock();
  BattleMessage::Hide();
}

}  // namespace sf
