#pragma once

#include "engine/ui/widget.h"

namespace sf {

/// A row, column or grid whose children may run on past its edge, and are dragged into view. It glides on after a
/// fling, springs back at its ends, and moves in real time.
class ScrollView : public Widget {
 public:
  /// A row scrolls sideways; a column or a grid, up and down.
  explicit ScrollView(Flow direction = Flow::Column);

  /// Comes to rest with a child in the middle.
  bool snaps = false;
  /// Raised whenever it has moved.
  Signal<> onScrolled;

  /// From 0 at the start (the top, or the left) to 1 at the end.
  float Progress() const;
  void ScrollTo(float progress, float seconds = 0);
  /// Brings a widget inside it as near to the middle as the ends allow.
  void ScrollToShow(Widget* descendant, float seconds = 0);
  /// The index of the shown child nearest to the middle.
  int CurrentPanel();
  void GoToPanel(int index, float seconds = 0.3f);

 protected:
  bool IsEndless(int axis) const override { return axis == Axis(); }
  void Update() override;
  void DrawOverChildren(Painter& painter) const override;
  bool BeginDrag(Vec2 direction) override;
  void OnDrag(Vec2 point, Vec2 delta) override;
  void EndDrag() override;
  bool OnWheel(float notches) override;

 private:
  int Axis() const { return flow == Flow::Row ? 0 : 1; }
  float Offset() const { return -contentShift_[Axis()]; }
  float Range() const { return std::max(contentExtent_[Axis()] - extent_[Axis()], 0.0f); }
  float WithinRange(float offset) const { return std::clamp(offset, 0.0f, Range()); }
  void SetOffset(float offset);
  void GlideTo(float offset, float seconds);
  float OffsetOfPanel(const Widget& child) const;
  int PanelNearest(float offset);

  Tween glide_;
  bool dragging_ = false;
  float speed_ = 0;
  float lastOffset_ = 0;
};

}  // namespace sf
