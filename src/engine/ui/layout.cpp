/*
 * Works out where the shown widgets of a tree go, one axis at a time. Measure runs from the leaves
 * up and leaves on each widget what it would like and the least it takes. Arrange then runs from
 * the root down, shares a parent's room among its children and writes their corners and extents
 * through Place. Demands and extents leave margins out, while the lengths shared between siblings
 * include them.
 */
#include "engine/ui/layout.h"

#include <ranges>

namespace sf {
namespace {

constexpr float kSlack = 1;

const auto kInFlow = std::views::filter([](const Widget* child) { return !child->anchor; });

}  // namespace

void Layout::Run(Widget& root, Vec2 canvasSize) {
  const bool isCanvas = dynamic_cast<Canvas*>(&root);
  for (int axis : {0, 1}) {
    const Layout layout(axis);
    layout.Measure(root);
    // No parent places the root, so its extent has to be set here, once its demand is known and
    // before Arrange reads it.
    root.extent_[axis] = isCanvas ? canvasSize[axis] : root.demand_[axis].natural;
    layout.Arrange(root);
  }
}

Layout::Demand Layout::Outer(const Widget& child) const {
  const float margins = child.margin.Total()[axis_];
  return {child.demand_[axis_].natural + margins, child.demand_[axis_].least + margins};
}

// Rows round up: 7 children in 3 columns make (7 + 2) / 3 = 3. The result is at least 1, so
// callers can divide by it.
int Layout::CellCount(const Widget& widget, int children) const {
  if (widget.flow != Flow::Grid) return 1;
  const int columns = std::max(widget.columns, 1);
  return axis_ == 0 ? columns : std::max((children + columns - 1) / columns, 1);
}

void Layout::Measure(Widget& widget) const {
  for (Widget* child : widget.ShownChildren()) {
    child->layoutParent_ = &widget;
    Measure(*child);
  }
  // A given size is final, and minSize and maxSize do not touch it. The children are measured even
  // so, as Arrange needs their demands.
  if (widget.size[axis_] >= 0) {
    widget.demand_[axis_] = {widget.size[axis_], widget.size[axis_]};
    return;
  }

  const Demand children = MeasureChildren(widget);
  const Demand own = widget.MeasureContent(axis_);
  const auto padAndLimit = [&](float length) {
    return std::max(std::min(length + widget.padding.Total()[axis_], widget.maxSize[axis_]), widget.minSize[axis_]);
  };
  // An endless axis asks for no least on behalf of its content, so a parent may make it shorter
  // than its children.
  widget.demand_[axis_] = {padAndLimit(std::max(children.natural, own.natural)),
                           padAndLimit(widget.IsEndless(axis_) ? 0 : std::max(children.least, own.least))};
}

Layout::Demand Layout::MeasureChildren(Widget& widget) const {
  Demand largest, sum;
  float weights = 0, perWeight = 0;
  int count = 0;
  for (const Widget* child : widget.ShownChildren() | kInFlow) {
    const Demand outer = Outer(*child);
    largest = {std::max(largest.natural, outer.natural), std::max(largest.least, outer.least)};
    sum.least += outer.least;
    if (Fills(*child)) {
      weights += child->weight;
      // The filler that needs most for its weight sets the rate: naturals of 100 and 120 with
      // weights 1 and 2 give 100, so together they ask for 300.
      perWeight = std::max(perWeight, outer.natural / child->weight);
    } else {
      sum.natural += outer.natural;
    }
    ++count;
  }
  if (count == 0) return {};

  if (IsInLine(widget)) {
    const float gaps = widget.gap * (count - 1);
    return {sum.natural + weights * perWeight + gaps, sum.least + gaps};
  }
  const int cells = CellCount(widget, count);
  const float gaps = widget.gap * (cells - 1);
  return {largest.natural * cells + gaps, largest.least * cells + gaps};
}

void Layout::Arrange(Widget& widget) const {
  const float padding = widget.padding.Total()[axis_];
  float room = widget.extent_[axis_] - padding;
  // Room grows to the children's natural length here, so they run on past the edge instead of
  // being squeezed.
  if (widget.IsEndless(axis_)) room = std::max(room, MeasureChildren(widget).natural);

  const float covered = IsInLine(widget) ? ArrangeInLine(widget, room) : ArrangeInCells(widget, room);
  widget.contentExtent_[axis_] = covered + padding;
  widget.overflows_[axis_] = covered > 0 && covered > room + kSlack && !widget.clips;

  for (Widget* child : widget.ShownChildren()) {
    if (child->anchor) ArrangeAnchored(widget, *child);
    Arrange(*child);
  }
  // Only on the second axis are both extents set. Children get this call before their parent.
  if (axis_ == 1) widget.OnLaidOut();
}

float Layout::ArrangeInLine(Widget& widget, float room) const {
  // Those that fill start from their least; the others from what they would like, giving way evenly if room is short.
  float wanted = -widget.gap, give = 0, weights = 0, fillersLeast = 0;
  for (const Widget* child : widget.ShownChildren() | kInFlow) {
    const Demand outer = Outer(*child);
    wanted += widget.gap + (Fills(*child) ? outer.least : outer.natural);
    if (Fills(*child)) {
      weights += child->weight;
      fillersLeast += outer.least;
    } else {
      give += outer.natural - outer.least;
    }
  }
  // Two children of natural 200 and least 100, in a room of 300 without a gap, give (400 - 300) /
  // 200 = 0.5, so each gets 150. The clamp stops at 1: none goes below its least, and the line
  // runs over instead.
  const float squeeze = give > 0 ? Clamp01((wanted - room) / give) : 0;
  const float spare = std::max(room - wanted, 0.0f);

  // Fillers get lengths in proportion to their weights, unless that would leave one short: then only the spare is
  // shared.
  const float perWeight = weights > 0 ? (spare + fillersLeast) / weights : 0;
  // In a room of 300 without a gap, weights 1 and 2 with leasts 150 and 0 have a rate of 100,
  // which is short for the first. So the spare 150 is split 50 to 100, and they get 200 and 100.
  const bool proportional = std::ranges::none_of(widget.ShownChildren() | kInFlow, [&](const Widget* child) {
    return Fills(*child) && Outer(*child).least > perWeight * child->weight;
  });
  const auto lengthOf = [&](const Widget& child) {
    const Demand outer = Outer(child);
    if (!Fills(child)) return Lerp(outer.natural, outer.least, squeeze);
    return LengthWithin(child, proportional ? perWeight * child.weight : outer.least + spare * child.weight / weights);
  };

  float covered = -widget.gap;
  for (const Widget* child : widget.ShownChildren() | kInFlow) covered += lengthOf(*child) + widget.gap;
  float start = widget.padding.TopLeft()[axis_] + (room - covered) * widget.align[axis_];
  for (Widget* child : widget.ShownChildren() | kInFlow) {
    const float length = lengthOf(*child);
    Place(*child, start, length);
    start += length + widget.gap;
  }
  return std::max(covered, 0.0f);
}

// Serves a stack, and a row or column across its direction, as a grid of one cell.
float Layout::ArrangeInCells(Widget& widget, float room) const {
  const int cells = CellCount(widget, static_cast<int>(std::ranges::distance(widget.ShownChildren() | kInFlow)));
  const float gaps = widget.gap * (cells - 1);
  float cell = 0;
  // A cell is as long as the longest child within an even share: shorter than the share if no
  // child needs it all, longer if a child's least demands it.
  for (const Widget* child : widget.ShownChildren() | kInFlow)
    cell = std::max(cell, LengthWithin(*child, (room - gaps) / cells));

  const float covered = cell * cells + gaps;
  const float start = widget.padding.TopLeft()[axis_] + (room - covered) * widget.align[axis_];
  const int columns = std::max(widget.columns, 1);
  int index = 0;
  for (Widget* child : widget.ShownChildren() | kInFlow) {
    const int cellIndex = cells == 1 ? 0 : axis_ == 0 ? index % columns : index / columns;
    const float length = LengthWithin(*child, cell);
    Place(*child, start + cellIndex * (cell + widget.gap) + (cell - length) * widget.align[axis_], length);
    ++index;
  }
  return covered;
}

// An anchored child is set against the whole extent, padding included. With room 400, length 100,
// anchor 1 and pivot 1 it starts at 300. A filler ignores its pivot.
void Layout::ArrangeAnchored(Widget& parent, Widget& child) const {
  const float room = parent.extent_[axis_];
  const float length = Fills(child) ? LengthWithin(child, room) : Outer(child).natural;
  Place(child,
        Fills(child) ? (room - length) * (*child.anchor)[axis_]
                     : room * (*child.anchor)[axis_] - length * child.pivot[axis_],
        length);
}

// The least has the last word: a natural 200 with a least of 80 gives 150 in a room of 150, but 80
// in a room of 50.
float Layout::LengthWithin(const Widget& child, float room) const {
  const Demand outer = Outer(child);
  const float most = Fills(child) ? child.maxSize[axis_] + child.margin.Total()[axis_] : outer.natural;
  return std::max(std::min(room, most), outer.least);
}

void Layout::Place(Widget& child, float start, float outerLength) const {
  child.corner_[axis_] = start + child.margin.TopLeft()[axis_];
  child.extent_[axis_] = outerLength - child.margin.Total()[axis_];
}

}  // namespace sf
