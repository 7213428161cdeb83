/*
 * Ends a gift with one claim, plain or doubled by an advert, and works out what that claim pays.
 */
#include "economy/gifts/claim_buttons.h"

#include "foundation/audio/sound_manager.h"
#include "foundation/kit/kit.h"
#include "online/ads/ads_manager.h"

namespace sf {

RewardList PayoutOf(RewardList rewards, Claim claim) {
  if (claim == Claim::Plain) return rewards;
  // Doubles without overflow: 20 becomes 40, INT_MAX - 5 gains only 5, and a negative value gains
  // nothing.
  for (GameReward& reward : rewards) reward.value += std::clamp(reward.value, 0, INT_MAX - std::max(reward.value, 0));
  return rewards;
}

ClaimButtons::ClaimButtons(AdsLocation location, std::function<void(Claim)> onClaim) : onClaim_(std::move(onClaim)) {
  flow = Flow::Row;
  gap = ui::kDefaultGap;
  doubled = Append(ui::Button(ui::kAdvertIcon, "btn_claim_double", ui::Gold).FillWidth().OnTap(this, [this, location] {
    PlayClick();
    AdsManager::Instance()->ShowVideoFor(location, Guarded(this, [this] { Take(Claim::Doubled); }));
  }));
  plain = Append(ui::Button("btn_claim").FillWidth().OnTap(this, [this] { Take(Claim::Plain); }));
}

void ClaimButtons::Take(Claim claim) {
  // A tap and a finished advert both arrive here; the first hides the buttons, and a later one is
  // dropped.
  if (!IsActive()) return;
  SetActive(false);
  PlayClick();
  onClaim_(claim);
}

}  // namespace sf
