/*
 * Builds the ready-made views by chaining settings on a few base widgets: a label, stack or column
 * gets its style, background, sizes and padding, and goes back to the caller to be placed or
 * refined. Larger parts are made from smaller ones: InkValue, Pill, Badge and Toast start from
 * Value, and Dialog sets a Ribbon on a Panel, so a change to Value or Ribbon reaches them too.
 * Callbacks that capture parameters by reference rely on With running them before the function
 * returns.
 */
#include "foundation/kit/kit.h"

#include "engine/anim/skeleton.h"

namespace sf::ui {

// The hue's number is the index, so the names must keep the order of the enum, and a new hue needs
// a name here. Bar builds an image path from the result.
std::string NameOf(Hue hue) {
  constexpr const char* kNames[] = {"green", "blue", "red", "gold", "grey"};
  return kNames[hue];
}

ViewOf<Label> Value(std::string text) {
  return Make<Label>(kOutlinedStyle).With([&](Label& label) { label.SetText(std::move(text)); });
}

ViewOf<Label> InkValue(std::string text) {
  // The style is replaced as a whole, so the outline settings from Value go and the size falls
  // from 40 to 38.
  return Value(std::move(text)).Tint(kPlum).With([](Label& label) { label.style = kHeavyStyle; });
}

View Surface(Image background, float padding) { return Column().Background(background).Padding(padding); }

View Ribbon(std::string titleKey) {
  return Stack(Title(std::move(titleKey)).Lines(1))
      .Background("ui/ribbon")
      .Height(122)
      .MinSize(620)
      .MaxSize(1100)
      .Padding(100, 8, 100, 22);
}

View Dialog(std::string titleKey, View content) {
  return Panel(Ribbon(std::move(titleKey)).CenterAt(kTop, {0, 10}), std::move(content))
      .Padding(52, 88, 52, 60)
      .MinSize(820)
      .Margin(40, 56, 40, 10);
}

ViewOf<ChunkyButton> CloseButton() { return IconButton("icons/close", Red).Name("close"); }

ViewOf<ChunkyButton> Button(std::string key, Hue hue) {
  return Make<ChunkyButton>(hue).Name(key).Holding(Text(key).TextSize(44).Lines(2));
}

ViewOf<ChunkyButton> Button(Image icon, std::string key, Hue hue) {
  // The plain button already holds its text, so the icon is appended behind it and then moved to
  // index 0 to come first.
  return Button(std::move(key), hue).With([&](Widget& button) { button.Append(Icon(icon, 62))->SetSiblingIndex(0); });
}

ViewOf<ChunkyButton> IconButton(Image icon, Hue hue) {
  return Make<ChunkyButton>(hue, true).Holding(Icon(icon).Fill().Margin(12, 12, 12, 12));
}

ViewOf<sf::PriceButton> PriceButton(Image currency, int64_t price, Hue hue) {
  return Make<sf::PriceButton>(currency, hue).With([&](sf::PriceButton& button) { button.SetPrice(price); });
}

ViewOf<TextField> InputField(std::string placeholderKey) {
  return Make<TextField>(kHeavyStyle).Background("ui/paper").Size(520, 96).Padding(28, 8).With([&](TextField& field) {
    field.TextLabel().color = kInk;
    field.Placeholder().color = kPlum;
    field.Placeholder().SetKey(std::move(placeholderKey));
  });
}

View Pill(Image icon, std::string amount) {
  // The icon is 78 wide and starts 10 outside the left edge, so it reaches to 68; the padding of
  // 74 keeps the amount clear of it.
  return Stack(Icon(icon, 78).At(kLeft, {-10, 0}), Value(std::move(amount)).Lines(1))
      .Background("ui/pill")
      .Size(260, 68)
      .Padding(74, 0, 22, 0);
}

ViewOf<ProgressBar> Bar(Hue hue, float value) {
  return Make<ProgressBar>().Background("ui/bar_track").Size(kFill, 38).MinSize(120).With([&](ProgressBar& bar) {
    // The path is put together at run time, such as "ui/bar_" and "green", so each hue in use
    // needs an image of that name.
    bar.fillImage = "ui/bar_" + NameOf(hue);
    bar.value = value;
  });
}

View Badge(std::string text) {
  // Must be read before the text is moved away below. The side is both the height and the least
  // width: an empty badge is a dot of 40, a short text gets 52, and a longer one widens it.
  const float side = text.empty() ? 40 : 52;
  return Stack(Value(std::move(text)).TextSize(28).Lines(1))
      .Name("badge")
      .Background("ui/badge")
      .MinSize(side)
      .Height(side)
      .Padding(14, 0)
      .CenterAt(kTopRight, {-8, 8});
}

View Toast(std::string text) {
  return Stack(Value(std::move(text)))
      .Background("ui/toast")
      .MinSize(420, 96)
      .MaxSize(1400)
      .Padding(56, 22)
      .IgnoreTouches();
}

ViewOf<Figure> Puppet(std::string_view data, const std::vector<std::string>& skins, std::string_view animation,
                      float pixelsPerUnit) {
  ViewOf<Figure> figure = Make<Figure>(pixelsPerUnit).Fill();
  Skeleton* skeleton = figure->Stage().Add<Skeleton>(data);
  // Keeps the figure moving when game time is slowed or stopped.
  skeleton->realTime = true;
  skeleton->SetSkins(skins);
  // With an empty name no loop is started, and the caller can start one through the figure's
  // stage.
  if (!animation.empty()) skeleton->Loop(animation);
  return figure;
}

}  // namespace sf::ui
