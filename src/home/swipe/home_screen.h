#pragma once

#include "engine/anim/animator.h"
#include "engine/ui/view.h"

namespace sf {

/// One panel of the swiped home. It can slide its content in and out.
class HomeScreen : public Widget {
 public:
  explicit HomeScreen(ui::View content);

  void FadeOut(bool toLeft) { animator_->SetTrigger(toLeft ? "Out Left" : "Out Right"); }
  void FadeIn(bool fromLeft) { animator_->SetTrigger(fromLeft ? "In Left" : "In Right"); }
  void Appear() { animator_->SetTrigger("Appear"); }
  void GetDisabled() { animator_->SetTrigger("Disabled"); }
  void GetEnabled() { animator_->SetTrigger("Normal"); }

 private:
  void Update() override { size = {CanvasSize().x, kFill}; }

  Animator* const animator_;
};

}  // namespace sf
