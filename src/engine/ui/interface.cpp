/*
 * Keeps the list of layers, which are widgets with a sorting order, and runs layout, drawing and
 * touches over it. Drawing goes from the bottom layer up and from parent to child, and hit testing
 * goes the opposite way, so the topmost widget is found first. Both leave out children that have
 * their own sorting order, because these come up as layers themselves. A touch that hits something
 * gets a grip, which remembers what it hit, pressed and dragged until it ends.
 */
#include "engine/ui/interface.h"

#include <ranges>

#include "engine/render/painter.h"

namespace sf {
namespace {

constexpr float kDragThreshold = 18;
/// How far a widget's children are assumed to stick out of it, when a scroll view passes over those out of sight.
constexpr float kCullMargin = 200;

Transform ParentTransform(const Widget& widget) { return widget.Parent()->WorldTransform(); }

}  // namespace

Interface::Interface() {
  Service<Input>().SetFilter(this);
  Service<OverlaySlot>().overlay = this;
}

Interface::~Interface() {
  Service<Input>().SetFilter(nullptr);
  Service<OverlaySlot>().overlay = nullptr;
}

void Interface::AddLayer(Widget* widget) {
  if (std::ranges::find(layers_, widget, &Handle<Widget>::Get) == layers_.end()) layers_.push_back(widget);
}

std::vector<Widget*> Interface::Layers() {
  // Layers leave the list here, once their widget is gone or has lost its sorting order.
  std::erase_if(layers_, [](const Handle<Widget>& layer) { return !layer || !layer->sortingOrder_; });
  std::vector<Widget*> shown;
  for (Widget* layer : layers_) {
    if (layer->IsActiveInTree()) shown.push_back(layer);
  }
  // Stable, so layers of equal order stay in the order in which they were added.
  std::ranges::stable_sort(shown, {}, [](const Widget* layer) { return *layer->sortingOrder_; });
  return shown;
}

void Interface::LayOut() {
  for (Widget* layer : Layers()) {
    if (!dynamic_cast<Widget*>(layer->Parent())) layer->UpdateLayout();
  }
}

void Interface::Render(Painter& painter) {
  const Transform toScreen = Transform::From({}, 0, Vec2(CanvasScale()));
  for (Widget* layer : Layers()) {
    painter.transform = toScreen * ParentTransform(*layer);
    painter.alpha = 1;
    // DrawTree starts at the layer, so the fading of its ancestors is gathered here: two at 0.5
    // give 0.25.
    for (const Node* node = layer->Parent(); node; node = node->Parent()) painter.alpha *= node->alpha;
    DrawTree(*layer, painter, false);
  }
}

void Interface::DrawTree(Widget& widget, Painter& painter, bool clipped) {
  const Transform transform = painter.transform * widget.LocalTransform();
  const float alpha = painter.alpha * widget.alpha;
  if (alpha <= 0 || transform.Determinant() == 0) return;
  // Drawing a child leaves its own transform and alpha in the painter, so these are set again
  // before each child and before DrawOverChildren.
  const auto enter = [&] {
    painter.transform = transform;
    painter.alpha = alpha;
  };

  enter();
  // This must come before PushClip, or the clip would never be popped.
  if (clipped && !painter.IsVisible(widget.LocalRect().Grown(kCullMargin))) return;
  if (widget.clips) painter.PushClip(widget.LocalRect());
  widget.Draw(painter);
  for (Widget* child : widget.ShownChildren()) {
    enter();
    if (!child->sortingOrder_) DrawTree(*child, painter, widget.IsEndless(0) || widget.IsEndless(1));
  }
  enter();
  widget.DrawOverChildren(painter);
  if (widget.clips) painter.PopClip();
}

Widget* Interface::HitTest(Vec2 point) {
  const std::vector<Widget*> layers = Layers();
  for (Widget* layer : layers | std::views::reverse) {
    if (Widget* hit = HitTree(*layer, ParentTransform(*layer).Inverse() * point)) return hit;
  }
  return nullptr;
}

Widget* Interface::HitTree(Widget& widget, Vec2 pointInParent) {
  const Transform transform = widget.LocalTransform();
  // A transform with a determinant of 0 has no inverse to map the point with.
  if (widget.ignoresTouches || transform.Determinant() == 0) return nullptr;
  const Vec2 point = transform.Inverse() * pointInParent;
  const bool inside = widget.LocalRect().Contains(point);
  if (widget.clips && !inside) return nullptr;
  for (Widget* child : widget.ShownChildren() | std::views::reverse) {
    if (Widget* hit = child->sortingOrder_ ? nullptr : HitTree(*child, point)) return hit;
  }
  return inside && widget.blocksTouches ? &widget : nullptr;
}

Widget* Interface::ControlAt(Vec2 point) {
  Widget* widget = HitTest(point);
  while (widget && !widget->IsControl()) widget = widget->FindAncestor<Widget>();
  // A disabled control ends the search with null; the press does not pass to a control further up.
  return widget && widget->IsInteractable() ? widget : nullptr;
}

bool Interface::TakeTouch(const Touch& touch) {
  const Vec2 point = touch.position / CanvasScale();
  Widget* hit = HitTest(point);
  if (!hit) return false;
  Widget* control = ControlAt(point);
  // The hit is kept even when there is no control, since a drag may start from any widget.
  grips_[touch.id] = {.hit = hit, .pressed = control, .point = point};
  if (control) control->OnPress(point);
  return true;
}

void Interface::OnTouch(const Touch& touch) {
  Grip& grip = grips_[touch.id];
  const Vec2 point = touch.position / CanvasScale();
  // Travel counts from where the touch began and decides whether it is a drag; delta counts from
  // the last call and moves what is dragged.
  const Vec2 travel = point - touch.startPosition / CanvasScale();
  const Vec2 delta = point - std::exchange(grip.point, point);
  if (!grip.dragged && glm::length(travel) > kDragThreshold) TryDrag(grip, travel);
  if (grip.dragged) grip.dragged->OnDrag(point, delta);
  if (touch.phase != Touch::Phase::Ended) return;

  // Takes the grip out of the map before any handler runs. The reference `grip` is dead from here
  // on.
  const Grip ended = grips_.extract(touch.id).mapped();
  if (ended.dragged) ended.dragged->EndDrag();
  if (!ended.pressed) return;
  // A tap must end on the control it began on, which must still be enabled.
  const bool tapped = !touch.cancelled && ControlAt(point) == ended.pressed;
  tapsDelivered_ += tapped;
  ended.pressed->OnRelease(tapped);
}

void Interface::TryDrag(Grip& grip, Vec2 direction) {
  for (Widget* widget = grip.hit; widget; widget = widget->FindAncestor<Widget>()) {
    if (!widget->IsInteractable() || !widget->BeginDrag(direction)) continue;
    grip.dragged = widget;
    // Ends the press without a tap. The handle is emptied as well, so that OnTouch does not
    // release it a second time.
    if (Widget* pressed = std::exchange(grip.pressed, nullptr)) pressed->OnRelease(false);
    return;
  }
}

bool Interface::TakeWheel(Vec2 pointer, float notches) {
  Widget* hit = HitTest(pointer / CanvasScale());
  Widget* widget = hit;
  while (widget && !(widget->IsInteractable() && widget->OnWheel(notches))) widget = widget->FindAncestor<Widget>();
  // The wheel counts as taken even if no widget used it, as long as the pointer was over one.
  return hit != nullptr;
}

}  // namespace sf
