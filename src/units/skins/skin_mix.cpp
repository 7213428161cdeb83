#include "units/skins/skin_mix.h"

#include <fmt/format.h>

namespace sf {
namespace {

std::string SkinName(UnitSkin set, std::string_view part) { return fmt::format("Skins/{}/{}", NameOf(set), part); }

}  // namespace

std::string_view SkeletonOf(UnitSkin set) {
  if (set >= UnitSkin::LOSTTRIBE && set <= UnitSkin::JADEKINGDOM) return "army/units_1";
  if (set >= UnitSkin::GOLDENARMY && set <= UnitSkin::CURSEDPIRATES) return "army/units_2";
  return "army/units_0";
}

std::vector<std::string> SkinMixOf(UnitSkin set, UnitType type) {
  std::vector<std::string> mix{"skin_base", "sd1"};
  if (type == UnitType::BASE_ARCHER) {
    mix.insert(mix.end(), {"Archer/Archer_Statue_0", "Skins/NONE/ARCHER"});
    return mix;
  }
  mix.push_back(SkinName(set, NameOf(type)));
  if (type == UnitType::MINER) mix.push_back(set > UnitSkin::GOLD ? SkinName(set, "CUOC") : "Miner/cuochim");
  if (type == UnitType::GIANT) mix.emplace_back("skin_baseGiant");
  return mix;
}

}  // namespace sf
