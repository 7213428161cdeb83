/*
 * Draws one place in the bracket and the line that leads from it to the next. A slot is built
 * unknown, and SetInfo then seats somebody in it. SetBorderAnimation, SetAdvanced and SetDead come
 * after that, because they rely on the isPlayer_ flag or the texts that SetInfo leaves behind.
 * SetUnknown, SetInfo and SetDead start with Reset, which takes away the glow, the skull and the
 * line's colour of an earlier state.
 */
#include "online/tournament/item_player.h"

#include "foundation/kit/kit.h"
#include "foundation/kit/replay_tween.h"
#include "online/players/contender.h"

namespace sf {
namespace {

constexpr float kLineWidth = 8;
constexpr float kLineOutline = 4;
constexpr Color kIdleLine = Color::Hex(0x8d82b3);
constexpr Color kDeadTint{0.5f, 0.5f, 0.5f, 1};

ui::View Stroke(Vec2 from, Vec2 to, float width, Color color) {
  // Adding the width to both axes gives the line its thickness and lets it run half a width past
  // each end, so two strokes fill their shared corner. From (0, 0) to (100, 0) at width 8 the box
  // is 108 by 8.
  const Vec2 span = glm::abs(to - from) + width;
  return ui::Solid(color).Size(span.x, span.y).CenterAt(kCenter, (from + to) / 2.0f);
}

Tween Shimmer(Node& glow) {
  glow.alpha = 1;
  return glow.FadeTo(0.25f, 0.7f, Ease::Linear).Loops(kForever, LoopMode::Yoyo);
}

}  // namespace

LineConnectPlayer::LineConnectPlayer(Vec2 from, Vec2 to) {
  const Vec2 corner{to.x, from.y};
  // Both outlines go in before either fill; otherwise the second outline would cut across the
  // first fill at the corner. Only the fills are bound, so SetColor leaves the outline alone.
  for (const Vec2& end : {from, to}) Append(Stroke(corner, end, kLineWidth + 2 * kLineOutline, kInk));
  for (const Vec2& end : {from, to}) Append(Stroke(corner, end, kLineWidth, kIdleLine).Bind(lines_));
}

void LineConnectPlayer::SetColor(Color lineColor) {
  for (Widget* line : lines_) line->color = lineColor;
}

ItemPlayer::ItemPlayer(LineConnectPlayer* line) : line_(line) {
  size = {300, 108};
  Append(ui::Make<ReplayTween>(Shimmer).Background("online/slot_glow").Size(340, 148).CenterAt(kCenter).Bind(glow_));
  auto labels = ui::Column(ui::Literal(ui::Value()).TextSize(30).Align(kLeft).Bind(txName_),
                           ui::Value().TextSize(30).Lines(1).FillWidth().Align(kLeft).Bind(txPower_));
  Append(
      ui::Row(ui::Framed({}, 86).Bind(avatar_), labels.Gap(2).FillWidth()).Gap(8).Padding(11, 0).Fill().Bind(plate_));
  Append(ui::Icon("online/skull", 76).Name("skull").CenterAt(kLeft, {54, 0}).Bind(skull_));
  SetUnknown();
}

void ItemPlayer::Reset(Image plate) {
  plate_->background = plate;
  avatar_->color = {};
  glow_->SetActive(false);
  skull_->SetActive(false);
  interactable = false;
  if (line_) line_->SetColor(kIdleLine);
}

void ItemPlayer::SetUnknown() {
  Reset("online/slot_unknown");
  avatar_->image = "online/unknown";
  txName_->SetPlainText("???");
  txName_->color = kLilac;
  txPower_->SetActive(false);
}

void ItemPlayer::SetInfo(const Contender& contender, bool isPlayer) {
  Reset(isPlayer ? "online/slot_player" : "online/slot_opponent");
  isPlayer_ = isPlayer;
  avatar_->image = contender.portrait;
  txName_->SetPlainText(contender.name);
  txName_->color = isPlayer ? kCyanText : kRedText;
  txPower_->SetActive(true);
  txPower_->SetText(PowerText(contender.power));
  txPower_->color = {};
}

void ItemPlayer::SetBorderAnimation() {
  interactable = !isPlayer_;
  glow_->SetActive(true);
  glow_->color = isPlayer_ ? kCyanText : kGoldText;
  PunchScale(0.14f, 0.35f, 1);
}

// Needs a line, so it is not for the final's slots.
void ItemPlayer::SetAdvanced() { line_->SetColor(isPlayer_ ? kCyanText : kRedText); }

void ItemPlayer::SetDead() {
  Reset("online/slot_unknown");
  skull_->SetActive(true);
  avatar_->color = kDeadTint;
  txName_->color = txPower_->color = kIdleLine;
}

}  // namespace sf
