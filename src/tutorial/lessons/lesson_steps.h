#pragma once

#include "tutorial/overlay/new_tutorial_manager.h"

/// What the battle lessons share. Their waits are on game time: they stand still while the battle is paused.
namespace sf::lesson {

/// From a step's board to its hand.
inline constexpr float kHandAfterBoard = 0.6f;
/// From the player's answer to the board's going.
inline constexpr float kHideAfterAnswer = 0.25f;

inline NewTutorialManager& Overlay() { return *NewTutorialManager::Instance(); }

}  // namespace sf::lesson
