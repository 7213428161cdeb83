#pragma once

#include "foundation/types/unit_types.h"

namespace sf {

class SkinStatueBase;
struct SkinProperty;

/// The guided visit to the skins screen gives this skin to this unit.
inline constexpr UnitType kTutorialSkinUnit = UnitType::ARCHER;
inline constexpr UnitSkin kTutorialSkin = UnitSkin::GOLD;
/// Owning the gift is all that marks the guided visit as done.
bool NeedsSkinTutorial();

bool OwnsSkin(UnitType unit, UnitSkin skin);
/// Gives a skin to one unit type, and puts it on.
void GrantSkin(UnitType unit, UnitSkin skin);

/// Takes the price, unless the player is short of it.
bool PayForSkin(const SkinProperty& row);
/// The text key of what the player lacks to buy a statue skin; null if nothing.
const char* StatueSkinShortfall(const SkinStatueBase& skin);

/// How many adverts unlock a skin that costs so many gems.
int GetVideoRewardTotalCount(int price);
int AdvertsWatchedFor(UnitType unit, UnitSkin skin);
/// Counts a watched advert. The one that completes the series grants the skin.
void CountAdvertFor(UnitType unit, const SkinProperty& row);

}  // namespace sf
