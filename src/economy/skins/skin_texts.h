#pragma once

#include <string>

#include "foundation/types/unit_types.h"

// The rich texts of the skins screen, in the current language.
namespace sf {

class SkinStatueBase;
struct SkinProperty;

/// The name of a unit in a skin.
std::string SkinTitle(UnitType unit, UnitSkin skin);
std::string SkinPriceText(const SkinProperty& row);
/// Gold above shards.
std::string StatuePriceText(const SkinStatueBase& skin);

/// A line each for health, attack and price. An owned skin is the one being worn, and shows its share in brackets; for
/// any other, an arrow points at what the stat would become in that skin.
std::string GetInfo(UnitType unit, UnitSkin skin, bool owned);
/// A line each for the minion's health and attack.
std::string GetMinionInfo();
/// A line each for the statue's health, its archers' attack and its income.
std::string GetStatueStat();

}  // namespace sf
