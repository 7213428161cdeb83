#pragma once

#include "engine/core/format.h"
#include "engine/ui/widget.h"

namespace sf {

/// Where labels get the texts of their keys: `Service<Translations>()`. Unconnected, a key reads as itself.
struct Translations {
  std::function<std::string(std::string_view key)> lookUp;
  /// Raise it to have every label look its key up again.
  int revision = 0;
};

/// No text is shrunk below this size.
inline constexpr float kSmallestText = 26;

/// A text. It wraps to the width it is given, and shrinks if it still does not fit.
class Label : public Widget {
 public:
  explicit Label(const TextStyle& textStyle = {}) : style(textStyle) {}

  TextStyle style;
  /// 0 for any number.
  int maxLines = 0;

  /// Rich text.
  void SetText(std::string text);
  /// For text from outside the game, such as a player's name: tags are not read, and what cannot fit is cut to "…".
  void SetPlainText(std::string text);
  void SetNumber(int64_t number) { SetText(std::to_string(number)); }
  /// The text of a key with its placeholders filled, in whichever language is current.
  template <class... Args>
  void SetKey(std::string key, const Args&... args) {
    key_ = std::move(key);
    args_ = {FormatArg(args)...};
    Translate();
  }

  const std::string& Text() const { return text_; }
  /// As the player reads it, without tags.
  std::string ShownText() const { return plain_ ? text_ : StripTags(text_); }

  bool Overflows() const override { return overflows_; }

 protected:
  void Draw(Painter& painter) const override;
  Demand MeasureContent(int axis) override;
  void OnLaidOut() override;

 private:
  void Translate();
  void Assign(std::string text, bool plain);
  void Refresh();
  /// Makes `layout_` the largest that stays within `room`.
  void FitInto(Vec2 room);
  TextLayout LayOutAt(std::string_view text, float textSize, float maxWidth) const;
  float SmallestSize() const { return std::min(style.size, kSmallestText); }

  std::string text_;
  bool plain_ = false;
  std::string key_;
  std::vector<FormatArg> args_;
  int revision_ = 0;

  // Measurements, kept until the text, the style or the room changes.
  std::optional<TextStyle> measuredStyle_;
  Demand width_;
  float wrappedWidth_ = -1;
  float wrappedHeight_ = 0;
  Vec2 fittedRoom_;
  TextLayout layout_;
  bool overflows_ = false;
};

}  // namespace sf
