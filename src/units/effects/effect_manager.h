#pragma once

#include "engine/core/node.h"
#include "engine/render/image.h"
#include "units/status/status_order.h"

namespace sf {

class UnitBase;
class Widget;

/// The auras of boosters, as UnitBase::EnableBoosterVFX takes them.
enum AuraKind { kRageAura, kSpearAura, kGiantAura, kMinerAura };

/// Places the battle's effects. All that is on the field comes from the pools and returns by itself, unless it is
/// handed to the caller; what hangs on a unit returns with the unit at the latest. Points are in the world.
class EffectManager : public Singleton<EffectManager> {
 public:
  static constexpr Color hitColor = Color::Hex(0xffe680);
  static constexpr Color healColor = Color::Hex(0x7df06a);

  /// Where flying coins land. The HUD sets it.
  Handle<Widget> iconGold;

  // --- On a unit

  StatusOrder* SpawnPoisonEffect(UnitBase& unit);
  StatusOrder* SpawnIgniteEffect(UnitBase& unit);
  /// Null for a number that is no AuraKind.
  StatusOrder* SpawnBoosterEffect(UnitBase& unit, int type);
  /// The stars that circle a stunned head.
  Node* EnableIcon(UnitBase& unit);
  void SpawnStunEffect(const Node& unit);
  void SpawnHealEffect(const Node& unit);
  /// Ice over a unit of either side. If it has some already, that lasts `duration` from now.
  void SpawnFreeze(UnitBase& unit, float duration);

  // --- Numbers, above a unit that stands at `post`

  /// Shows nothing for 0.
  void SpawnHitEffect(Vec2 post, float damage, Color tint = hitColor);
  void SpawnPlusGold(Vec2 post, int value);

  // --- On the field

  /// Particles that play once, in front of the armies.
  Particles* SpawnBurst(std::string_view particles, Vec2 post);
  /// One animation of the skeleton "fx/vfx", on the ground behind the armies.
  Node* SpawnVFX(std::string_view animation, Vec2 post, float size = 1);
  void SpawnBloodUnit(Vec2 post);
  void SpawnBloodOnGiant(Vec2 post, float flipSide);
  /// Most of these stains stay for the rest of the battle, so they are for rare deaths only.
  void SpawnBloodOnGround(Vec2 post);
  /// With `isLeave`, one crack in ten stays for the rest of the battle.
  void SpawnCrack(Vec2 post, bool isLeave = false);
  void SpawnRemains(const UnitBase& unit);
  void SpawnGoalExplosion(Vec2 post);
  void SpawnStorm(Vec2 post);
  void SpawnDivinePunishment(Vec2 post, int unitOrder);

  // --- Over the whole view

  /// Washes the scenery in a colour that fades over `seconds`.
  void Flash(Color tint, float seconds);
  /// Weather that passes over the view, wherever that looks.
  void Shower(std::string_view particles);
  /// Names what has just happened, for a moment, in place of the last such call.
  void Announce(Image icon, std::string text);
  /// Five coins fly from a point of the canvas to the gold counter. The last adds `value` to the player's battle gold.
  void SpawnCoinUseInGame(Vec2 canvasPoint, int value);

 private:
  Handle<Widget> announcement_;
};

}  // namespace sf
