#pragma once

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace sf {

/// A test with a fresh engine, an empty scene and a store in memory.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { Log::SetLevel(Log::Level::Warning); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step();
  }
  void RunFor(float realSeconds) { Step(static_cast<int>(std::lround(realSeconds * Time::kFramesPerSecond))); }

  Engine engine;
};

}  // namespace sf
