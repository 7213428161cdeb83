#pragma once

#include "battle/ai/enemy_control.h"
#include "battle/battle_scene.h"
#include "battle/commanders/player_control.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "battle/field/goal.h"
#include "battle/pvp/pvp_level_data.h"
#include "foundation/levels/generated_levels.h"
#include "foundation/storage/keys.h"
#include "support/data_test.h"

namespace sf {

/// A test in the real battle scene, without a HUD, a tutorial or a renderer.
class BattleTest : public DataTest {
 protected:
  static constexpr bool kPlayer = false;
  static constexpr bool kEnemy = true;
  /// The campaign level that StartArena takes over: the first without lessons or free troops.
  static constexpr int kArenaIndex = 5;

  BattleTest() {
    AppConfig::Instance()->SetSpamAds(false);
    engine.AddScene(Const::SCENE_GAME, BuildBattleScene);
  }
  ~BattleTest() override { EXPECT_EQ(MissingThings(), std::set<std::string>{}); }

  /// Prepares a level as the menus would, and loads the scene. The battle is under way when this returns.
  void StartBattle(PLAYER_STATUS status) {
    using enum PLAYER_STATUS;
    const bool isPvp = status == PLAYING_PVP || status == PLAYING_CONQUER || status == PLAYING_TOURNAMENT;
    State().SetStatus(status);
    State().SetMode(isPvp ? PLAY_MODE::PVP : PLAY_MODE::PVE);
    if (isPvp) PvpLevelData::Instance()->CreatePvpLevel(PvpLevelData::Instance()->CreateAnOpponent());
    if (status == PLAYING_DAILY_COMBAT || status == PLAYING_DAILY_SURVIVAL) {
      DailyChallengesDataManager::Instance()->ChallengeLevel = MakeChallengeLevel(status);
    }
    LoadBattle();
  }
  void LoadBattle() {
    LoadScene(Const::SCENE_GAME);
    Step();
  }

  /// A campaign level, as the newest one unless the profile is further on.
  void StartStory(int index) {
    Profile().SetHighestLevel(std::max(Profile().HighestLevel(), index));
    Profile().SetLevel(index);
    StartBattle(PLAYER_STATUS::PLAYING_STORY);
  }

  /// A story battle in which nothing happens by itself: two statues, no units, and an enemy that does nothing.
  /// `adjust` may change the level first.
  void StartArena(const std::function<void(Level&)>& adjust = {}) {
    Level& level = *Tables().Level(kArenaIndex);
    level.type = LevelType::kCombat;
    level.ai_type = AIType::DEBUG_LAZY;
    level.time = level.start_miner = 0;
    level.hp_call_reinforcement = 0;
    level.enemyStartUnits.clear();
    level.enemySkin = UnitSkin::NONE;
    if (adjust) adjust(level);
    StartStory(kArenaIndex);
  }

  static UnitBase& Put(UnitType type, bool isEnemy, float x, float z = Field::kMiddleZ,
                       UnitSkin skin = UnitSkin::NONE) {
    // As a booster's troops, they keep the skin that they are given.
    UnitBase& unit = *Battle().Place(type, {.z = z, .isEnemy = isEnemy, .skin = skin, .isBooster = true, .level = 1});
    unit.SetPosition(x, 0, z);
    return unit;
  }
  /// A fighter that stands where it is put, and neither seeks nor answers a fight.
  static UnitBase& PutDummy(UnitType type, bool isEnemy, float x, float z = Field::kMiddleZ) {
    UnitBase& unit = Put(type, isEnemy, x, z);
    unit.state = UnitState::NONE;
    return unit;
  }
  static void Order(bool isEnemy, GlobalOrder order) {
    isEnemy ? EnemyControl::Instance()->SetGlobalOrder(order) : PlayerControl::Instance()->SetGlobalOrder(order, false);
  }
  static UnitManager& Side(bool isEnemy) { return Battle().Side(isEnemy); }

  /// Runs until `condition` holds, and tells whether it came to that in time.
  bool RunUntil(const std::function<bool()>& condition, float realSeconds) {
    for (int frame = 0; frame < realSeconds * Time::kFramesPerSecond && !condition(); ++frame) Step();
    return condition();
  }
};

}  // namespace sf
