#pragma once

#include "engine/ui/widget.h"
#include "foundation/types/battle_types.h"

namespace sf {

class Skeleton;

/// The coat of arms of a victory, a defeat or a tie, over a ribbon that names it. It is hidden until shown.
class ResultBanner : public Widget {
 public:
  explicit ResultBanner(GameResult result);

  /// Plays the entrance, always from its start, and then the loop.
  void Show();
  void Hide() { SetActive(false); }

 private:
  Handle<Skeleton> skeleton_;
  Handle<Widget> ribbon_;
};

/// The victory banner on its own.
class WinScreen : public ResultBanner {
 public:
  WinScreen() : ResultBanner(GameResult::WIN) {}
};

/// The defeat banner on its own.
class LoseScreen : public ResultBanner {
 public:
  LoseScreen() : ResultBanner(GameResult::LOSE) {}
};

}  // namespace sf
