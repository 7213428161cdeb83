#pragma once

#include "units/skins/skin_mix.h"
#include "units/skins/skin_system.h"

namespace sf {

/// All that a unit needs in order to wear a skin set: its skeleton, its mix of skins and its ability.
struct SkeletonSkinDatabase {
  SkeletonSkinDatabase(UnitBase* owner, UnitSkin skinSet)
      : set(skinSet), dataAsset(SkeletonOf(skinSet)), skinbase(MakeSkinAbility(skinSet, owner)) {}

  const std::vector<std::string>& GetSkinmix(UnitType type) const { return WornSkinMixOf(set, type); }

  UnitSkin set;
  std::string_view dataAsset;
  std::unique_ptr<SkinSystemBase> skinbase;
};

}  // namespace sf
