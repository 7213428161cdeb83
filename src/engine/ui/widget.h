#pragma once

#include "engine/core/node.h"
#include "engine/render/text.h"

namespace sf {

namespace ui {
template <class T>
class ViewOf;
}

/// Sizes that are not a number of pixels: as large as the content, or as large as the parent allows.
inline constexpr float kFit = -1;
inline constexpr float kFill = -2;

/// Places in a rectangle, as shares of its size.
inline const Vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0};
inline const Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 1}, kBottom{0.5f, 1}, kBottomRight{1, 1};

/// How a widget arranges its children: on top of each other, side by side, one below the other, or in equal cells.
enum class Flow { Stack, Row, Column, Grid };

/// A rectangle of the interface, in reference pixels with y down. Children are drawn after, and touched before, their
/// parent and their earlier siblings. The layout is made anew each frame from the fields below, passing over inactive
/// widgets; `position`, `scale` and `rotation` then move a widget from its place without disturbing its neighbours.
class Widget : public Node {
 public:
  // --- Its own place

  /// Pixels, kFit or kFill. When room is short, a widget that fits its content gives way as far as the content can.
  Vec2 size{kFit, kFit};
  Vec2 minSize;
  Vec2 maxSize{kUnbounded, kUnbounded};
  /// Its share of a row's or column's spare room, among those that fill.
  float weight = 1;
  Insets margin;
  /// If set, it stands outside its parent's flow and padding, with its `pivot` on this place of the parent.
  std::optional<Vec2> anchor;
  /// The place in itself that it is anchored by, and scales and turns about.
  Vec2 pivot = kCenter;

  // --- Its children's places

  Flow flow = Flow::Stack;
  Insets padding;
  float gap = 0;
  int columns = 1;
  /// Where the children gather when there is room to spare.
  Vec2 align = kCenter;

  // --- Looks and touch

  /// Stretched behind the content, in the widget's `color`.
  Image background;
  /// Fills the rectangle with `color` instead.
  bool solid = false;
  /// Hides, and keeps from touches, whatever sticks out.
  bool clips = false;
  /// A press on it goes no further down, nor to the world.
  bool blocksTouches = false;
  /// Off, no control in it responds, though each still blocks.
  bool interactable = true;
  /// On, presses pass through it and all in it.
  bool ignoresTouches = false;

  /// Adds a declared tree as the last child.
  template <class T>
  T* Append(ui::ViewOf<T> view) {
    return Adopt(std::move(view).Release());
  }

  /// Lifts it out of the tree's order of drawing and touching, to stand among the canvases by this number; with none,
  /// it goes back. Its place in the layout stays.
  void SetSortingOrder(std::optional<int> sortingOrder);
  std::optional<int> SortingOrder() const { return sortingOrder_; }

  // --- Where it is. These bring the layout up to date first. All canvases share one space.

  Vec2 Size();
  /// The upright rectangle around it, on the canvas.
  Rect Bounds();
  Vec2 Center() { return Bounds().Center(); }
  /// The `position` that would put its pivot on a point of the canvas.
  Vec2 PositionFor(Vec2 canvasPoint);
  /// Of its pivot, on the canvas.
  Vec2 WorldPosition();
  void SetWorldPosition(Vec2 canvasPoint) { position = PositionFor(canvasPoint); }
  void UpdateLayout();

  /// Its rectangle in its own space, whose origin is the pivot, as last laid out.
  Rect LocalRect() const { return {-pivot * extent_, (1.0f - pivot) * extent_}; }
  /// Whether neither it nor a widget around it has `interactable` off.
  bool IsInteractable() const;
  /// Whether it answers presses, as a button does.
  virtual bool IsControl() const { return false; }
  /// Whether its content did not fit at the last layout.
  virtual bool Overflows() const { return overflows_[0] || overflows_[1]; }

  Transform LocalTransform() const override;
  bool IsInWorld() const final { return false; }

 protected:
  void Draw(Painter& painter) const override;
  /// Along one axis: the length that something would like, and the least it can do with.
  struct Demand {
    float natural = 0;
    float least = 0;
  };

  /// What its own content (a text, a picture) needs along an axis: 0 is x, 1 is y. Widths are settled before heights.
  virtual Demand MeasureContent(int /*axis*/) { return {}; }
  /// Whether the children may run on past its edge along an axis, as in a scroll view.
  virtual bool IsEndless(int /*axis*/) const { return false; }
  virtual void OnLaidOut() {}
  virtual void DrawOverChildren(Painter&) const {}

  // Touches, in canvas space. A control is pressed and then released; a drag that some widget takes cancels the press.
  virtual void OnPress(Vec2 /*point*/) {}
  virtual void OnRelease(bool /*tapped*/) {}
  virtual bool BeginDrag(Vec2 /*direction*/) { return false; }
  virtual void OnDrag(Vec2 /*point*/, Vec2 /*delta*/) {}
  virtual void EndDrag() {}
  virtual bool OnWheel(float /*notches*/) { return false; }

  void OnChildrenChanged() final { childrenChanged_ = true; }
  /// The children that are widgets and active. Inline, since the layout and the drawing ask for them at every widget.
  const std::vector<Widget*>& ShownChildren() {
    if (childrenChanged_) FindShownChildren();
    return shownChildren_;
  }
  /// The rectangle within the padding, in its own space.
  Rect ContentRect() const;
  /// Where the layout has put a child, from this widget's top left corner.
  static Rect PlaceOf(const Widget& child) { return {child.corner_, child.corner_ + child.extent_}; }

  Vec2 extent_;
  /// What the children in the flow cover together, with the padding.
  Vec2 contentExtent_;
  /// Shifts the children, but not the widget itself.
  Vec2 contentShift_;

 private:
  friend class Interface;
  friend class Layout;

  void FindShownChildren();

  std::optional<int> sortingOrder_;
  std::vector<Widget*> shownChildren_;
  bool childrenChanged_ = true;
  Widget* layoutParent_ = nullptr;
  Vec2 corner_;
  std::array<Demand, 2> demand_;
  std::array<bool, 2> overflows_{};
};

/// The root of a tree of widgets. It covers the screen: at least 1920x1080 reference pixels, and more along one side
/// where the screen has another shape. Canvases with a higher sorting order lie on top.
class Canvas : public Widget {
 public:
  explicit Canvas(int sortingOrder = 0) { SetSortingOrder(sortingOrder); }
};

inline const Vec2 kReferenceSize{1920, 1080};
/// Screen pixels to each reference pixel.
float CanvasScale();
Vec2 CanvasSize();
/// Through the scene's camera.
Vec2 WorldToCanvas(Vec2 worldPoint);
Vec2 CanvasToWorld(Vec2 canvasPoint);

}  // namespace sf
