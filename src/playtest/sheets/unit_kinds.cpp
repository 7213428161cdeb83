/*
 * Photographs units in a battle arena: each fighting kind at its blow, the mage's magic, miners
 * and guards at home, and the statuses. EnterStage clears the field and aims the camera, Put and
 * PutPartner place units at exact points, and UntilEvent waits for an animation event so that a
 * shot falls on the same moment each run. Partners are made idle and tough so that the pictured
 * unit has a lasting target.
 */
#include "battle/camera/screen_mngr.h"
#include "battle/director/game_manager.h"
#include "battle/field/gold_pile.h"
#include "battle/unit/unit_base.h"
#include "engine/anim/skeleton.h"
#include "playtest/battles.h"
#include "playtest/tour.h"
#include "units/status/statuses.h"

namespace sf::playtest {
namespace {

using enum UnitType;

/// An empty field, with the camera at `x` and the middle cleared of gold.
void EnterStage(Tour& tour, float x) {
  // Starts from a full arena and strips it, so each call also does away with what an earlier
  // picture left behind.
  EnterArena(tour, 5);
  for (bool isEnemy : {false, true}) {
    // Walks over a copy of the list, since killing a unit may take it out of the original during
    // the loop. The statues are spared, as the battle still needs them.
    for (UnitBase* unit : std::vector(Battle().Side(isEnemy).units)) {
      if (unit->type != GOAL) unit->Kill(nullptr);
    }
  }
  // Sets every pile one way or the other: one at -6 is hidden, one at 12 stays. Piles beyond 7 are
  // still there for the miners.
  for (GoldPile* pile : Battle().goldPiles) pile->SetActive(std::abs(pile->X()) > 7);
  ScreenMngr::Instance()->MoveToAPoint(x);
  // Leaves time for the camera to arrive and the fallen to clear.
  tour.Wait(2.1f);
}

// Place takes the depth and the side but not the position along the field, so the unit is moved to
// its exact point right after.
UnitBase& Put(UnitType type, bool isEnemy, FieldPoint place, UnitSkin skin = UnitSkin::NONE) {
  UnitBase& unit = *Battle().Place(type, {.z = place.z, .isEnemy = isEnemy, .skin = skin, .isBooster = true});
  unit.SetPosition(place.x, 0, place.z);
  return unit;
}

/// A sparring partner, who stands still and lasts.
UnitBase& PutPartner(UnitType type, bool isEnemy, FieldPoint place, UnitSkin skin = UnitSkin::NONE) {
  UnitBase& unit = Put(type, isEnemy, place, skin);
  unit.state = UnitState::NONE;
  // The maximum is raised first and its new value copied to the current health: a maximum of 50
  // makes both 5000, and an earlier wound would be gone.
  unit.health = unit.healthMax *= 100;
  return unit;
}

/// Waits for the moment after one of a unit's animation events.
void UntilEvent(Tour& tour, UnitBase& unit, std::string_view event, float secondsAfter) {
  // The connection is made in the name of this local node, so it ends with the function. The
  // callback writes to a local flag and must not outlive it.
  Node listener;
  bool isHeard = false;
  // Once heard, the event stays heard, even if others follow before the wait looks again.
  unit.GetSkeletonAnimation().onEvent.Connect(&listener, [&](const std::string& name) { isHeard |= name == event; });
  tour.Until(
      event, [&] { return isHeard; }, 60);
  tour.Wait(secondsAfter);
}

/// Each fighting kind as its blow lands or its shot flies.
const Sheet kKinds("UnitKinds", [](Tour& tour) {
  // One picture: who strikes, which animation event to wait for, and how long after it to shoot. A
  // kind may appear twice, as the archer does at 0.04 seconds for the release and 0.3 for the
  // arrow in flight.
  struct Moment {
    UnitType type;
    std::string_view name;
    std::string_view event;
    float secondsAfter;
  };
  constexpr Moment kMoments[]{
      {SWORD, "swordman", "VFX_Swordman2", 0.1f},     {SPEAR, "spearman", "VFX_Spearman1", 0.12f},
      {ARCHER, "archer", "EventsATK", 0.04f},         {ARCHER, "archer-arrow", "EventsATK", 0.3f},
      {MAGE, "mage", "EventsATK", 0.2f},
      {GIANT, "giant", "VFX_Giant1", 0.12f},          {GIANT, "rock-smash", "VFX_Giant2", 0.3f},
      {MINION, "minion", "EventsATK", 0.02f},         {BOSS_SWORDMAN, "boss-swordman", "ATK", 0.02f},
      {BOSS_ARCHER, "boss-archer", "EventsATK", 0.2f}};
  for (const Moment& moment : kMoments) {
    EnterStage(tour, 0);
    // The partner is placed before the attacker, so there is a target from the start. The two
    // stand 4.5 + 1.5 = 6 apart at the same depth.
    PutPartner(MAGE, false, {-1.5f, 4});
    UntilEvent(tour, Put(moment.type, true, {4.5f, 4}), moment.event, moment.secondsAfter);
    tour.Shot(moment.name);
  }
});

const Sheet kMagic("UnitKinds-magic", [](Tour& tour) {
  EnterStage(tour, 0);
  // Three targets side by side, at depths 3, 4 and 5, let one burst be seen on more than a single
  // unit.
  for (float z : {3, 4, 5}) PutPartner(SPEAR, true, {2, z});
  UnitBase& mage = Put(MAGE, false, {-4, 4});
  UntilEvent(tour, mage, UnitBase::ACTION_EVENT, 0.65f);
  tour.Shot("burst");
  // The lookup gives null until a minion exists, so the pointer itself serves as the condition.
  tour.Until("a minion", [] { return Battle().playerUnit->FirstOf(MINION); });
  tour.Wait(0.35f);
  tour.Shot("summon");
});

/// Miners at work under the eyes of the statue's archers.
const Sheet kHome("UnitKinds-home", [](Tour& tour) {
  EnterStage(tour, -15);
  // Ten miners set out from one point 1.45 seconds apart, which spreads them along the way between
  // statue and gold over 14.5 seconds.
  for (int i = 0; i < 10; ++i) {
    Put(MINER, false, {-17, 3});
    tour.Wait(1.45f);
  }
  tour.Shot("mining");
  PutPartner(SWORD, true, {-13.5f, 5});
  // An enemy near the statue gives its archers something to shoot at. Taking the front one relies
  // on the statue having at least one.
  UntilEvent(tour, *Battle().playerUnit->baseArchers.front(), UnitBase::ACTION_EVENT, 0.2f);
  tour.Shot("guards");
});

const Sheet kStatuses("UnitKinds-statuses", [](Tour& tour) {
  EnterStage(tour, 0);
  for (const auto& [type, z] : {std::pair{SWORD, 1.0f}, {GIANT, 7.0f}}) {
    // Made anew for each row, so the swordsmen and the giants do not share status objects.
    const std::shared_ptr<StatusInfomation> statuses[]{std::make_shared<STUN>(), std::make_shared<POISON>(),
                                                       std::make_shared<FREEZE>(), std::make_shared<IGNITE>(60),
                                                       std::make_shared<TRANSFORM>()};
    float x = -7.5f;
    for (const auto& status : statuses) {
      const UnitSkin skin = status->type == Status::TRANSFORM ? UnitSkin::RISINGTOMB : UnitSkin::NONE;
      // The step is added before it is used, so the five units stand at -5, -2.5, 0, 2.5 and 5,
      // centred on the camera.
      PutPartner(type, true, {x += 2.5f, z}, skin).Statuses().Set(status);
    }
  }
  tour.Wait(1.3f);
  tour.Shot();
});

}  // namespace
}  // namespace sf::playtest
