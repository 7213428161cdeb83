/*
 * Works out which skeleton and which skins dress a unit, and prepares those pictures before a
 * battle needs them. SkeletonOf and SkinMixOf derive everything from the set and the type;
 * WornSkinMixOf keeps their results for units, while WarmUpArmies asks for fresh ones.
 */
#include "units/skins/skin_mix.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "battle/unit/unit_template.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/render/asset_cache.h"
#include "engine/render/warm_up.h"
#include "foundation/army/unit_upgrade.h"

namespace sf {
namespace {

/// How large most soldiers are drawn. The few that are drawn larger are warmed up coarser, which is enough for a picture
/// to stand in until the exact one has been sharpened.
const float kSoldierScale = UnitTemplate{}.displayScale;
// Only these types are warmed up; a type left out still gets its skins, but without the
// preparation.
constexpr std::array kFighters{UnitType::MINER, UnitType::SWORD, UnitType::ARCHER,
                               UnitType::SPEAR, UnitType::MAGE,  UnitType::GIANT};

/// What blows, missiles and the fallen show, besides the effects' own folder.
constexpr std::array kFieldPictures{"field/arrow", "field/missile", "field/trail",
                                    "field/corpse_0", "field/corpse_1", "field/corpse_2"};

std::string SkinName(UnitSkin set, std::string_view part) { return fmt::format("Skins/{}/{}", NameOf(set), part); }

/// The mixes that units have worn in this launch.
struct WornMixes {
  std::map<std::pair<UnitSkin, UnitType>, std::vector<std::string>> known;
};

}  // namespace

// The ranges rest on the order of the UnitSkin enumeration. A set inserted between two bounds
// joins that skeleton, and one outside both ranges gets units_0.
std::string_view SkeletonOf(UnitSkin set) {
  if (set >= UnitSkin::LOSTTRIBE && set <= UnitSkin::JADEKINGDOM) return "army/units_1";
  if (set >= UnitSkin::GOLDENARMY && set <= UnitSkin::CURSEDPIRATES) return "army/units_2";
  return "army/units_0";
}

void ReadArmiesAhead() {
  // One set stands for each skeleton: NONE gives units_0, LOSTTRIBE units_1 and GOLDENARMY
  // units_2.
  for (const UnitSkin set : {UnitSkin::NONE, UnitSkin::LOSTTRIBE, UnitSkin::GOLDENARMY}) {
    Service<AssetCache<SkeletonData>>().ReadAhead(SkeletonOf(set));
  }
}

std::vector<std::string> SkinMixOf(UnitSkin set, UnitType type) {
  std::vector<std::string> mix{"skin_base", "sd1"};
  // A base archer looks the same in every set, so the set is ignored here.
  if (type == UnitType::BASE_ARCHER) {
    mix.insert(mix.end(), {"Archer/Archer_Statue_0", "Skins/NONE/ARCHER"});
    return mix;
  }
  mix.push_back(SkinName(set, NameOf(type)));
  // This too depends on the enumeration's order: sets after GOLD bring a CUOC skin of their own,
  // the others share one.
  if (type == UnitType::MINER) mix.push_back(set > UnitSkin::GOLD ? SkinName(set, "CUOC") : "Miner/cuochim");
  if (type == UnitType::GIANT) mix.emplace_back("skin_baseGiant");
  return mix;
}

const std::vector<std::string>& WornSkinMixOf(UnitSkin set, UnitType type) {
  auto& known = Service<WornMixes>().known;
  const auto found = known.find({set, type});
  // A map never moves its elements, so the returned reference stays good when later mixes are
  // added.
  return found != known.end() ? found->second : known.emplace(std::pair(set, type), SkinMixOf(set, type)).first->second;
}

void WarmUpArmies(UnitSkin enemySet, float screenPixelsPerUnit) {
  for (const UnitType type : kFighters) {
    // The std::set drops repeats: if the enemy wears NONE and the player has nothing else
    // equipped, the type is warmed up once, not three times.
    for (const UnitSkin set : std::set{UnitSkin::NONE, enemySet, UnitUpgrade::Instance()->GetEquipSkinOf(type)}) {
      WarmUpSkins(SkeletonOf(set), SkinMixOf(set, type), screenPixelsPerUnit * kSoldierScale);
    }
  }
  const float pixelScale = screenPixelsPerUnit * kSoldierScale / kPixelsPerUnit;
  for (const std::string& effect : ListResources("assets/images/fx", ".svg")) {
    Service<PictureWarmUp>().Add(Image("fx/" + effect), pixelScale);
  }
  for (const char* picture : kFieldPictures) Service<PictureWarmUp>().Add(Image(picture), pixelScale);
}

}  // namespace sf
