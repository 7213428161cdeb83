#pragma once

#include "battle/director/unit_manager.h"
#include "battle/unit/unit_template.h"
#include "engine/core/engine.h"
#include "foundation/levels/level.h"

namespace sf {

class GoldPile;

/// The director of a battle: it chooses the level, has the field laid out, runs the clock, brings every unit onto the
/// field and declares the result.
class GameManager : public Singleton<GameManager> {
 public:
  static constexpr int kNoClock = -1;

  GameManager();

  /// Chosen when the battle is prepared, which an advert may put off for a while after the scene's start.
  Level level;
  GameResult gameResult = GameResult::NONE;
  /// True from the preparation on, except in a pause or a tutorial's freeze. Never true again after the result.
  bool isPlaying = false;
  // In seconds.
  int remainTime = kNoClock;
  int peaceTime = 0;
  int playingTime = 0;

  UnitManager* const playerUnit;
  UnitManager* const enemyUnit;
  UnitManager& Side(bool isEnemy) const { return isEnemy ? *enemyUnit : *playerUnit; }
  std::vector<GoldPile*> goldPiles;

  const std::string& Level_Type() const { return level.type; }
  bool IsOver() const { return gameResult != GameResult::NONE; }
  /// How often a campaign level has been started while it was the newest; 1 during the first attempt.
  static int Attempts(int levelIndex);
  /// Shows the level's goal.
  void ShowHelp() const;
  /// Hands the battle to the player, once the camera has shown the field.
  void OnSweepEnded() const;

  // --- Pause and speed (battle_clock.cpp)

  void PauseGame();
  void ContinueGame();
  /// The double-speed button's tap. The state is the profile's `x2Speed`.
  void OnClickWacthVideoX2Speed();
  /// Freezes and releases the units for a tutorial, while time runs on.
  void StopUnitAction();
  void StartUnitAction();

  // --- Outcomes (battle_outcome.cpp). The first one stands; later calls do nothing.

  void Win();
  void Lose();
  void Tie();

  // --- Spawning (spawning.cpp). Each gives the new unit, or null for a type that has no kind.

  /// A trained unit, at its side's edge.
  UnitBase* SpawnUnit(UnitType type, bool isEnemy);
  UnitBase* SpawnUnitWithCustomLevel(UnitType type, bool isEnemy, int unitLevel);
  /// At the side's portal, `offset` towards the middle. NONE stands for the side's usual skin.
  UnitBase* SpawnUnitWithCustomPosition(UnitType type, bool isEnemy, float offset, UnitSkin skin, bool isBooster);
  UnitBase* SpawnGoldenUnit(UnitType type, bool isEnemy, bool isBooster);
  UnitBase* SpawnBoss();
  UnitBase* SpawnReinforceUnit(UnitType type, UnitSkin skin);
  UnitBase* SpawnMinion(float x, float z, bool isEnemy, Mage* mage);
  /// What all of the above come down to.
  UnitBase* Place(UnitType type, const SpawnOrder& order);
  void SpawnPortal(bool isEnemy, float offset, float timeScale = 1);
  /// Opens the player's portal somewhere near its place, and lets `count` units through it in real time.
  Task SendThroughPortal(UnitType type, int count, float interval, UnitSkin skin, bool isBooster);

  // --- Help that the HUD offers (instant_offers.cpp)

  UnitType instantTroopsType = UnitType::SWORD;
  int instantTroopsValue = 0;
  /// If the enemy is at least as strong as the player, draws troops to answer it and has them offered.
  void CheckInstantTroops();
  void InstantTroopsActive();
  void InstantHealActive();
  void InstantTimeActive();

 private:
  void Awake() override;
  void Start() override { PlayGame(); }
  void PlayGame();
  Task PreparePlayGame();
  void OnPlayGame();

  void Resume();
  static void ApplySpeed();
  void PostBaseArchers();
  void HandleTimeChange();
  void CountDown();
  void TimeOut();
  bool Decide(GameResult result, float secondsToPopup);
  void ShowResult();

  bool isActiveInstantTime_ = false;
};

/// The director of the running battle.
inline GameManager& Battle() { return *GameManager::Instance(); }

}  // namespace sf
