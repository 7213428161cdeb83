/*
 * Turns text with tags in angle brackets into a list of characters that each carry their own font,
 * size and colour. ParseRichText walks the decoded text and offers what stands between brackets to
 * the reader, which changes its stacks of open styles, adds a character, or refuses. What it
 * refuses stays in the text as ordinary characters. Font, size and colour have separate stacks, so
 * tags of different kinds may close in any order.
 */
#include "engine/render/type/rich_text.h"

#include "engine/core/format.h"

namespace sf {
namespace {

constexpr size_t kLongestTag = 32;
constexpr float kLargestSize = 1000;
constexpr char32_t kPictureMark = 0xfffc;

/// Keeps the tags that are open, and styles the characters between them.
class RichTextReader {
 public:
  explicit RichTextReader(const TextStyle& style) : style_(style) {}

  void Add(char32_t character, std::optional<int> picture = {}) {
    characters.push_back({character, bold_.empty() ? style_.font : bold_.back(),
                          sizes_.empty() ? style_.size : sizes_.back(),
                          colors_.empty() ? std::optional<Color>() : colors_.back(), picture});
  }

  /// Takes what stands between the angle brackets; false if that is no tag.
  bool Apply(std::string_view tag) {
    const size_t equals = tag.find('=');
    const std::string name = ToLower(Trim(tag.substr(0, equals)));
    if (equals != std::string_view::npos) {
      return ApplyValue(name, ToLower(Trim(ReplaceAll(std::string(tag.substr(equals + 1)), "\"", ""))));
    }
    if (name == "b") return Open(bold_, std::optional(Font::Heavy));
    if (name == "/b") return Close(bold_);
    if (name == "/color") return Close(colors_);
    if (name == "/size") return Close(sizes_);
    if (name == "br") Add('\n');
    return name == "br";
  }

  std::vector<StyledCharacter> characters;

 private:
  bool ApplyValue(std::string_view name, std::string_view value) {
    if (name == "color") return Open(colors_, Color::Parse(value));
    if (name == "size") return Open(sizes_, ReadSize(value));
    const std::optional<int> picture = name == "sprite" || name == "sprite index" ? ParseInt(value) : std::nullopt;
    if (picture) Add(kPictureMark, picture);
    return picture.has_value();
  }

  std::optional<float> ReadSize(std::string_view value) const {
    const bool percent = value.ends_with('%');
    // A percentage is of the label's own size, not of the size tag around it: with a style of 50,
    // "80%" gives 80 * 0.5 = 40. An unreadable number counts as 0, which the range below refuses.
    const float size =
        ParseFloat(value.substr(0, value.size() - percent)).value_or(0) * (percent ? style_.size / 100 : 1);
    return size > 0 && size <= kLargestSize ? std::optional(size) : std::nullopt;
  }

  template <class T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  static bool Close(auto& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  const TextStyle& style_;
  std::vector<Font> bold_;
  std::vector<float> sizes_;
  std::vector<Color> colors_;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style) {
  const std::u32string decoded = DecodeUtf8(text);
  RichTextReader reader(style);
  for (std::u32string_view rest = decoded; !rest.empty(); rest.remove_prefix(1)) {
    // The search covers 32 characters with both brackets among them, so a stray "<" never costs a
    // scan of the whole text.
    const size_t close = style.rich && rest[0] == '<' ? rest.substr(0, kLongestTag).find('>') : rest.npos;
    if (close != rest.npos && reader.Apply(EncodeUtf8(rest.substr(1, close - 1)))) {
      // Leaves the ">" for the loop's own step: in "<b>x", close is 2, so "<b" goes here and ">"
      // there.
      rest.remove_prefix(close);
    } else {
      reader.Add(rest[0]);
    }
  }
  return std::move(reader.characters);
}

std::string StripTags(std::string_view richText) {
  std::u32string plain;
  for (const StyledCharacter& styled : ParseRichText(richText, {})) {
    if (!styled.picture) plain += styled.character;
  }
  return EncodeUtf8(plain);
}

}  // namespace sf
