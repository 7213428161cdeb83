/*
 * Reads the player's saved progress to tell which level comes next and which difficulties of a
 * level are passed.
 */
#include "home/map/campaign_progress.h"

#include "battle_ui/results/result_rules.h"
#include "engine/platform/store.h"
#include "foundation/game_data.h"

namespace sf {

int LevelToPlay() {
  const int last = static_cast<int>(DataManager::Instance()->campaign_data.Levels.size()) - 1;
  // The outer max matters for an empty level list: last is then -1, and the result is still 0.
  return std::max(std::min(PlayerData::Instance()->HighestLevel(), last), 0);
}

bool HasPassKey(int index, int difficulty) { return Prefs().HasKey(PassKey(index, difficulty)); }

}  // namespace sf
