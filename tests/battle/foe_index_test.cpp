/*
 * Holds the indexed search for the nearest foe against a plain scan of the same units, which
 * serves as the reference. Random armies join, move and fall between searches without a step in
 * between, so the index has to notice changes within a frame. A second test pins down the one case
 * of a unit that moves closer after the index was laid out.
 */
#include "battle/unit/foe_index.h"

#include "engine/core/random.h"
#include "support/battle_test.h"

namespace sf {
namespace {

using enum UnitType;

/// What a look at every unit of the side finds.
FoeIndex::Nearest ScanAll(const ObjectBase& seeker, const std::vector<UnitBase*>& units) {
  FoeIndex::Nearest found;
  // The strict comparison below keeps the first of equally far units, so the index has to settle
  // ties by the order of the list as well.
  for (UnitBase* unit : units) {
    // The statue is reported apart and does not compete with the units for the nearest place.
    if (unit->type == GOAL) {
      if (unit->IsStanding()) found.statue = unit;
    } else if (const float distance = WeightedDistanceSquared(seeker, *unit);
               distance < found.distanceSquared && unit->IsStanding()) {
      found.unit = unit;
      found.distanceSquared = distance;
    }
  }
  return found;
}

class FoeIndexTest : public BattleTest {
 protected:
  FoeIndexTest() { StartArena(); }

  // On a coarse grid, so that many are equally far.
  static FieldPoint GridPoint(RandomSource& random) {
    // The upper bound of Range is exclusive, so x runs from -20 to 20 and z from 2 to 8 in steps
    // of 0.5.
    return {0.5f * static_cast<float>(random.Range(-40, 41)), 0.5f * static_cast<float>(random.Range(4, 17))};
  }
};

TEST_F(FoeIndexTest, FindsWhatALookAtEveryFoeFindsWhileTheyJoinMoveAndFall) {
  // A fixed seed, so that a failing army and search number can be reached again.
  RandomSource random(19);
  UnitBase& seeker = PutDummy(SWORD, kPlayer, 0);
  UnitManager& foes = Side(kEnemy);
  UnitBase& statue = *foes.goal;
  for (int army = 0; army < 30; ++army) {
    // Looping over a copy keeps the iteration valid when a death changes the side's list.
    for (UnitBase* unit : std::vector(foes.units)) {
      if (unit != &statue) unit->Kill(nullptr);
    }
    Step();
    for (int count = random.Range(0, 150); count > 0; --count) {
      const FieldPoint place = GridPoint(random);
      PutDummy(random.Range(0, 2) ? SWORD : SPEAR, kEnemy, place.x, place.z);
    }
    for (int search = 0; search < 80; ++search) {
      // Within the frame, between two searches, the side changes as it does in a fight.
      UnitBase& someone = *foes.units[random.Range(0, static_cast<int>(foes.units.size()))];
      // Range gives 0 to 4: one case each for a death, an arrival and the statue, and two for a
      // move of at most 1 along x.
      switch (random.Range(0, 5)) {
        case 0:
          if (&someone != &statue) someone.Kill(nullptr);
          break;
        case 1: {
          const FieldPoint place = GridPoint(random);
          PutDummy(SPEAR, kEnemy, place.x, place.z);
          break;
        }
        // Health is set directly, without Kill, so that the statue can stand up again in a later
        // search.
        case 2: statue.health = statue.health > 0 ? 0 : statue.healthMax; break;
        default:
          if (&someone == &statue) break;
          someone.SetPosition(someone.X() + 0.5f * static_cast<float>(random.Range(-2, 3)), 0, someone.Z());
      }
      const FieldPoint place = GridPoint(random);
      seeker.SetPosition(place.x, 0, place.z);
      const FoeIndex::Nearest fast = foes.foes.Find(seeker, foes.units);
      const FoeIndex::Nearest plain = ScanAll(seeker, foes.units);
      ASSERT_EQ(fast.unit, plain.unit) << "army " << army << ", search " << search;
      // Exact equality is meant: both ways must arrive at the very same distance.
      ASSERT_EQ(fast.distanceSquared, plain.distanceSquared);
      ASSERT_EQ(fast.statue, plain.statue);
    }
    // The last search may have left the statue down; the next army starts with it standing.
    statue.health = statue.healthMax;
  }
}

TEST_F(FoeIndexTest, FindsAUnitWhereItWasPutSinceTheLayout) {
  UnitBase& seeker = PutDummy(SWORD, kPlayer, 0);
  UnitBase& near = PutDummy(SWORD, kEnemy, 2);
  UnitBase& far = PutDummy(SPEAR, kEnemy, 15);
  UnitManager& foes = Side(kEnemy);
  // The first search lays the index out with far at x 15, which sets up the move below.
  ASSERT_EQ(foes.foes.Find(seeker, foes.units).unit, &near);

  // Sorted where it stood, it would be passed over as farther than the best.
  far.SetPosition(0.5f, 0, Field::kMiddleZ);
  EXPECT_EQ(foes.foes.Find(seeker, foes.units).unit, &far);
}

}  // namespace
}  // namespace sf
