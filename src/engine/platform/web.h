#pragma once

#include <functional>
#include <string>

namespace sf {

struct WebResponse {
  /// Empty on success.
  std::string error;
  std::string body;
};

struct WebLimits {
  float seconds = 15;
  size_t bytes = 4 << 20;
};

/// Fetches an http or https address in the background. `done` is called on the main thread in a later frame, unless the
/// game ends first; wrap it in Guarded if it touches a node. It fails while the Device is offline.
void WebGet(std::string url, std::function<void(const WebResponse&)> done, WebLimits limits = {});

}  // namespace sf
