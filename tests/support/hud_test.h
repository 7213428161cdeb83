#pragma once

#include "battle/camera/screen_mngr.h"
#include "battle_ui/hud/game_ui_manager.h"
#include "battle_ui/notices/level_message.h"
#include "engine/ui/inspect.h"
#include "online/sheets/local_sheets.h"
#include "support/battle_test.h"

namespace sf {

/// A test in the battle scene with its HUD, and with the stand-in adverts.
class HudTest : public BattleTest {
 protected:
  HudTest() {
    Persistent().Add<LocalSheets>();
    engine.AddScene(Const::SCENE_GAME, [](Node& root) {
      BuildBattleScene(root);
      AddBattleHud(root);
    });
  }

  static GameUIManager& Hud() { return *GameUIManager::Instance(); }

  /// The topmost widget of that name that a finger can reach; null if there is none.
  static Widget* Reachable(std::string_view name) {
    Widget* found = nullptr;
    for (Widget* widget : ui::ShownWidgets()) {
      if (widget->name == name && ui::TapPoint(*widget)) found = widget;
    }
    return found;
  }
  static bool Reads(std::string_view text) {
    return std::ranges::any_of(ui::ShownWidgets(), [&](Widget* widget) { return ui::TextOf(*widget) == text; });
  }

  /// Taps a button as soon as it is within reach, and lets what follows settle.
  void Tap(std::string_view name, int times = 1) {
    ASSERT_TRUE(RunUntil([&] { return Reachable(name); }, 10)) << name;
    auto& button = dynamic_cast<Button&>(*Reachable(name));
    for (int i = 0; i < times; ++i) button.onTap();
    RunFor(0.7f);
  }

  /// An arena whose level message has been read.
  void OpenArena(const std::function<void(Level&)>& adjust = {}) {
    StartArena(adjust);
    Tap("ok");
  }

  static bool IsRunningAt(float speed) { return Battle().isPlaying && Time::Scale() == speed; }
};

}  // namespace sf
