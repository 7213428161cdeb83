#pragma once

#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/platform/temporary_folder.h"

namespace sf {

/// An X server of its own, which DISPLAY names for as long as this lives.
class VirtualDisplay {
 public:
  VirtualDisplay() : server_(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1280x720x24 -noreset", "r")) {
    int number = 0;
    if (std::fscanf(server_, "%d %d", &process_, &number) != 2) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }
  ~VirtualDisplay() {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    kill(process_, SIGTERM);
    pclose(server_);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

 private:
  std::FILE* server_;
  pid_t process_ = 0;
};

/// All that a game in a real window needs in a test: a display of its own, a silent sound card, and a fresh folder
/// for the user's data.
class WindowSandbox {
 public:
  WindowSandbox() {
    setenv("XDG_DATA_HOME", userData_.Path().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  ~WindowSandbox() {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("XDG_DATA_HOME");
  }
  const std::filesystem::path& UserData() const { return userData_.Path(); }

 private:
  TemporaryFolder userData_;
  VirtualDisplay display_;
};

}  // namespace sf
