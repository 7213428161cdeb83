#pragma once

#include "engine/ui/text_field.h"
#include "engine/ui/view.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/palette.h"

/// The parts that every screen is made of. `playtest tour DIR --only Kit` shows them all.
namespace sf::ui {

inline constexpr const char* kGoldIcon = "icons/gold";
inline constexpr const char* kGemIcon = "icons/gem";
inline constexpr const char* kAdvertIcon = "icons/advert";

std::string NameOf(Hue hue);

// --- Text. A "value" is shown as given; the others take a text key and its arguments, and follow the language.

/// White and outlined.
ViewOf<Label> Value(std::string text = {});
/// Plum, for paper.
ViewOf<Label> InkValue(std::string text = {});

ViewOf<Label> Keyed(ViewOf<Label> label, std::string key, const auto&... args) {
  label->SetKey(std::move(key), args...);
  return label;
}
ViewOf<Label> Text(std::string key, const auto&... args) { return Keyed(Value(), std::move(key), args...); }
ViewOf<Label> Title(std::string key, const auto&... args) { return Text(std::move(key), args...).TextSize(58); }
ViewOf<Label> InkText(std::string key, const auto&... args) { return Keyed(InkValue(), std::move(key), args...); }
/// Running text for a panel; with an empty key, to be set later.
ViewOf<Label> Body(std::string key = {}, const auto&... args) {
  return Keyed(Make<Label>(kBodyStyle).Tint(kCream), std::move(key), args...);
}
/// Running text for paper.
ViewOf<Label> InkBody(std::string key = {}, const auto&... args) { return Body(std::move(key), args...).Tint(kPlum); }

// --- Surfaces. Each is a column of its children.

View Surface(Image background, float padding);
/// Plum with a gold line: the body of a window.
View Panel(auto... children) { return Surface("ui/panel", 48).BlockTouches().Holding(std::move(children)...); }
/// A light inset for reading.
View Paper(auto... children) { return Surface("ui/paper", 28).Holding(std::move(children)...); }
/// A dark inset for lists.
View Well(auto... children) { return Surface("ui/well", 16).Holding(std::move(children)...); }
/// A raised plum tile. Other faces are "ui/card_" and a hue's name, "purple" or "sky".
View Card(auto... children) { return Surface("ui/card", 18).Gap(10).Holding(std::move(children)...); }

/// A red banner. Bind a Label to change its text.
View Ribbon(std::string titleKey);
/// A panel under a ribbon, for the middle of the screen. Bind a Label to change its title.
View Dialog(std::string titleKey, View content);
ViewOf<ChunkyButton> CloseButton();
/// The same with a close button on its corner.
View Dialog(std::string titleKey, View content, auto* owner, auto onClose) {
  return Dialog(std::move(titleKey), std::move(content))
      .Holding(CloseButton().CenterAt(kTopRight, {-22, 22}).OnTap(owner, std::move(onClose)));
}

// --- Controls

/// Named after its key. Bind a Label to change its text.
ViewOf<ChunkyButton> Button(std::string key, Hue hue = Green);
/// With an icon before the text.
ViewOf<ChunkyButton> Button(Image icon, std::string key, Hue hue);
/// Round.
ViewOf<ChunkyButton> IconButton(Image icon, Hue hue = Blue);
ViewOf<sf::PriceButton> PriceButton(Image currency, int64_t price = 0, Hue hue = Green);
ViewOf<TabButton> Tab(auto... children) { return Make<TabButton>().Holding(std::move(children)...); }
inline ViewOf<ToggleSwitch> Switch(bool on = false) { return Make<ToggleSwitch>(on); }
ViewOf<TextField> InputField(std::string placeholderKey = {});

// --- Read-outs

/// A currency's icon and amount. Bind a Label to change the amount.
View Pill(Image icon, std::string amount = "0");
ViewOf<ProgressBar> Bar(Hue hue, float value = 0);
/// A red dot on its parent's corner that says: something waits here. With a text, such as a count, it grows.
View Badge(std::string text = {});
/// A short message on a dark strip. Bind a Label to change it.
View Toast(std::string text = {});
/// A skeleton that loops an animation in real time, standing on the bottom edge. The Skeleton is on the figure's stage.
ViewOf<Figure> Puppet(std::string_view data, const std::vector<std::string>& skins, std::string_view animation,
                      float pixelsPerUnit);

}  // namespace sf::ui
