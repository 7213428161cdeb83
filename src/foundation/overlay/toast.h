#pragma once

#include "engine/ui/label.h"

namespace sf {

/// A line of text that shows for half a second of game time. A new one takes the place of the last.
class MyToast : public Widget {
 public:
  MyToast();

  void ShowMess(std::string message);

 private:
  Handle<Label> message_;
};

}  // namespace sf
