#include "playtest/battles.h"

#include "battle/ai/enemy_control.h"
#include "battle/camera/screen_mngr.h"
#include "battle/commanders/player_control.h"
#include "battle/director/game_manager.h"
#include "battle/pvp/pvp_level_data.h"
#include "engine/core/random.h"
#include "foundation/game_data.h"
#include "foundation/levels/generated_levels.h"
#include "foundation/storage/keys.h"

namespace sf::playtest {
namespace {

/// Lets the loading screen finish first, so that it does not send the player elsewhere in the middle of the battle.
void Launch(Driver& driver) {
  if (driver.IsStarted()) return;
  driver.Start();
  driver.WaitFor([] { return SceneName() != Const::SCENE_LOADING; }, 20);
}

}  // namespace

void RequestBattle(PLAYER_STATUS status, int levelIndex) {
  using enum PLAYER_STATUS;
  PlayerData& profile = *PlayerData::Instance();
  profile.SetHighestLevel(std::max(profile.HighestLevel(), levelIndex));
  profile.SetLevel(levelIndex);
  AppConfig::Instance()->SetSpamAds(false);

  const bool isPvp = status == PLAYING_PVP || status == PLAYING_CONQUER || status == PLAYING_TOURNAMENT;
  GlobalSetting::Instance()->SetStatus(status);
  GlobalSetting::Instance()->SetMode(isPvp ? PLAY_MODE::PVP : PLAY_MODE::PVE);
  if (isPvp) PvpLevelData::Instance()->CreatePvpLevel(PvpLevelData::Instance()->CreateAnOpponent());
  if (status == PLAYING_DAILY_COMBAT || status == PLAYING_DAILY_SURVIVAL) {
    DailyChallengesDataManager::Instance()->ChallengeLevel = MakeChallengeLevel(status);
  }
  // The endless road goes on from the profile's floor, as the hub's button does.
  DailyChallengesDataManager& challenges = *DailyChallengesDataManager::Instance();
  if (status == PLAYING_ENDLESS && !challenges.listEndlessLevel.empty()) {
    const int floor =
        std::clamp(profile.HighestEndlessLevel(), 0, static_cast<int>(challenges.listEndlessLevel.size()) - 1);
    challenges.ChallengeLevel = challenges.listEndlessLevel[floor];
  }
  LoadScene(Const::SCENE_GAME);
}

void EnterBattle(Driver& driver, PLAYER_STATUS status, int levelIndex) {
  Launch(driver);
  RequestBattle(status, levelIndex);
  driver.Step();
}

void FinishOpening(Driver& driver) {
  driver.Until("the battle's start", [] { return Battle().isPlaying; });
  driver.Until("the opening sweep's end", [&] {
    // A first wave may be announced in the middle of it.
    if (!Battle().isPlaying) driver.TryTap("ReinforcementMessage/ok");
    return !ScreenMngr::Instance()->IsSweeping();
  });
  if (!IsClassActive("LevelMessage")) return;
  driver.Tap("LevelMessage/ok");
  // It goes, and the first offer slides in.
  driver.Wait(0.6f);
}

void EnterArena(Driver& driver, int levelIndex) {
  Launch(driver);
  Level& level = *DataManager::Instance()->Level(levelIndex);
  level.ai_type = AIType::DEBUG_LAZY;
  level.hp_call_reinforcement = 0;
  EnterBattle(driver, PLAYER_STATUS::PLAYING_STORY, levelIndex);
  FinishOpening(driver);
}

int FillRanks(bool isEnemy, int size, UnitSkin skin) {
  using enum UnitType;
  constexpr std::array kMix{SWORD, ARCHER, SPEAR, SWORD, MAGE, ARCHER, SPEAR, SWORD, GIANT, SWORD, ARCHER, SPEAR};
  const std::vector<UnitBase*>& ranks = Battle().Side(isEnemy).formation.Units();
  const size_t first = ranks.empty() ? 0 : Random::Range(0, static_cast<int>(kMix.size()));
  int placed = 0;
  for (size_t i = first; std::ssize(ranks) < size; ++i, ++placed) {
    Battle().Place(kMix[i % kMix.size()], {.x = Field::OwnHalf(isEnemy, Random::Range(5.0f, 11.0f)),
                                           .z = Random::Range(Field::MIN_Z, Field::MAX_Z),
                                           .isEnemy = isEnemy,
                                           .skin = skin,
                                           .isBooster = true,
                                           .level = 1});
  }
  if (Battle().Side(isEnemy).commander->globalOrder != GlobalOrder::ATTACK) {
    isEnemy ? EnemyControl::Instance()->SetGlobalOrder(GlobalOrder::ATTACK)
            : PlayerControl::Instance()->SetGlobalOrderAttack(false);
  }
  return placed;
}

}  // namespace sf::playtest
