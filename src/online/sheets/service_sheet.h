#pragma once

#include "foundation/audio/sound_manager.h"
#include "foundation/kit/kit.h"

namespace sf {

/// A screen of an outside service: it covers the game until it has its one answer.
template <class Answer>
class ServiceSheet : public Canvas {
 protected:
  explicit ServiceSheet(std::function<void(Answer)> done) : Canvas(Layer::kServices), done_(std::move(done)) {
    blocksTouches = true;
  }

  /// Dims the game, and lets the dialog spring up in front of it.
  void Present(ui::View dialog) {
    Append(ui::Solid(kDim).Cover());
    Append(std::move(dialog).Scale(0.85f).Bind(dialog_));
  }

  void Finish(Answer answer) {
    PlayClick();
    Destroy();
    done_(std::move(answer));
  }

 private:
  void Awake() override {
    if (dialog_) dialog_->ScaleTo(1, 0.25f, Ease::OutBack).RealTime();
  }

  std::function<void(Answer)> done_;
  Handle<Widget> dialog_;
};

}  // namespace sf
