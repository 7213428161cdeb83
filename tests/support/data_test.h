#pragma once

#include "engine/core/calendar.h"
#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "foundation/hooks.h"
#include "support/engine_test.h"

namespace sf {

/// A test with the shipped tables and a fresh English profile, on the morning of 1 March 2026.
class DataTest : public EngineTest {
 protected:
  DataTest() {
    WallClock::Set(MakeDate(2026, 3, 1, 9));
    Prefs().SetString("SETTING_LANG", "EN");
    Relaunch();
  }

  /// Reads the store anew, as the next launch would.
  void Relaunch() {
    LoadGameData();
    Step();
  }

  static PlayerData& Profile() { return *PlayerData::Instance(); }
  static UnitUpgrade& Army() { return *UnitUpgrade::Instance(); }
  static DataManager& Tables() { return *DataManager::Instance(); }
  static GlobalSetting& State() { return *GlobalSetting::Instance(); }
};

}  // namespace sf
