/*
 * Fires the boosters through their buttons and photographs their effects, first those that help at
 * home, then those that need a fight. Own sets the stock, and Fire taps, waits and names the
 * picture after the booster. Both sheets must tap `BottomBar/switch` before the first Fire, as it
 * brings up the buttons.
 */
#include "battle/camera/screen_mngr.h"
#include "battle/director/game_manager.h"
#include "battle/field/goal.h"
#include "foundation/game_data.h"
#include "playtest/battles.h"
#include "playtest/tour.h"
#include "units/boosters/booster_controler.h"

namespace sf::playtest {
namespace {

using enum PowerupName;

void Own(int amount) {
  for (Powerup& booster : DataManager::Instance()->powerup_data.Powerups) booster.SetAmount(amount);
}

void LookAt(Tour& tour, float x) {
  ScreenMngr::Instance()->MoveToAPoint(x);
  tour.Wait(1);
}

// The wait is chosen for the effect: from 0.25 s for LightingStorm to 3 s for SummonTheElite.
void Fire(Tour& tour, PowerupName booster, float secondsToShot) {
  tour.Tap(BoosterControler::Instance()->ButtonOf(booster));
  tour.Wait(secondsToShot);
  tour.Shot(NameOf(booster));
}

const Sheet kAtHome("Boosters-home", [](Tour& tour) {
  EnterArena(tour, 5);
  Own(0);
  tour.Tap("BottomBar/switch");
  tour.Step(2);
  tour.Shot("empty");
  Own(3);
  // The bar was opened with nothing in stock, so it has to look at the new amounts before its
  // buttons are tapped.
  BoosterControler::Instance()->CheckDataAndSetUp();
  for (int i = 0; i < 4; ++i) Battle().SpawnUnit(UnitType::MINER, false);
  tour.Wait(20);
  LookAt(tour, -14);
  for (PowerupName booster : {MinerGoldRush, StatueDefense, RainingGold}) Fire(tour, booster, 0.9f);
  LookAt(tour, -17);
  for (PowerupName booster : {GoldenSwordman, GoldenArcher, GoldenSpearman, TrainingHaste}) Fire(tour, booster, 0.4f);
  for (PowerupName booster : {GoldenMage, GoldenGiant}) Fire(tour, booster, 1.3f);
  Fire(tour, SummonTheElite, 3);
});

const Sheet kAtTheFront("Boosters-front", [](Tour& tour) {
  EnterArena(tour, 5);
  Own(12);
  tour.Tap("BottomBar/switch");
  FillRanks(false, 20);
  FillRanks(true, 20);
  LookAt(tour, 0);
  for (PowerupName booster : {SwordmanRage, SpearmanMadness, MageOverpowered, GiantStrength}) Fire(tour, booster, 0.4f);
  Fire(tour, ArcherRain, 1.1f);
  for (PowerupName booster : {MinorHeal, HealAll}) Fire(tour, booster, 0.4f);
  // The fight and the boosters so far have thinned the enemy, and the last three boosters need
  // targets.
  FillRanks(true, 20);
  tour.Wait(1);
  Fire(tour, FreezeTime, 0.8f);
  tour.Wait(1.5f);
  Fire(tour, LightingStorm, 0.25f);
  tour.Wait(1.5f);
  Fire(tour, DivinePunishment, 0.6f);
  tour.Wait(4);
  tour.Shot("aftermath");
});

}  // namespace
}  // namespace sf::playtest
