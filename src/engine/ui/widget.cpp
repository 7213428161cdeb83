/*
 * Answers where a widget lies and converts points between the world and the canvas. Size, Bounds,
 * WorldPosition and PositionFor first run the layout from the root of the tree, while
 * LocalTransform, ContentRect and Draw take corner_ and extent_ as the last layout left them. Code
 * that runs between layouts should therefore ask the first group when it needs present values.
 */
#include "engine/ui/widget.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"

namespace sf {

void Widget::SetSortingOrder(std::optional<int> sortingOrder) {
  sortingOrder_ = sortingOrder;
  if (sortingOrder) Service<Interface>().AddLayer(this);
}

void Widget::UpdateLayout() {
  // The climb ends at the first parent that is not a Widget, since dynamic_cast then gives null,
  // so a widget under a plain node is laid out as a root with the whole canvas.
  Widget* root = this;
  while (Widget* parent = dynamic_cast<Widget*>(root->Parent())) root = parent;
  Layout::Run(*root, CanvasSize());
}

Vec2 Widget::Size() {
  UpdateLayout();
  return extent_;
}

Rect Widget::Bounds() {
  UpdateLayout();
  return WorldTransform().Bounds(LocalRect());
}

Vec2 Widget::WorldPosition() {
  UpdateLayout();
  return Node::WorldPosition();
}

Vec2 Widget::PositionFor(Vec2 canvasPoint) {
  UpdateLayout();
  const Vec2 inParent = Parent() ? Parent()->WorldTransform().Inverse() * canvasPoint : canvasPoint;
  // Taking `position` off the origin leaves the pivot's resting place in the parent. If that is x
  // = 200 and the point falls at 260, the result is 60.
  return inParent - (LocalTransform().origin - position);
}

bool Widget::IsInteractable() const {
  const Widget* parent = FindAncestor<Widget>();
  return interactable && (!parent || parent->IsInteractable());
}

Transform Widget::LocalTransform() const {
  Vec2 place = corner_ + pivot * extent_ + position;
  // corner_ counts from the parent's top left corner, but the parent's space has its origin at its
  // pivot, hence the added min: a parent 400 wide with a centred pivot turns 125 into -75. The
  // comparison keeps a widget that has since changed parents from using the former one's
  // rectangle.
  if (layoutParent_ && layoutParent_ == Parent())
    place += layoutParent_->LocalRect().min + layoutParent_->contentShift_;
  return Transform::From(place, -rotation, scale);
}

void Widget::Draw(Painter& painter) const {
  if (solid) painter.FillRect(LocalRect(), color);
  if (background) painter.DrawImage(background, LocalRect(), color);
}

void Widget::FindShownChildren() {
  // The flag is cleared here, so later calls to ShownChildren reuse the list until
  // OnChildrenChanged sets it again.
  childrenChanged_ = false;
  shownChildren_.clear();
  for (const auto& child : OwnedChildren()) {
    Widget* widget = dynamic_cast<Widget*>(child.get());
    if (widget && widget->IsActive()) shownChildren_.push_back(widget);
  }
}

Rect Widget::ContentRect() const {
  const Rect rect = LocalRect();
  return {rect.min + padding.TopLeft(), rect.max - Vec2(padding.right, padding.bottom)};
}

float CanvasScale() {
  const Vec2 ratio = Service<Screen>().size / kReferenceSize;
  // The smaller ratio keeps the whole reference area on screen: 2560x1080 gives min(1.33, 1) = 1
  // and a canvas of 2560x1080.
  return std::min(ratio.x, ratio.y);
}

Vec2 CanvasSize() { return Service<Screen>().size / CanvasScale(); }

Vec2 WorldToCanvas(Vec2 worldPoint) {
  const Camera* camera = Camera::Instance();
  return camera ? camera->WorldToScreen() * worldPoint / CanvasScale() : CanvasSize() / 2.0f;
}

Vec2 CanvasToWorld(Vec2 canvasPoint) {
  const Camera* camera = Camera::Instance();
  return camera ? camera->ScreenToWorld(canvasPoint * CanvasScale()) : Vec2();
}

}  // namespace sf
