#pragma once

#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/platform/temporary_folder.h"
#include "engine/ui/button.h"
#include "foundation/game_data.h"
#include "services/local/local_network.h"
#include "services/local/local_social.h"

namespace sf {

/// A test of the whole game with its services but with empty scenes, on devices that share one services' folder.
class OnlineTest : public ::testing::Test {
 protected:
  OnlineTest() { Log::SetLevel(Log::Level::Error); }

  /// Switches off whichever device is on, and switches this one on. An hour has passed.
  void PowerOn(const std::string& device) {
    engine_.emplace(EngineConfig{folder_.Path() / device, folder_.Path() / "cloud"});
    WallClock::Set(now_ += std::chrono::hours(1));
    Service<Device>().language = "en";
  }

  void Start() {
    StartGame(*engine_);
    for (const char* scene : {Const::SCENE_LOADING, Const::SCENE_GAME}) engine_->AddScene(scene, [](Node&) {});
  }

  /// Runs until the services have answered all that a launch asks.
  void Launch(const std::string& device) {
    PowerOn(device);
    Start();
    RunFor(1);
  }

  void RunFor(float realSeconds) {
    for (int frame = 0; frame < std::lround(realSeconds * Time::kFramesPerSecond); ++frame) engine_->Step();
  }

  /// Presses the button of that name in a sheet, which must be showing.
  template <class Sheet>
  static void Press(std::string_view name) {
    const Sheet* sheet = Persistent().Find<Sheet>();
    ASSERT_TRUE(sheet);
    Button* button = sheet->template Find<Button>(name);
    ASSERT_TRUE(button && button->IsActiveInTree()) << name;
    button->onTap();
  }

  static PlayerData& Profile() { return *PlayerData::Instance(); }

 private:
  TemporaryFolder folder_;
  std::optional<Engine> engine_;
  DateTime now_ = MakeDate(2026, 3, 1);
};

}  // namespace sf
