#include "tutorial/story/typed_text.h"

#include "engine/core/format.h"

namespace sf {
namespace {

/// The share of the way to the bottom that the text moves in a frame.
constexpr float kScrollFollow = 0.1f;

}  // namespace

TypedText::TypedText(TextStyle style) {
  size = {kFill, kFill};
  Append(ui::ScrollColumn(ui::Make<Label>(style).Width(kFill).Align(kTopLeft).Bind(tvContent_)).Fill().Bind(scroll_));
}

void TypedText::Type(std::string text) {
  tmpContent_ = std::move(text);
  // Whole characters, so that no letter of the five languages is ever shown half made.
  characters_ = DecodeUtf8(tmpContent_);
  typed_ = 0;
  isShowAll_ = false;
  tvContent_->SetPlainText({});
  scroll_->ScrollTo(0);
  StopTasks();
  TypeTask();
}

void TypedText::ShowAll() {
  if (isShowAll_) return;
  tvContent_->SetPlainText(tmpContent_);
  Finish();
}

Task TypedText::TypeTask() {
  while (!isShowAll_) {
    if (typed_ >= characters_.size()) {
      Finish();
      co_return;
    }
    ++typed_;
    tvContent_->SetPlainText(EncodeUtf8(std::u32string_view(characters_).substr(0, typed_)));
    co_await RealSeconds(kSecondsPerCharacter);
  }
}

void TypedText::Finish() {
  isShowAll_ = true;
  onShownAll();
}

void TypedText::Update() {
  if (!isShowAll_) scroll_->ScrollTo(scroll_->Progress() + (1 - scroll_->Progress()) * kScrollFollow);
}

}  // namespace sf
