#include "foundation/overlay/toast.h"

#include "foundation/kit/kit.h"

namespace sf {
namespace {

constexpr float kRise = 60;
constexpr float kRiseSeconds = 0.5f;
/// The fade starts slowly, which leaves time to read.
constexpr float kFadeSeconds = 1.2f;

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
  Sequence().Append(MoveYTo(-kRise, kRiseSeconds)).Append(FadeTo(0, kFadeSeconds, Ease::InExpo)).Call([this] {
    SetActive(false);
  });
}

}  // namespace sf
