#include "tutorial/overlay/typed_text.h"

#include "engine/render/text.h"
#include "engine/ui/view.h"
#include "foundation/kit/palette.h"

namespace sf {
namespace {

/// As long as the longest tag that labels read.
constexpr size_t kLongestTag = 32;

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

/// The code point that starts at `at`, and its length in bytes.
std::pair<char32_t, size_t> CodePointAt(std::string_view text, size_t at) {
  size_t end = at + 1;
  while (end < text.size() && IsContinuationByte(text[end])) ++end;
  const std::u32string decoded = DecodeUtf8(text.substr(at, end - at));
  return {decoded.empty() ? U'\0' : decoded.front(), end - at};
}

/// Accents that follow their letter, which are typed with it.
bool IsCombiningMark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036f) || (c >= 0x1ab0 && c <= 0x1aff) || (c >= 0x1dc0 && c <= 0x1dff) ||
         (c >= 0x20d0 && c <= 0x20ff) || (c >= 0xfe20 && c <= 0xfe2f);
}

/// The length of the tag at `at`, or 0 when what stands there is no tag that a label would read.
size_t TagLengthAt(std::string_view text, size_t at) {
  if (text[at] != '<') return 0;
  const size_t close = text.substr(at, kLongestTag).find('>');
  if (close == std::string_view::npos) return 0;
  const std::string_view tag = text.substr(at, close + 1);
  // A tag reads as nothing, or as the one picture it stands for; anything else is text with angle brackets.
  const std::string shown = StripTags(tag);
  return shown != tag && shown.size() <= 3 ? tag.size() : 0;
}

}  // namespace

std::vector<size_t> TypingStops(std::string_view richText) {
  std::vector<size_t> stops;
  size_t at = 0;
  while (at < richText.size()) {
    if (const size_t tag = TagLengthAt(richText, at)) {
      at += tag;
    } else {
      at += CodePointAt(richText, at).second;
      while (at < richText.size()) {
        const auto [next, length] = CodePointAt(richText, at);
        if (!IsCombiningMark(next)) break;
        at += length;
      }
    }
    stops.push_back(at);
  }
  return stops;
}

TypedText::TypedText(const TextStyle& textStyle) : Label(textStyle) {}

void TypedText::Type(std::string text, float secondsPerCharacter) {
  StopTasks();
  full_ = std::move(text);
  isShowAll_ = false;
  SetText({});
  TypeAll(secondsPerCharacter);
}

void TypedText::ShowAll() {
  if (isShowAll_) return;
  StopTasks();
  Finish();
}

Task TypedText::TypeAll(float secondsPerCharacter) {
  for (const size_t stop : TypingStops(full_)) {
    if (isShowAll_) co_return;
    SetText(full_.substr(0, stop));
    co_await RealSeconds(secondsPerCharacter);
  }
  Finish();
}

void TypedText::Finish() {
  isShowAll_ = true;
  SetText(full_);
  onFinished();
}

ui::ViewOf<TypedText> ui::TypedBody() { return Make<TypedText>(kBodyStyle).Tint(kCream); }

}  // namespace sf
