#pragma once

#include <string>

#include "engine/core/engine.h"

namespace sf {

/// What the game knows of, and asks of, the machine it runs on: `Service<Device>()`. A playtest overwrites the facts.
class Device {
 public:
  Device();

  /// The system's language as two lower-case letters, such as "vi".
  std::string language;
  /// The game's version, such as "1.0.0".
  std::string version;
  float dotsPerInch = 96;
  /// Whether the outside world can be reached.
  bool online = true;
  /// Set by the window. Without one, the requests below leave the machine alone.
  bool hasWindow = false;

  void Vibrate();
  void SetKeepAwake(bool keepAwake);
  /// Hands a web or mail address to the system. Without a window it is only logged.
  void OpenUrl(const std::string& url);
  void CopyToClipboard(const std::string& text);

 private:
  std::shared_ptr<void> motor_;  // opened by the first vibration
};

}  // namespace sf
