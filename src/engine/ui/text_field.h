#pragma once

#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace sf {

/// One line that the player types. A tap starts the editing; Enter, or a press elsewhere, ends it.
class TextField : public Button {
 public:
  explicit TextField(const TextStyle& style = {});

  /// In characters.
  size_t maxLength = 24;
  /// Raised for the player's changes only.
  Signal<std::string> onChanged;
  Signal<std::string> onEndEdit;

  const std::string& Text() const { return text_->Text(); }
  void SetText(std::string text);
  Label& TextLabel() const { return *text_; }
  /// Shown while it is empty.
  Label& Placeholder() const { return *placeholder_; }

  void BeginEditing();
  void EndEditing();

 protected:
  void Update() override;
  void OnDisable() override { EndEditing(); }

 private:
  void Edit(std::u32string text);
  void OnKey(Key key);

  Label* text_;
  Widget* caret_;
  Label* placeholder_;
  bool editing_ = false;
};

}  // namespace sf
