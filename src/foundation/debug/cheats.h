#pragma once

/// Short cuts through the game for testing builds.
namespace sf::Cheat {

/// Makes this campaign level, counted from 1, the next new one.
void Level(int level);
/// Marks the first tutorials as done, and hands out plenty of gold and gems.
void SkipTutorials();
void EndlessLevel(int level);
/// Also puts every unit at a low level.
void Gem(int amount);
/// As many shards too. Also puts every unit at the top level.
void Gold(int amount);
/// Makes the daily and the weekly gift take today for a new day.
void NextDay();
void ResetPvpPlaytime();

}  // namespace sf::Cheat
