#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

namespace sf {

namespace ui {
/// Green is go or buy, blue is neutral, red is attack or close, gold is special, grey is unavailable.
enum Hue { Green, Blue, Red, Gold, Grey };
}  // namespace ui

/// The chunky button. It sinks when pressed, and turns grey while it is not interactable.
class ChunkyButton : public Button {
 public:
  explicit ChunkyButton(ui::Hue hue, bool round = false);

  void SetHue(ui::Hue hue);

 private:
  bool round_;
};

/// A button that shows a currency and an amount.
class PriceButton : public ChunkyButton {
 public:
  PriceButton(Image currency, ui::Hue hue);

  /// A price that the player cannot pay is written in red.
  void SetPrice(int64_t price, bool affordable = true);
  /// For a store's price text, or "Free".
  void SetPriceText(std::string text);
  /// No image hides the icon.
  void SetCurrency(Image currency);

 private:
  Handle<Picture> currency_;
  Handle<Label> amount_;
};

/// One of a set of choices: a plum tile that turns gold when selected.
class TabButton : public Button {
 public:
  TabButton();

  void SetSelected(bool selected);
  bool IsSelected() const { return selected_; }

 private:
  bool selected_ = false;
};

/// Shows on or off. A tap only raises onTap: the owner of the setting decides, and calls SetOn.
class ToggleSwitch : public Button {
 public:
  explicit ToggleSwitch(bool on);

  void SetOn(bool on);
  bool IsOn() const { return on_; }

 private:
  Handle<Widget> track_;
  Handle<Picture> knob_;
  bool on_ = false;
};

}  // namespace sf
