#pragma once

#include "engine/ui/widget.h"
#include "foundation/rewards/game_reward.h"
#include "online/analytics/vocabulary.h"

namespace sf {

enum class Claim { Plain, Doubled };

/// What a claim of these rewards pays.
RewardList PayoutOf(RewardList rewards, Claim claim);

/// The choice that ends a gift: take it, or take twice as much for an advert. The first claim hides both buttons.
class ClaimButtons : public Widget {
 public:
  ClaimButtons(AdsLocation location, std::function<void(Claim)> onClaim);

  Handle<Widget> plain;
  Handle<Widget> doubled;

 private:
  void Take(Claim claim);

  std::function<void(Claim)> onClaim_;
};

}  // namespace sf
