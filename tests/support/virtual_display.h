#pragma once

#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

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

}  // namespace sf
