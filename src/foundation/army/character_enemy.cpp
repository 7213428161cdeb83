// The stats of enemy units and of an opponent's.

#include "foundation/army/character.h"
#include "foundation/data_manager.h"
#include "foundation/settings/global_setting.h"

namespace sf {
namespace {

using enum TalentEffect;

// Null means either that the mode does not apply or that no opponent is set, and callers treat
// both alike. The pointer leads into DataManager's own optional, so use it at once and do not keep
// it past a change of opponent.
const Player* OpponentIf(bool applies) {
  const std::optional<Player>& opponent = DataManager::Instance()->pvpOpponentData;
  return applies && opponent ? &*opponent : nullptr;
}

const Player* ConquestOpponent() {
  return OpponentIf(GlobalSetting::Instance()->CheckStatus(PLAYER_STATUS::PLAYING_CONQUER));
}

const Player* PvpOpponent() { return OpponentIf(GlobalSetting::Instance()->CheckMode(PLAY_MODE::PVP)); }

}  // namespace

float Character::EnemyDamage(int level, UnitSkin skin) const {
  // `level` and `skin` are ignored from here, because PvpDamage takes both from the opponent.
  if (const Player* opponent = ConquestOpponent()) return PvpDamage(*opponent);
  // An ordinary enemy gets its level and skin but no talents or research: atk 20 at level 5 with a
  // 10% skin gives 30 + 3 = 33.
  return AtLevel(atk, level) + SkinShare(skin, ATK, AtLevel(atk, level));
}

float Character::EnemyHp(int level, UnitSkin skin) const {
  if (const Player* opponent = ConquestOpponent()) return PvpHp(*opponent);
  return AtLevel(heath, level) + SkinShare(skin, HP, AtLevel(heath, level));
}

// Without a PvP opponent this is the row's bare speed, with no share for a skin.
float Character::EnemyMoveSpeed() const { return PvpOpponent() ? PvpMoveSpeed(*PvpOpponent()) : speed; }

float Character::EnemyAtkSpeed() const { return PvpOpponent() ? PvpAtackSpeed(*PvpOpponent()) : speed_atk; }

int Character::EnemyPrice() const { return PvpOpponent() ? PvpPrice(*PvpOpponent()) : price; }

float Character::EnemyReceivedDamage() const { return PvpOpponent() ? PvpReceivedDamage(*PvpOpponent()) : 0; }

float Character::WithOpponentBonuses(const Player& opponent, TalentEffect effect, float base) const {
  // Both percentages are taken of `base`, so they add up: 40 with 10% from talents and 5% from the
  // skin gives 40 + 4 + 2 = 46. Callers scale attack and health by level beforehand.
  return base + base * (opponent.GetUnitValueTalentByUnitType(type, effect) / 100) +
         SkinShare(PvpSkin(opponent), effect, base);
}

float Character::PvpDamage(const Player& opponent) const {
  return WithOpponentBonuses(opponent, ATK, AtLevel(atk, opponent.GetUnitLevel(type)));
}

float Character::PvpHp(const Player& opponent) const {
  return WithOpponentBonuses(opponent, HP, AtLevel(heath, opponent.GetUnitLevel(type)));
}

float Character::PvpMoveSpeed(const Player& opponent) const {
  return WithOpponentBonuses(opponent, MOVEMENTSPEED, speed);
}

float Character::PvpAtackSpeed(const Player& opponent) const {
  return WithOpponentBonuses(opponent, ATKSPEED, speed_atk);
}

int Character::PvpPrice(const Player& opponent) const {
  // Rounded once, after both bonuses are in, unlike the player's Price, which rounds the talent
  // part first.
  return RoundToInt(WithOpponentBonuses(opponent, TRAINCOST, static_cast<float>(price)));
}

float Character::PvpReceivedDamage(const Player& opponent) const {
  // Each part loses its sign separately, so talents of -10 and a skin of -5 give 0.1 + 0.05 =
  // 0.15.
  return std::abs(opponent.GetUnitValueTalentByUnitType(type, DAMAGERECEIVED) / 100) +
         std::abs(SkinShare(PvpSkin(opponent), DAMAGERECEIVED, 1));
}

UnitSkin Character::PvpSkin(const Player& opponent) const { return opponent.GetUnitSkin(type); }

}  // namespace sf
