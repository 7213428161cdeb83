#pragma once

#include <deque>

#include "engine/ui/widget.h"
#include "foundation/rewards/game_reward.h"

namespace sf {

/// Shows rewards in a burst of light and then pays them. Every list that it is given is paid exactly once: after its
/// moment on screen, at once if the game is closed or goes to the background, or at the next launch if it is killed.
class CollectReward : public Widget {
 public:
  CollectReward();

  /// A list that is still showing gives way, but is paid at its own time.
  void ShowCollect(RewardList rewards);

  /// Pays what a profile was owed when the game last ended: at its load, before anything else can be shown.
  void PayOwed();

  /// Pays without any show, and writes the new amounts to the cloud save. Stars and cups pay nothing.
  static void Claim(const RewardList& rewards);

  /// Where a star flies to; without it, to the top left corner.
  Handle<Widget> starFxEnd;

 private:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { PayAll(); }

  Task Present(RewardList rewards);
  void PopIn(Widget& slot, bool collectStar);
  Task FlyStar(Handle<Widget> from);
  void PayOldest();
  void PayAll();
  void KeepOwed() const;

  std::deque<RewardList> unpaid_;
  Handle<Widget> dim_;
  Handle<Widget> stage_;
};

}  // namespace sf
