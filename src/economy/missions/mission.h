#pragma once

#include "economy/gifts/claim_buttons.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/rewards/achievement.h"

namespace sf {

/// One row of the tasks popup: a mission's text, progress and reward, and its claim.
class Mission : public Widget {
 public:
  explicit Mission(TypeMisson typeMisson);

  void Refresh();

  Signal<> onClaimed;

 private:
  AchivemenData& Record() const { return *Achievement::Instance()->AchivemenData(typeMisson_); }
  void OnClick(Claim claim);

  TypeMisson typeMisson_;
  Handle<Label> description_;
  Handle<ProgressBar> bar_;
  Handle<Label> progress_;
  Handle<Label> state_;
  Handle<ClaimButtons> claimButtons_;
};

}  // namespace sf
