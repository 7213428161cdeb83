/*
 * Answers what is on the screen, mostly by walking the node tree afresh for each question. Collect
 * gathers the active nodes that pass a test, ShownWhere drops those hidden by themselves or by an
 * ancestor, and the public queries supply the test. ReachablePoint and ReachableControls add where
 * a tap would land, and DescribeScreen prints the same class names and texts that the queries
 * match. The tree keeps ownership of the returned nodes, so the pointers must not outlive a change
 * that removes them.
 */
#include "playtest/screen.h"

#include <fmt/format.h>

#include <typeindex>

#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/inspect.h"
#include "engine/ui/interface.h"

namespace sf::playtest {
namespace {

/// Scripts ask for classes in every frame, and spelling one out is slow.
struct ClassNames {
  std::unordered_map<std::type_index, std::string> byType;
};

const std::string& ClassOf(const Node& node) {
  // The first node of a class inserts an empty string here, which the next line fills once. The
  // returned reference stays good while other classes are added, since an unordered_map does not
  // move its elements.
  std::string& name = Service<ClassNames>().byType[typeid(node)];
  if (name.empty()) name = ui::ClassName(node);
  return name;
}

bool IsVisible(const Node& node) { return node.alpha > 0 && node.scale.x != 0 && node.scale.y != 0; }

void Collect(const Node& parent, const std::function<bool(const Node&)>& wanted, std::vector<Node*>& found) {
  for (const auto& child : parent.OwnedChildren()) {
    if (!child->IsActiveInTree()) continue;
    if (wanted(*child)) found.push_back(child.get());
    Collect(*child, wanted, found);
  }
}

std::vector<Node*> ActiveWhere(const std::function<bool(const Node&)>& wanted) {
  std::vector<Node*> found;
  Collect(Engine::Current().Root(), wanted, found);
  return found;
}

std::vector<Node*> ShownWhere(const std::function<bool(const Node&)>& wanted) {
  std::vector<Node*> found = ActiveWhere(wanted);
  // Climbs from the node while everything is visible. Reaching null means that no ancestor hides
  // it; stopping earlier means that one has no alpha or a zero scale, so the node is dropped even
  // if it is itself opaque.
  std::erase_if(found, [](const Node* node) {
    while (node && IsVisible(*node)) node = node->Parent();
    return node != nullptr;
  });
  return found;
}

bool IsCalled(const Node& node, std::string_view name) {
  // An empty name matches nothing; otherwise an empty step, as in "/buy", would match every
  // unnamed node.
  return !name.empty() && (node.name == name || ClassOf(node) == name);
}

// Tries the whole path as one name first, so a node whose own name has a slash can be found.
// Otherwise the last step must fit this node and the rest some ancestor, with gaps allowed: for
// "A/B/C" the node is C, a node above it is B, and one above that is A.
bool Matches(const Node& node, std::string_view path) {
  if (IsCalled(node, path)) return true;
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos || !IsCalled(node, path.substr(slash + 1))) return false;
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (Matches(*above, path.substr(0, slash))) return true;
  }
  return false;
}

std::string TextOf(const Node& node) {
  if (const auto* text = dynamic_cast<const WorldText*>(&node)) return text->Text();
  const auto* widget = dynamic_cast<const Widget*>(&node);
  return widget ? ui::TextOf(*widget) : "";
}

/// Where a node of the world is on the screen: the middle of its collider, if it has one.
std::optional<Vec2> WorldPixel(const Node& node) {
  if (!Camera::Instance()) return std::nullopt;
  const Collider* collider = node.Find<Collider>();
  return Camera::Instance()->WorldToScreen() *
         (collider ? collider->WorldTransform() * collider->box.Center() : node.WorldPosition());
}

