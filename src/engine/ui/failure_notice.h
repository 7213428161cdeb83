#pragma once

#include "engine/ui/widget.h"

namespace sf {

/// Tells the player why the game cannot go on, and quits when it is dismissed. It needs no pictures or tables, since
/// those may be what failed.
class FailureNotice : public Canvas {
 public:
  FailureNotice(const std::string& heading, const std::string& message);
};

}  // namespace sf
