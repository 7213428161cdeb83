/*
 * Edits one line of text, listening to the input service only between BeginEditing and EndEditing.
 * Typed text and Backspace both build a whole new string and pass it through Edit, which filters
 * and shortens it, shows it and tells the listeners.
 */
#include "engine/ui/text_field.h"

namespace sf {

TextField::TextField(const TextStyle& style)
    : text_(Add<Label>(style)), caret_(Add<Widget>()), placeholder_(Add<Label>(style)) {
  flow = Flow::Row;
  align = kLeft;
  gap = 2;
  pressedScale = 1;
  text_->maxLines = placeholder_->maxLines = 1;
  placeholder_->alpha = 0.45f;
  caret_->size = {3, style.size};
  caret_->solid = true;
  onTap.Connect(this, &TextField::BeginEditing);
}

void TextField::SetText(std::string text) {
  // This has to come before the move below, which gives the text away.
  placeholder_->SetActive(text.empty());
  text_->SetPlainText(std::move(text));
}

void TextField::BeginEditing() {
  // A second tap while editing stops here, so the listeners are not connected twice.
  if (std::exchange(editing_, true)) return;
  Input& input = Service<Input>();
  input.wantsText = true;
  input.textTyped.Connect(this, [this](const std::string& typed) { Edit(DecodeUtf8(Text() + typed)); });
  input.keyPressed.Connect(this, &TextField::OnKey);
  input.pressed.Connect(this, [this](Vec2 pixel) {
    if (!Bounds().Contains(pixel / CanvasScale())) EndEditing();
  });
}

void TextField::EndEditing() {
  if (!std::exchange(editing_, false)) return;
  Input& input = Service<Input>();
  input.wantsText = false;
  input.textTyped.Disconnect(this);
  input.keyPressed.Disconnect(this);
  input.pressed.Disconnect(this);
  onEndEdit(Text());
}

void TextField::OnKey(Key key) {
  if (key != Key::Backspace) return EndEditing();
  // Working on decoded characters lets Backspace remove a whole "é", which takes two bytes in
  // UTF-8.
  std::u32string text = DecodeUtf8(Text());
  if (!text.empty()) text.pop_back();
  Edit(std::move(text));
}

void TextField::Edit(std::u32string text) {
  std::erase_if(text, [](char32_t character) { return character < U' '; });
  // The smaller of the two lengths is used because resize would otherwise pad a short text with
  // null characters.
  text.resize(std::min(text.size(), maxLength));
  SetText(EncodeUtf8(text));
  onChanged(Text());
}

void TextField::Update() {
  const bool blinkOn = Time::Frame() % Time::kFramesPerSecond < Time::kFramesPerSecond / 2;
  caret_->color = text_->color;
  caret_->alpha = editing_ && blinkOn ? 1 : 0;
}

}  // namespace sf
