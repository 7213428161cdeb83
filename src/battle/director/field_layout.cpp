#include "battle/director/field_layout.h"

#include <span>

#include "battle/ai/enemy_control.h"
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
    {{-13.6f, 1.4f}, {-12.8f, 8.4f}, {-11, 0.8f}, {-10, 8.8f}, {-8.4f, 1.6f}, {-7.2f, 8.2f}}};
/// The piles of a "Combat" level reach out to the middle, where they have to be fought for.
constexpr std::array<FieldPoint, 5> kMiddlePiles{
    {{-0.1f, 6.5f}, {-4.4f, 1.4f}, {-6.2f, 8.4f}, {-8.4f, 1}, {-10.6f, 8.6f}}};
constexpr float kCentrePileX = -0.1f;

constexpr std::array kArcherDepths{3.0f, 5.5f, 8.0f, 6.75f, 4.25f};
constexpr std::array kFewArcherDepths{3.0f, 5.5f, 4.25f};
/// In an endless battle the player's archers stand on the tower.
constexpr float kTowerHeight = 5;

bool IsEndless() { return GlobalSetting::Instance()->CheckStatus(PLAYER_STATUS::PLAYING_ENDLESS); }
bool IsMode(PLAY_MODE mode) { return GlobalSetting::Instance()->CheckMode(mode); }

Node& Props(GameManager& battle, bool isEnemy) { return *battle.Side(isEnemy).GetUnitParent(UnitType::OTHER); }

FieldPoint OnHalfOf(bool isEnemy, FieldPoint place) {
  if (!isEnemy) return place;
  // The centre pile's twin would stand on top of it.
  return {-place.x, place.x == kCentrePileX ? place.z - 3 : place.z};
}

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
  if (isEnemy && !IsMode(PLAY_MODE::PVP)) {
    goal->SetSkin(IsMode(PLAY_MODE::SPECIAL_LEVEL) ? "tuong_main3" : battle.level.enemy_statue);
  }
  if (EnemyControl::Instance()->aiType == AIType::DEBUG_MIMIC) goal->SetSkinLikePlayer();
}

void SpawnBaseArchers(GameManager& battle, bool isEnemy, std::span<const float> depths, float height = 0) {
  for (float z : depths) battle.Place(UnitType::BASE_ARCHER, {.y = height, .z = z, .isEnemy = isEnemy});
}

void PostPlayerArchers(GameManager& battle) {
  if (!IsEndless()) return SpawnBaseArchers(battle, false, kArcherDepths);
  const std::array depths{3.0f, Random::Range(0.0f, 4.0f), Random::Range(1.0f, 4.0f), Random::Range(2.0f, 4.0f),
                          Random::Range(3.0f, 4.0f)};
  SpawnBaseArchers(battle, false, depths, kTowerHeight);
}

void PostEnemyArchers(GameManager& battle) {
  const bool isBeginner = GlobalSetting::Instance()->CheckStatus(PLAYER_STATUS::PLAYING_STORY) &&
                          PlayerData::Instance()->HighestLevel() < 2;
  if (IsEndless() || isBeginner) return;
  if (battle.level.id > 2 || IsMode(PLAY_MODE::PVP)) return SpawnBaseArchers(battle, true, kArcherDepths);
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
  if (IsEndless()) return;
  for (bool isEnemy : {false, true}) {
    for (FieldPoint place : kBarricades) Props(battle, isEnemy).Add<Barricade>(OnHalfOf(isEnemy, place));
  }
}

}  // namespace sf
