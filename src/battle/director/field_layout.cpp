#include "battle/director/field_layout.h"

#include <span>

#include "battle/ai/enemy_control.h"
#include "battle/director/battle_kind.h"
#include "battle/director/game_manager.h"
#include "battle/field/goal.h"
#include "battle/field/gold_pile.h"
#include "battle/field/props.h"
#include "engine/core/random.h"
#include "foundation/game_data.h"

namespace sf {
namespace {

// Places on the player's half; the enemy's are their mirror images. The piles keep clear of the ranks' rows.
constexpr std::array<FieldPoint, 2> kBarricades{{{-19.5f, 3}, {-18.5f, 8}}};
constexpr std::array<FieldPoint, 6> kHomePiles{
    {{-13.6f, 1.4f}, {-13.2f, 8}, {-11, 0.8f}, {-10.2f, 8.2f}, {-8.4f, 1.6f}, {-7.2f, 7.9f}}};
/// The piles of a "Combat" level lie farther out, yet not so far that a miner would draw the opposing defenders.
constexpr std::array<FieldPoint, 5> kMiddlePiles{{{-4.2f, 1.4f}, {-5.4f, 7.9f}, {-7.8f, 1}, {-9, 8}, {-11.4f, 1.5f}}};

constexpr std::array kArcherDepths{3.0f, 5.5f, 8.0f, 6.75f, 4.25f};
constexpr std::array kFewArcherDepths{3.0f, 5.5f, 4.25f};
/// In an endless battle the player's archers stand on the tower.
constexpr float kTowerHeight = 5;

Node& Props(GameManager& battle, bool isEnemy) { return *battle.Side(isEnemy).GetUnitParent(UnitType::OTHER); }

FieldPoint OnHalfOf(bool isEnemy, FieldPoint place) { return {isEnemy ? -place.x : place.x, place.z}; }

/// As many of `places` as the level has piles, drawn at random.
std::vector<FieldPoint> DrawPiles(std::span<const FieldPoint> places, const Level& level) {
  std::vector<FieldPoint> drawn(places.begin(), places.end());
  Random::Shuffle(drawn);
  drawn.resize(std::clamp<int>(level.maxGoldPile, 0, std::ssize(drawn)));
  return drawn;
}

void SpawnGoldPiles(GameManager& battle, bool isEnemy, const std::vector<FieldPoint>& places) {
  for (FieldPoint place : places) {
    battle.goldPiles.push_back(Props(battle, isEnemy).Add<GoldPile>(OnHalfOf(isEnemy, place)));
  }
}

void LayOutGoldPiles(GameManager& battle) {
  const Level& level = battle.level;
  if (level.type == LevelType::kCombat) {
    const std::vector<FieldPoint> shared = DrawPiles(kMiddlePiles, level);
    for (bool isEnemy : {false, true}) SpawnGoldPiles(battle, isEnemy, shared);
    return;
  }
  SpawnGoldPiles(battle, false, DrawPiles(kHomePiles, level));
  if (level.HasEnemyStatue()) SpawnGoldPiles(battle, true, DrawPiles(kHomePiles, level));
}

void SpawnGoal(GameManager& battle, bool isEnemy) {
  Goal* goal = Props(battle, isEnemy).Add<Goal>();
  goal->Spawn({.x = Field::OwnHalf(isEnemy, Field::kStatueX), .z = Field::kMiddleZ, .isEnemy = isEnemy});
  // The statues of players, real or generated, have dressed themselves.
  if (isEnemy && !IsPvpBattle()) goal->SetSkin(IsShowpiece() ? "tuong_main3" : battle.level.enemy_statue);
  if (EnemyControl::Instance()->aiType == AIType::DEBUG_MIMIC) goal->SetSkinLikePlayer();
}

void SpawnBaseArchers(GameManager& battle, bool isEnemy, std::span<const float> depths, float height = 0) {
  for (float z : depths) battle.Place(UnitType::BASE_ARCHER, {.y = height, .z = z, .isEnemy = isEnemy});
}

void PostPlayerArchers(GameManager& battle) {
  if (!IsEndlessBattle()) return SpawnBaseArchers(battle, false, kArcherDepths);
  const std::array depths{3.0f, Random::Range(0.0f, 4.0f), Random::Range(1.0f, 4.0f), Random::Range(2.0f, 4.0f),
                          Random::Range(3.0f, 4.0f)};
  SpawnBaseArchers(battle, false, depths, kTowerHeight);
}

void PostEnemyArchers(GameManager& battle) {
  const bool isBeginner = IsStoryBattle() && PlayerData::Instance()->HighestLevel() < 2;
  if (IsEndlessBattle() || isBeginner) return;
  if (battle.level.id > 2 || IsPvpBattle()) return SpawnBaseArchers(battle, true, kArcherDepths);
  SpawnBaseArchers(battle, true, kFewArcherDepths);
}

}  // namespace

void SetupMap(GameManager& battle) {
  SpawnGoal(battle, false);
  if (battle.level.HasEnemyStatue()) SpawnGoal(battle, true);
  if (battle.level.type == LevelType::kBoss) battle.SpawnBoss();
  PostPlayerArchers(battle);
  PostEnemyArchers(battle);
  LayOutGoldPiles(battle);
  if (IsEndlessBattle()) return;
  for (bool isEnemy : {false, true}) {
    for (FieldPoint place : kBarricades) Props(battle, isEnemy).Add<Barricade>(OnHalfOf(isEnemy, place));
  }
}

}  // namespace sf
