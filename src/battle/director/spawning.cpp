// The ways in which the director brings units onto the field.

#include "battle/ai/enemy_control.h"
#include "battle/director/battle_kind.h"
#include "battle/director/game_manager.h"
#include "battle/field/props.h"
#include "battle/unit/hp_bar.h"
#include "battle/unit/unit_base.h"
#include "engine/core/random.h"
#include "foundation/game_data.h"
#include "units/unit_kinds.h"

namespace sf {
namespace {

/// A boss waits this far beyond the edge, so that not even its club shows before it walks in.
constexpr float kBossMargin = 4;
// Real seconds between the portal's appearance and the first unit through it.
constexpr float kPortalOpeningSeconds = 0.5f;

// Having exactly `count` units of `type` under the player's node earns the achievement.
struct TrainingFeat {
  UnitType type;
  size_t count;
  TypeMisson achievement;
};
constexpr TrainingFeat kTrainingFeats[]{{UnitType::MINER, 10, TypeMisson::AchievementTrainMinners},
                                        {UnitType::SPEAR, 15, TypeMisson::AchievementTrainSpearmen},
                                        {UnitType::ARCHER, 30, TypeMisson::AchievementTrainArchers}};

// The showpiece overrides the level's own skin. Otherwise the player's units get NONE.
UnitSkin DefaultSkin(const Level& level, bool isEnemy) {
  if (IsShowpiece()) return isEnemy ? UnitSkin::DRAGON : UnitSkin::GOLD;
  return isEnemy ? level.GetEnemySkin() : UnitSkin::NONE;
}

// In an endless battle the wanted skin is ignored for types up to GIANT: the player's are gold,
// and the enemy's come from the level's list. In all other cases the wanted skin counts, and NONE
// falls back to the default.
UnitSkin PortalSkin(const Level& level, UnitType type, bool isEnemy, UnitSkin wanted) {
  if (!IsEndlessBattle() || type > UnitType::GIANT) {
    return wanted == UnitSkin::NONE ? DefaultSkin(level, isEnemy) : wanted;
  }
  if (!isEnemy) return UnitSkin::GOLD;
  // The list starts with SWORD at index 0. A type before SWORD gives a negative index, and a short
  // list may end too early; both fall back to the default skin.
  const int index = ToInt(type) - ToInt(UnitType::SWORD);
  const bool isListed = index >= 0 && index < std::ssize(level.listUnitSkins);
  return isListed ? level.listUnitSkins[index] : DefaultSkin(level, isEnemy);
}

// The offset shortens the distance from the middle: 3.1 puts the player's portal at x = -18.4 and
// the enemy's at 18.4.
float PortalX(bool isEnemy, float offset) { return Field::OwnHalf(isEnemy, Field::kPortalX - offset); }

// The margin pushes outwards on either side, so the boss's 4 gives x = 44. The depth is drawn anew
// for each order.
SpawnOrder AtEdge(bool isEnemy, UnitSkin skin, float margin = 0) {
  return {.x = Field::OwnHalf(isEnemy, Field::MAX_X + margin),
          .z = Random::Range(Field::MIN_Z, Field::MAX_Z),
          .isEnemy = isEnemy,
          .skin = skin};
}

/// Runs before one of the player's spawns. Corpses that have not been cleared yet count too.
void CheckAchivement(const UnitManager& player) {
  // The unit about to spawn is not counted yet. The tenth miner therefore earns the feat at the
  // next checked spawn, of whatever type, if the node then holds exactly ten.
  for (const TrainingFeat& feat : kTrainingFeats) {
    if (player.GetUnitParent(feat.type)->OwnedChildren().size() == feat.count) {
      Achievement::Instance()->SetAchivement(feat.achievement);
    }
  }
}

/// An opposing player answers a giant with a line-up that has giants.
void AnswerGiant(const Level& level, UnitType type) {
  if (type == UnitType::GIANT && level.type == LevelType::kPvp) EnemyControl::Instance()->RandomTactic(type);
}

// The order carries the flags into Spawn, while size, bar, reach and speed are changed afterwards
// and build on what the unit has by then. The result of Place is used unchecked, which relies on
// GIANT having a kind.
UnitBase* SpawnBossGiant(GameManager& battle, UnitSkin skin, float size, float reach) {
  SpawnOrder order = AtEdge(true, skin, kBossMargin);
  order.isReinforce = order.isBoss = true;
  UnitBase* boss = battle.Place(UnitType::GIANT, order);
  boss->SetScale(size);
  boss->HealthBar().scale = {3, 2};
  boss->attackRange *= reach;
  boss->baseWalkSpeed *= 2.5f;
  return boss;
}

}  // namespace

// The unit is taken for the node of its own side and type, the same node that GetUnitParent gives
// to those who count units. For a type without a kind nothing is spawned and the null is passed
// on.
UnitBase* GameManager::Place(UnitType type, const SpawnOrder& order) {
  UnitBase* unit = TakeUnit(type, Side(order.isEnemy).GetUnitParent(type));
  if (unit) unit->Spawn(order);
  return unit;
}

UnitBase* GameManager::SpawnUnit(UnitType type, bool isEnemy) {
  if (!isEnemy) CheckAchivement(*playerUnit);
  // In an endless battle the player's units start half a unit farther out, at x = -40.5.
  UnitBase* unit = Place(type, AtEdge(isEnemy, DefaultSkin(level, isEnemy), !isEnemy && IsEndlessBattle() ? 0.5f : 0));
  if (isEnemy) AnswerGiant(level, type);
  return unit;
}

UnitBase* GameManager::SpawnUnitWithCustomLevel(UnitType type, bool isEnemy, int unitLevel) {
  if (!isEnemy) CheckAchivement(*playerUnit);
  SpawnOrder order = AtEdge(isEnemy, DefaultSkin(level, isEnemy));
  order.level = unitLevel;
  UnitBase* unit = Place(type, order);
  if (!isEnemy) AnswerGiant(level, type);
  return unit;
}

UnitBase* GameManager::SpawnUnitWithCustomPosition(UnitType type, bool isEnemy, float offset, UnitSkin skin,
                                                   bool isBooster) {
  // Only spawns without a wanted skin are checked for feats, so the golden troops of an instant
  // offer never set off the check.
  if (!isEnemy && skin == UnitSkin::NONE) CheckAchivement(*playerUnit);
  // The depth varies by 0.7 around the middle, from 4.3 to 5.7, so that units sharing a portal do
  // not walk in one line.
  UnitBase* unit = Place(type, {.x = PortalX(isEnemy, offset),
                                .z = Field::kMiddleZ + Random::Range(-0.7f, 0.7f),
                                .isEnemy = isEnemy,
                                .skin = PortalSkin(level, type, isEnemy, skin),
                                .isBooster = isBooster});
  if (!isEnemy) AnswerGiant(level, type);
  return unit;
}

// Goes straight to Place: no feat is checked, and the skin stays gold whatever the level or battle
// says.
UnitBase* GameManager::SpawnGoldenUnit(UnitType type, bool isEnemy, bool isBooster) {
  SpawnOrder order = AtEdge(isEnemy, UnitSkin::GOLD);
  order.isBooster = isBooster;
  return Place(type, order);
}

UnitBase* GameManager::SpawnBoss() { return SpawnBossGiant(*this, UnitSkin::DRAGON, 0.8f, 1.5f); }

UnitBase* GameManager::SpawnReinforceUnit(UnitType type, UnitSkin skin) {
  // The order of these tests matters. Anything but DRAGON first becomes the level's enemy skin, so
  // a request for GOLD is not kept; then a BOSS_SWORDMAN outside the showpiece loses even that. A
  // giant in the showpiece leaves by the boss's path, larger and with double reach.
  if (skin != UnitSkin::DRAGON) skin = level.GetEnemySkin();
  if (type == UnitType::BOSS_SWORDMAN && !IsShowpiece()) skin = UnitSkin::NONE;
  if (type == UnitType::GIANT && IsShowpiece()) return SpawnBossGiant(*this, skin, 1.1f, 2);
  SpawnOrder order = AtEdge(true, skin);
  order.isReinforce = true;
  return Place(type, order);
}

UnitBase* GameManager::SpawnMinion(float x, float z, bool isEnemy, Mage* mage) {
  return Place(UnitType::MINION, {.x = x, .z = z, .isEnemy = isEnemy, .mage = mage});
}

// Uses the same PortalX as SpawnUnitWithCustomPosition, so equal offsets bring portal and units to
// the same x.
void GameManager::SpawnPortal(bool isEnemy, float offset, float timeScale) {
  Add<Portal>(isEnemy, PortalX(isEnemy, offset), timeScale);
}

Task GameManager::SendThroughPortal(UnitType type, int count, float interval, UnitSkin skin, bool isBooster) {
  // Drawn once for the whole group, because the portal and all its units must share it. The x lies
  // between -21.5 and -18.4.
  const float offset = Random::Range(0.0f, Field::kPortalSpread);
  SpawnPortal(false, offset);
  co_await RealSeconds(kPortalOpeningSeconds);
  // A count of zero opens the portal and sends nobody. The wait also follows the last unit, so
  // fifteen at 0.222 seconds take the full 3.33.
  for (int sent = 0; sent < count; ++sent) {
    SpawnUnitWithCustomPosition(type, false, offset, skin, isBooster);
    co_await RealSeconds(interval);
  }
}

}  // namespace sf
