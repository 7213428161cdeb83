#pragma once

#include "engine/ui/view.h"

namespace sf {

/// A text that types itself a character at a time on the real clock, so that it goes on while the battle is paused,
/// inside a column that keeps its newest line in sight.
class TypedText : public Widget {
 public:
  static constexpr float kSecondsPerCharacter = 0.015f;

  explicit TypedText(TextStyle style);

  /// Empties the text and starts typing `text` from its first character.
  void Type(std::string text);
  /// The whole text at once; typing stops before its next character.
  void ShowAll();
  /// From the end of typing or a skip, until the next Type.
  bool IsShowAll() const { return isShowAll_; }
  const std::string& FullText() const { return tmpContent_; }
  Label& Content() { return *tvContent_; }

  /// Raised once for each text, when all of it is shown.
  Signal<> onShownAll;

 private:
  void Update() override;
  Task TypeTask();
  void Finish();

  Handle<ScrollView> scroll_;
  Handle<Label> tvContent_;
  std::string tmpContent_;
  std::u32string characters_;
  size_t typed_ = 0;
  bool isShowAll_ = true;
};

}  // namespace sf
