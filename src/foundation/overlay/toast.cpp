#include "foundation/overlay/toast.h"

#include "foundation/kit/kit.h"

namespace sf {
namespace {

/// A toast is gone half a second of game time after it shows; it rises a little on the way and fades at the end.
constexpr float kRise = 40;
constexpr float kRiseSeconds = 0.4f;
constexpr float kFadeSeconds = 0.1f;

}  // namespace

MyToast::MyToast() {
  Append(ui::Toast().Bind(message_));
  SetActive(false);
}

void MyToast::ShowMess(std::string message) {
  message_->SetText(std::move(message));
  KillTweens();
  position.y = 0;
  alpha = 1;
  SetActive(true);
  Sequence().Append(MoveYTo(-kRise, kRiseSeconds)).Append(FadeTo(0, kFadeSeconds)).Call([this] {
    message_->SetText({});
    SetActive(false);
  });
}

}  // namespace sf
