#pragma once

// Everything that LoadGameData makes, for source files that use several of them.
#include "foundation/army/unit_upgrade.h"
#include "foundation/data_manager.h"
#include "foundation/language/game_language.h"
#include "foundation/levels/daily_challenges_data_manager.h"
#include "foundation/profile/player_data.h"
#include "foundation/rewards/achievement.h"
#include "foundation/settings/app_config.h"
#include "foundation/settings/global_setting.h"
#include "foundation/settings/setting_data.h"
#include "foundation/storage/keys.h"

namespace sf {

/// Reads the tables and the store into the persistent managers, which are then reached as `T::Instance()`.
/// Called again, after a cloud download or a wipe, it replaces them all with fresh ones; connections to the old
/// managers' signals end with them.
void LoadGameData();

}  // namespace sf
