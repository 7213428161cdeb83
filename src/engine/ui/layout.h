#pragma once

#include "engine/ui/widget.h"

namespace sf {

/// Gives the widgets of a tree their rectangles. Each axis takes two walks, demands up and room down; x goes first, so
/// that a text knows its width when it is asked for its height.
class Layout {
 public:
  static void Run(Widget& root, Vec2 canvasSize);

 private:
  using Demand = Widget::Demand;

  explicit Layout(int axis) : axis_(axis) {}

  void Measure(Widget& widget) const;
  Demand MeasureChildren(Widget& widget) const;
  void Arrange(Widget& widget) const;
  /// These return the length that the children cover.
  float ArrangeInLine(Widget& widget, float room) const;
  float ArrangeInCells(Widget& widget, float room) const;
  void ArrangeAnchored(Widget& parent, Widget& child) const;

  /// A child's demand with its margins.
  Demand Outer(const Widget& child) const;
  /// The length, with margins, that a child takes when it has `room` to itself.
  float LengthWithin(const Widget& child, float room) const;
  void Place(Widget& child, float start, float outerLength) const;
  bool IsInLine(const Widget& widget) const { return widget.flow == (axis_ == 0 ? Flow::Row : Flow::Column); }
  bool Fills(const Widget& widget) const { return widget.size[axis_] == kFill; }
  int CellCount(const Widget& widget, int children) const;

  int axis_;
};

}  // namespace sf
