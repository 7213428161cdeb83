#pragma once

#include "engine/ui/label.h"
#include "engine/ui/view.h"

namespace sf {

/// Seconds of real time between two characters of typed text.
inline constexpr float kTypingSeconds = 0.015f;

/// Where typing may stop in a rich text: after each whole character (a letter with its accents) and each whole tag,
/// as byte offsets in order, the last being the text's length.
std::vector<size_t> TypingStops(std::string_view richText);

/// A label that types its text, a character at a time, on real time, so that it goes on while the battle is paused.
class TypedText : public Label {
 public:
  explicit TypedText(const TextStyle& textStyle);

  /// Empties the label and starts typing `text` anew; an empty text is finished at once.
  void Type(std::string text, float secondsPerCharacter = kTypingSeconds);
  /// Shows the whole text at once. Typing stops without adding a character.
  void ShowAll();
  /// The whole text is shown, by typing or by ShowAll.
  bool IsShowingAll() const { return isShowAll_; }

  /// Raised once for each text, when the whole of it is shown.
  Signal<> onFinished;

 private:
  Task TypeAll(float secondsPerCharacter);
  void Finish();

  std::string full_;
  bool isShowAll_ = true;
};

namespace ui {
/// Running text for a panel that is typed; it starts empty.
ViewOf<TypedText> TypedBody();
}  // namespace ui

}  // namespace sf
