/*
 * Answers questions about the interface by asking the same code that lays it out and routes its
 * touches. ShownWidgets lays everything out and walks each layer from the bottom up, and
 * LayoutProblems runs its checks over that list. Widget rectangles are in canvas units, while
 * ScreenRect and TapPoint multiply by the canvas scale to give screen pixels.
 */
#include "engine/ui/inspect.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace sf::ui {
namespace {

constexpr float kSlack = 1;

void Collect(Widget& widget, std::vector<Widget*>& shown) {
  // Returning here leaves out the whole subtree, since children inherit the fading and the scale.
  if (!widget.IsActive() || widget.alpha <= 0 || widget.LocalTransform().Determinant() == 0) return;
  shown.push_back(&widget);
  for (const auto& node : widget.OwnedChildren()) {
    Widget* child = dynamic_cast<Widget*>(node.get());
    // A child with a sorting order is a layer of its own, and would be listed twice if it were
    // followed here.
    if (child && !child->SortingOrder()) Collect(*child, shown);
  }
}

bool IsWithin(const Node* node, const Node* ancestor) {
  while (node && node != ancestor) node = node->Parent();
  return node != nullptr;
}

std::optional<std::string> ProblemOf(const Widget& widget) {
  const Label* label = dynamic_cast<const Label*>(&widget);
  const Vec2 size = widget.LocalRect().Size();
  if (widget.Overflows()) {
    return fmt::format("{} does not fit in {:.0f}x{:.0f}", label ? '"' + label->Text() + '"' : "the content", size.x,
                       size.y);
  }
  if (label && label->style.size < kSmallestText) return fmt::format("the text \"{}\" is too small", label->Text());
  if (!widget.IsControl()) return std::nullopt;

  // Measured in the widget's own units, with a slack of 1: a side of 87.5 still passes.
  if (std::min(size.x, size.y) < kSmallestControl - kSlack)
    return fmt::format("{:.0f}x{:.0f} is too small to tap", size.x, size.y);
  const Rect screen = Rect{{}, Service<Screen>().size}.Grown(kSlack);
  const Rect rect = ScreenRect(widget);
  // A control in a scroll view can be scrolled into sight, and a disabled one need not be reached.
  const bool mayLeave = widget.FindAncestor<ScrollView>() || !widget.IsInteractable();
  if (!mayLeave && !(screen.Contains(rect.min) && screen.Contains(rect.max))) return "the control is off the screen";
  return std::nullopt;
}

}  // namespace

std::vector<Widget*> ShownWidgets() {
  Interface& interface = Service<Interface>();
  interface.LayOut();
  std::vector<Widget*> shown;
  for (Widget* layer : interface.Layers()) Collect(*layer, shown);
  return shown;
}

std::string TextOf(const Widget& widget) {
  const Label* label = dynamic_cast<const Label*>(&widget);
  return label ? label->ShownText() : "";
}

Rect ScreenRect(const Widget& widget) {
  return (Transform::From({}, 0, Vec2(CanvasScale())) * widget.WorldTransform()).Bounds(widget.LocalRect());
}

std::optional<Vec2> TapPoint(Widget& widget) {
  const Rect rect = widget.Bounds().Intersection({{}, CanvasSize()});
  if (rect.Size().x <= 0 || rect.Size().y <= 0) return std::nullopt;
  for (const Vec2& place :
       {kCenter, Vec2(0.15f, 0.15f), Vec2(0.85f, 0.15f), Vec2(0.15f, 0.85f), Vec2(0.85f, 0.85f), Vec2(0.02f, 0.5f)}) {
    // The places are shares of the visible part: in one that starts at (100, 200) and measures
    // 200x100, (0.15, 0.15) is the point (130, 215). Several are tried because something may cover
    // the middle.
    const Vec2 point = rect.min + rect.Size() * place;
    const Widget* control = Service<Interface>().ControlAt(point);
    if (!control) continue;
    const bool reached =
        widget.IsControl() ? control == &widget : IsWithin(&widget, control) || IsWithin(control, &widget);
    if (reached) return point * CanvasScale();
  }
  return std::nullopt;
}

void ScrollIntoView(Widget& widget) {
  // Goes from the innermost view outwards.
  for (auto* view = widget.FindAncestor<ScrollView>(); view; view = view->FindAncestor<ScrollView>())
    view->ScrollToShow(&widget);
}

std::string ClassName(const Node& node) {
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
  const std::string_view full = demangled.get();
  // Cuts after the last colon before any template arguments, so "sf::Box<sf::Item>" becomes
  // "Box<sf::Item>". Without a colon, npos + 1 wraps to 0 and the whole name stays.
  return std::string(full.substr(full.rfind(':', full.find('<')) + 1));
}

std::string PathOf(const Node& node) {
  const std::string own = node.name.empty() ? ClassName(node) : node.name;
  const Widget* parent = node.FindAncestor<Widget>();
  return parent ? PathOf(*parent) + "/" + own : own;
}

std::vector<std::string> LayoutProblems() {
  std::vector<std::string> problems;
  for (const Widget* widget : ShownWidgets()) {
    if (const auto problem = ProblemOf(*widget)) problems.push_back(PathOf(*widget) + ": " + *problem);
  }
  return problems;
}

}  // namespace sf::ui
