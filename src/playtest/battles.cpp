#include "playtest/battles.h"

#include "battle/ai/enemy_control.h"
#include "battle/camera/screen_mngr.h"
#include "battle/commanders/player_control.h"
#include "battle/director/game_manager.h"
#include "battle/pvp/pvp_level_data.h"
#include "engine/core/random.h"
#include "engine/ui/inspect.h"
#include "foundation/game_data.h"
#include "foundation/levels/generated_levels.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/storage/keys.h"

namespace sf::playtest {
namespace {

/// Far longer than the second and a half after which the loading screen leads on.
constexpr float kSecondsOfLoading = 20;
/// How long a screen is watched, with no popup over it, before it counts as settled: the map glides to the next
/// level for a second before it offers it.
constexpr float kSecondsToSettle = 1.5f;
/// An offer's close button slides in after two seconds.
constexpr float kSecondsToClose = 5;

/// Taps the close button of the popup on top until it has gone.
void CloseTopPopup(Driver& driver) {
  const Handle<BasePopup> top = PopupManager::Instance()->Top();
  const std::string name = ui::ClassName(*top);
  bool tapped = false;
  const bool closed = driver.WaitFor(
      [&] {
        // One on its way out is left to go; one whose button does not answer yet is tapped again.
        if (top && top->IsShowed()) tapped = driver.TryTap(name + "/close") || tapped;
        return !top;
      },
      kSecondsToClose);
  if (closed) return;
  Fail("{} stands in the way of the battle, and {}", name,
       tapped ? "a tap on its close button does not close it" : "it has no close button within reach");
}

/// Closes, as a player would, the popups that the present screen opens over itself, and those that they let in.
void ClearTheWay(Driver& driver) {
  constexpr int kQuietFrames = static_cast<int>(kSecondsToSettle * Time::kFramesPerSecond);
  for (int quiet = 0; quiet < kQuietFrames;) {
    if (PopupManager::Instance()->HasPopupShowing()) {
      CloseTopPopup(driver);
      quiet = 0;
    } else {
      driver.Step();
      ++quiet;
    }
  }
}

/// Starts the game if need be, and lets the loading screen lead on, so that it sends the player nowhere in the middle
/// of the battle. Then clears the way to the battle.
void Launch(Driver& driver) {
  if (!driver.IsStarted()) driver.Start();
  driver.Until(
      "the loading screen to lead on", [] { return SceneName() != Const::SCENE_LOADING; }, kSecondsOfLoading);
  ClearTheWay(driver);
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
  RequestBattle(PLAYER_STATUS::PLAYING_STORY, levelIndex);
  driver.Step();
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
