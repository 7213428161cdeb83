/*
 * Moves its content along one axis by writing a single shift through SetOffset, driven by a drag,
 * by a tween, or by the speed left from a fling, which Update works off frame by frame. Starting a
 * drag kills the tween, and starting a glide clears the speed, so an old movement does not pull
 * against the new one. Ranges come from the last layout, so the public calls that scroll bring it
 * up to date first.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/render/painter.h"

namespace sf {
namespace {

// Shares are for each frame.
constexpr float kGlideKept = 0.95f;
// The share of the distance past an end that is taken away: at rest, 100 past becomes 80, then 64.
constexpr float kSpringBack = 0.2f;
constexpr float kSpeedSmoothing = 0.35f;
constexpr float kPullPastEnd = 0.35f;
constexpr float kRestingSpeed = 10;
constexpr float kFlingSeconds = 0.2f;
constexpr float kWheelStep = 160;
constexpr float kThumbWidth = 6;
constexpr Color kThumbColor = Color::Hex(0xa79fc4, 0.7f);

}  // namespace

ScrollView::ScrollView(Flow direction) {
  flow = direction;
  clips = blocksTouches = true;
  size = {kFill, kFill};
  align[Axis()] = 0;
}

float ScrollView::Progress() const { return Range() > 0 ? Clamp01(Offset() / Range()) : 0; }

void ScrollView::ScrollTo(float progress, float seconds) {
  UpdateLayout();
  GlideTo(progress * Range(), seconds);
}

void ScrollView::ScrollToShow(Widget* descendant, float seconds) {
  UpdateLayout();
  Vec2 middle = descendant->LocalRect().Center();
  for (const Node* node = descendant; node && node != this; node = node->Parent())
    middle = node->LocalTransform() * middle;
  GlideTo(Offset() + (middle - LocalRect().Center())[Axis()], seconds);
}

float ScrollView::OffsetOfPanel(const Widget& child) const {
  // In a view 300 long, a child with its middle at 450 needs offset 300; one at 100 would need -50
  // and gets 0.
  return WithinRange((PlaceOf(child).Center() - extent_ / 2.0f)[Axis()]);
}

int ScrollView::PanelNearest(float offset) {
  const auto& panels = ShownChildren();
  const auto distance = [&](const Widget* panel) { return std::abs(OffsetOfPanel(*panel) - offset); };
  // With no children this gives 0, which GoToPanel then turns down. Of two equally near, the
  // earlier wins.
  return static_cast<int>(std::ranges::min_element(panels, {}, distance) - panels.begin());
}

int ScrollView::CurrentPanel() { return PanelNearest(Offset()); }

void ScrollView::GoToPanel(int index, float seconds) {
  UpdateLayout();
  if (index >= 0 && index < std::ssize(ShownChildren())) GlideTo(OffsetOfPanel(*ShownChildren()[index]), seconds);
}

void ScrollView::SetOffset(float offset) {
  if (std::exchange(contentShift_[Axis()], -offset) != -offset) onScrolled();
}

void ScrollView::GlideTo(float offset, float seconds) {
  glide_.Kill();
  speed_ = 0;
  if (seconds <= 0) return SetOffset(WithinRange(offset));
  glide_ = TweenValue(Offset(), WithinRange(offset), seconds, [this](float value) { SetOffset(value); }).RealTime();
}

void ScrollView::Update() {
  if (dragging_) {
    // Smoothing keeps one uneven frame from deciding the fling: from 0, a first frame at 1000
    // gives 350.
    speed_ = Lerp(speed_, (Offset() - lastOffset_) / Time::kStep, kSpeedSmoothing);
    lastOffset_ = Offset();
  } else if (!glide_.IsRunning()) {
    const float offset = Offset() + speed_ * Time::kStep;
    const float excess = offset - WithinRange(offset);
    speed_ = std::abs(speed_) < kRestingSpeed ? 0 : speed_ * (excess == 0 ? kGlideKept : 0.5f);
    // The last unit is closed at once, as taking a share each time would only creep towards the
    // end.
    SetOffset(offset - (std::abs(excess) < 1 ? excess : excess * kSpringBack));
  }
}

bool ScrollView::BeginDrag(Vec2 direction) {
  if (dragging_ || Range() == 0 || std::abs(direction[Axis()]) < std::abs(direction[1 - Axis()])) return false;
  glide_.Kill();
  dragging_ = true;
  speed_ = 0;
  lastOffset_ = Offset();
  return true;
}

void ScrollView::OnDrag(Vec2, Vec2 delta) {
  const float step = WorldTransform().Inverse().ApplyToVector(delta)[Axis()];
  SetOffset(Offset() - step * (Offset() == WithinRange(Offset()) ? 1 : kPullPastEnd));
}

void ScrollView::EndDrag() {
  dragging_ = false;
  // The speed looks ahead to where the fling is going: 1000 picks the panel nearest to 200 further
  // on. Without snapping it is kept, and Update glides on with it.
  if (snaps) GoToPanel(PanelNearest(Offset() + speed_ * kFlingSeconds));
}

bool ScrollView::OnWheel(float notches) {
  if (Range() == 0) return false;
  snaps ? GoToPanel(CurrentPanel() + (notches > 0 ? -1 : 1)) : GlideTo(Offset() - notches * kWheelStep, 0.12f);
  return true;
}

void ScrollView::DrawOverChildren(Painter& painter) const {
  if (Range() < 1 || snaps) return;
  const int along = Axis();
  // The thumb is to the view as the view is to the content: 400 of 1600 gives a thumb of 100.
  const float length = extent_[along] * extent_[along] / contentExtent_[along];
  Rect thumb = LocalRect();
  thumb.min[along] += (extent_[along] - length) * Progress();
  thumb.max[along] = thumb.min[along] + length;
  thumb.min[1 - along] = thumb.max[1 - along] - kThumbWidth;
  painter.FillRect(thumb, kThumbColor);
}

}  // namespace sf
