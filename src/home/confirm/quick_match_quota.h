#pragma once

/// How many quick matches the player may still start today.
namespace sf::QuickMatchQuota {

void ResetOnNewDay();
/// Uses one up; false if none is left.
bool Spend();

}  // namespace sf::QuickMatchQuota