/// Nothing for what is only there to arrange or adorn.
std::optional<std::string> LineFor(Node& node) {
  static const std::set<std::string> kPlainClasses{"Node",   "Widget",       "Picture",   "Label",   "Sprite",
                                                   "Canvas", "BoneFollower", "Particles", "Skeleton"};
  const std::string text = TextOf(node);
  if (node.name.empty() && text.empty() && kPlainClasses.contains(ClassOf(node))) return std::nullopt;

  std::string line = ClassOf(node);
  if (!node.name.empty() && node.name != line) line += " " + node.name;
  if (auto* widget = dynamic_cast<Widget*>(&node)) {
    const Rect rect = ui::ScreenRect(*widget);
    line += fmt::format(" [{:.0f},{:.0f} {:.0f}x{:.0f}]", rect.min.x, rect.min.y, rect.Size().x, rect.Size().y);
    if (widget->IsControl()) line += ui::TapPoint(*widget) ? " (tappable)" : " (out of reach)";
  } else if (const auto pixel = WorldPixel(node); pixel && node.position != Vec2()) {
    // A node that sits exactly at its parent's origin gets no coordinates, and neither does one
    // without a camera to project it.
    line += fmt::format(" [{:.0f},{:.0f}]", pixel->x, pixel->y);
  }
  // Line breaks in the text are written as \n, so that each node keeps to one line.
  return text.empty() ? line : fmt::format("{} \"{}\"", line, ReplaceAll(text, "\n", "\\n"));
}

void Describe(const Node& parent, int depth, std::string& lines) {
  for (const auto& child : parent.OwnedChildren()) {
    if (!child->IsActiveInTree() || !IsVisible(*child)) continue;
    const std::optional<std::string> line = LineFor(*child);
    if (line) lines += fmt::format("\n{:{}}{}", "", 2 * depth, *line);
    // A node without a line adds no depth, so its children are indented as if they belonged to the
    // nearest printed ancestor.
    Describe(*child, depth + line.has_value(), lines);
  }
}

}  // namespace

std::vector<Node*> ShownNodes(std::string_view path) {
  return ShownWhere([&](const Node& node) { return Matches(node, path); });
}

bool IsClassActive(std::string_view className) {
  // Alpha and scale are not looked at here, so a popup that is active but still fully transparent
  // counts already.
  return !ActiveWhere([&](const Node& node) { return ClassOf(node) == className; }).empty();
}

std::vector<Node*> NodesReading(std::string_view text) {
  std::vector<Node*> nodes = ShownWhere([&](const Node& node) { return TextOf(node).find(text) != std::string::npos; });
  const auto readsMore = [&](const Node* node) { return TextOf(*node) != text; };
  // If at least one node reads exactly so, the longer ones are removed. With "Play" and "Play
  // again" shown, asking for "Play" gives only the first; asking for "Pl" gives both.
  if (!std::ranges::all_of(nodes, readsMore)) std::erase_if(nodes, readsMore);
  return nodes;
}

std::optional<Vec2> ReachablePoint(Node& node) {
  if (!node.IsActiveInTree()) return std::nullopt;
  if (auto* widget = dynamic_cast<Widget*>(&node)) return ui::TapPoint(*widget);
  const std::optional<Vec2> pixel = WorldPixel(node);
  const bool onScreen = pixel && Rect{{}, Service<Screen>().size}.Contains(*pixel);
  // A world node can be tapped only where no part of the interface is hit first. HitTest is asked
  // in canvas units, hence the division of the pixel by the scale.
  return onScreen && !Service<Interface>().HitTest(*pixel / CanvasScale()) ? pixel : std::nullopt;
}

std::vector<std::pair<Node*, Vec2>> ReachableControls() {
  std::vector<std::pair<Node*, Vec2>> controls;
  for (Widget* widget : ui::ShownWidgets()) {
    if (!widget->IsControl()) continue;
    if (const std::optional<Vec2> point = ui::TapPoint(*widget)) controls.emplace_back(widget, *point);
  }
  return controls;
}

std::string DescribeScreen() {
  // The rectangles and tap points below are read from the widgets, so the layout has to be brought
  // up to date first.
  Service<Interface>().LayOut();
  std::string lines = fmt::format("On screen in scene \"{}\", {:.1f} s after launch:", SceneName(), Time::RealNow());
  Describe(Scene(), 1, lines);
  Describe(Persistent(), 1, lines);
  return lines;
}

}  // namespace sf::playtest
