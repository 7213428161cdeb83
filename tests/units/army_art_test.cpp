/*
 * Holds the skeletons against what the units ask of them, so that a missing skin, animation or
 * event shows here and not in a battle. One test dresses figures and then reads the names that
 * could not be found, one compares the events in the loaded data with a table, and one puts units
 * of nine kinds in the arena and looks up the animations that they name themselves.
 */
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "support/battle_test.h"
#include "support/engine_test.h"
#include "units/skins/skin_mix.h"

namespace sf {
namespace {

using ArmyArtTest = EngineTest;
using Names = std::vector<std::string>;

TEST_F(ArmyArtTest, EveryUnitCanWearEverySet) {
  using enum UnitType;
  for (const UnitSkin set : AllOf<UnitSkin>()) {
    Skeleton* figure = Scene().Add<Skeleton>(SkeletonOf(set));
    for (const UnitType type : {BASE_ARCHER, MINER, SWORD, ARCHER, SPEAR, MAGE, GIANT, MINION, BOSS_ARCHER}) {
      figure->SetSkins(SkinMixOf(set, type));
    }
    // This mix comes from the NONE set whichever skeleton is being dressed, so every skeleton must
    // hold it, and the zombie skins below as well.
    figure->SetSkins(SkinMixOf(UnitSkin::NONE, BOSS_SWORDMAN));
    figure->SetSkins({"skin_basevfxG", "skin_basevfxB", "skin_basevfxR", "Skins/RISINGTOMB/skin_baseUnitZombie2"});
    EXPECT_TRUE(figure->HasBone("head") && figure->HasBone("body"));
  }
  // The loop checks no skin by itself. This one comparison stands for all the figures, and a
  // failure prints the names that are missing.
  EXPECT_EQ(MissingThings(), std::set<std::string>());
}

// Damage is dealt on these events, so one that is lost or doubled changes the balance of every battle.
TEST_F(ArmyArtTest, EveryAnimationIsThereAndRaisesItsEvents) {
  const std::string hit = "EventsATK";
  // Each row pairs animations with the events that every one of them must raise, in this order. An
  // empty second list demands that no event is raised; it does not mean that the row goes
  // unchecked.
  std::vector<std::pair<Names, Names>> eventsOf{
      {{"Miner/mine", "Archer/atk", "Spearman/bash", "Mage/atk", "Mage/cast", "Minion/atk1", "Minion/atk2",
        "Minion/charge"},
       {hit}},
      {{"Swordman/charge"}, {"VFX_Swordman1", hit}},
      {{"Giant/smash"}, {"VFX_Giant1", hit}},
      {{"Giant/rock_smash"}, {"VFX_Giant2", hit}},
      {{"Boss/atk1", "Boss/atk2"}, {"ATK"}},
      {{"ATK1"}, {"ATK", "SkillATK"}},
      {{"Zombie/atk1", "Zombie/atk2"}, {"zombie_in", hit, "zombie_out"}},
      {{"Chung/idle", "Archer/Archer_idle", "idle", "Chung/Win", "Chung/cheer1", "Chung/cheer2", "Chung/lose",
        "Chung/dead1", "Chung/dead2", "Chung/divine", "Chung/knockback", "Chung/knockback_dead", "Chung/recover",
        "Miner/Miner_walk2", "Minion/rise", "Boss/walk", "Zombie/walk", "Zombie/walk1", "Zombie/walk2"},
       {}}};
  for (const std::string kind : {"Miner", "Swordman", "Archer", "Spearman", "Mage", "Giant", "Minion"}) {
    eventsOf.push_back({{kind + "/walk", kind + "/defend_walk", kind + "/idle", kind + "/defend_idle"}, {}});
  }
  for (const std::string kind : {"Swordman", "Spearman"}) {
    // Swordman with '2' gives the animation Swordman/atk2, which must raise VFX_Swordman2 and then
    // the hit. The numbers are characters so that they can be appended to the names.
    for (const char number : {'1', '2', '3'})
      eventsOf.push_back({{kind + "/atk" + number}, {"VFX_" + kind + number, hit}});
  }

  for (const UnitSkin set : {UnitSkin::NONE, UnitSkin::LOSTTRIBE, UnitSkin::GOLDENARMY}) {
    const SkeletonData data = SkeletonData::Load(std::string(SkeletonOf(set)));
    for (const auto& [animations, expected] : eventsOf) {
      for (const std::string& name : animations) {
        // Has to stop the test here, as at() below throws for a name that is not there.
        ASSERT_TRUE(data.animations.contains(name)) << name;
        Names raised;
        // Names are gathered in the order of the data, so a swapped pair fails just as a lost or
        // doubled event does.
        for (const SkeletonData::Event& event : data.animations.at(name).events) raised.push_back(event.name);
        EXPECT_EQ(raised, expected) << name;
      }
    }
  }
}

// What the kinds themselves ask for, in every set and on both sides, rather than a list kept beside them.
using KindArtTest = BattleTest;

TEST_F(KindArtTest, EveryAnimationThatAKindPlaysIsInEveryFigureThatItWears) {
  using enum UnitType;
  StartArena();
  for (const UnitSkin set : AllOf<UnitSkin>()) {
    for (const UnitType type : {MINER, SWORD, ARCHER, SPEAR, MAGE, GIANT, MINION, BOSS_ARCHER, BOSS_SWORDMAN}) {
      for (const bool isEnemy : {kPlayer, kEnemy}) {
        const UnitBase& unit = Put(type, isEnemy, Field::OwnHalf(isEnemy, 10), Field::kMiddleZ, set);
        const UnitAnimations& played = unit.animations;
        // The names are gathered field by field, so an animation field added to UnitAnimations is
        // checked only once it is listed here too.
        Names names{played.standing, played.knockBack, played.knockBackDead, played.recovery, played.lose,
                    played.divinePunishment};
        for (const Names* list : {&played.action, &played.walk, &played.defendWalk, &played.defendIdle, &played.idle,
                                  &played.dead, &played.cheer}) {
          names.insert(names.end(), list->begin(), list->end());
        }
        // An empty list would pass the loop below without a single check, so these two must hold
        // something.
        EXPECT_FALSE(played.action.empty() || played.walk.empty()) << NameOf(type);
        for (const std::string& name : names) {
          EXPECT_TRUE(unit.GetSkeletonAnimation().HasAnimation(name)) << NameOf(type) << NameOf(set) << name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace sf
