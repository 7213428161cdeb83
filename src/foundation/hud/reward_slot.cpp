/*
 * A square tile whose parts are all sized from its side. SetValue can swap the reward at any time,
 * and a tap explains whichever one is held then.
 */
#include "foundation/hud/reward_slot.h"

#include "foundation/kit/kit.h"
#include "foundation/popups/popup_reward.h"

namespace sf {
namespace {

Image TileFor(REWARD_TYPE type) {
  switch (type) {
    case REWARD_TYPE::GOLD: return "ui/card_blue";
    case REWARD_TYPE::POWERUP: return "ui/card_green";
    case REWARD_TYPE::SHARD: return "ui/card_purple";
    // Every other reward type shares the plain card.
    default: return "ui/card";
  }
}

}  // namespace

ButtonGiftPopupConfirm::ButtonGiftPopupConfirm(const GameReward& reward, float side) {
  size = Vec2(side);
  Append(ui::Icon("ui/glow", side * 0.92f).Alpha(0.55f));
  Append(ui::Icon({}, side * 0.62f).Offset(0, -side * 0.07f).Bind(thumbnail_));
  // The text shrinks with the tile but not below the smallest readable size; at the default side
  // of 170 the formula gives 37.4.
  Append(ui::Value()
             .TextSize(std::max(kSmallestText, side * 0.22f))
             .Lines(1)
             .At(kBottom, {0, -side * 0.04f})
             .Bind(countLabel_));
  onTap.Connect(this, [this] { PopupReward::Explain(reward_.type, reward_.id, countLabel_->Text()); });
  // Needs the picture and the label, so it runs after both are bound.
  SetValue(reward);
}

void ButtonGiftPopupConfirm::SetValue(const GameReward& reward) {
  reward_ = reward;
  background = TileFor(reward.type);
  thumbnail_->image = reward.Icon();
  // An amount of zero or less leaves the label empty, and the explanation then gets an empty text
  // as well.
  countLabel_->SetText(reward.value > 0 ? std::to_string(reward.value) : "");
}

}  // namespace sf
