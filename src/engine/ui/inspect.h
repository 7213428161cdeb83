#pragma once

#include "engine/ui/widget.h"

/// The interface as a player sees it, for tests and playtests.
namespace sf::ui {

/// Nothing tappable is smaller than this along either side.
inline constexpr float kSmallestControl = 88;

/// The active widgets that are neither faded out nor scaled to nothing, in drawing order, freshly laid out. Those
/// scrolled out of sight or lying under others are among them.
std::vector<Widget*> ShownWidgets();
/// What a label reads as; empty for other widgets.
std::string TextOf(const Widget& widget);
/// In screen pixels, as last laid out.
Rect ScreenRect(const Widget& widget);
/// A screen pixel where a press would reach the widget: the control that it is, lies in or holds. None if it is
/// covered, disabled or out of sight.
std::optional<Vec2> TapPoint(Widget& widget);
/// Scrolls whatever scroll views it lies in, so that it is in sight.
void ScrollIntoView(Widget& widget);

/// Its class without namespaces.
std::string ClassName(const Node& node);
/// The names (or else classes) from the canvas down to it, for messages.
std::string PathOf(const Node& node);

/// Text or content that does not fit, text that is too small, and controls that are too small or off the screen.
std::vector<std::string> LayoutProblems();

}  // namespace sf::ui
