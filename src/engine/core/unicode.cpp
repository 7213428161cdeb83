/*
 * Decodes UTF-8 into code points, encodes them back, and changes the case of letters on top of
 * both. Malformed input raises no error: a bad byte or code point becomes U+FFFD, so text with
 * broken bytes does not come back unchanged from a change of case.
 */
#include <bit>

#include "engine/core/format.h"

namespace sf {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The first character that needs one, two, three and four bytes.
constexpr char32_t kFirstOfLength[] = {0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

/// The character that `text` starts with, and how many bytes it takes.
std::pair<char32_t, size_t> DecodeFirst(std::string_view text) {
  // A fault uses up one byte only, so decoding resumes at the very next one and a caller's loop
  // still moves on.
  constexpr std::pair<char32_t, size_t> kInvalid{kReplacement, 1};
  const auto lead = static_cast<unsigned char>(text[0]);
  // The leading one bits give the length: 0xE2 is 11100010, so three bytes. A count of 1 is a
  // continuation byte without its lead.
  const size_t length = std::countl_one(lead);
  if (length == 0) return {lead, 1};
  if (length == 1 || length > 4 || length > text.size()) return kInvalid;
  char32_t code = lead & (0x7F >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return kInvalid;
    code = code << 6 | (byte & 0x3F);
  }
  // Refuses a character spelled in more bytes than it needs: C0 80 decodes to 0, which is below
  // the 0x80 that two bytes start at.
  return code >= kFirstOfLength[length - 1] && IsCharacter(code) ? std::pair(code, length) : kInvalid;
}

/// A run of capitals whose small letters lie `offset` further on. At an offset of 1, the two kinds alternate.
struct Capitals {
  char32_t first, last, offset;

  bool Contains(char32_t code) const {
    return code >= first && code <= last && (offset > 1 || (code - first) % 2 == 0);
  }
};

// The runs break where the pairing does: × lies between Ö and Ø and has no small letter.
// Characters outside the runs stay as they are.
constexpr Capitals kCapitals[] = {{U'A', U'Z', 32}, {U'À', U'Ö', 32}, {U'Ø', U'Þ', 32}, {U'Ā', U'Į', 1},
                                  {U'Ĳ', U'Ķ', 1},  {U'Ĺ', U'Ň', 1},  {U'Ŋ', U'Ŷ', 1},  {U'Ź', U'Ž', 1},
                                  {U'Ơ', U'Ơ', 1},  {U'Ư', U'Ư', 1},  {U'Ạ', U'Ỹ', 1}};

std::string ChangeCase(std::string_view text, bool toUpper) {
  std::u32string codes = DecodeUtf8(text);
  for (char32_t& code : codes) {
    const auto run = std::ranges::find_if(kCapitals, [&](const Capitals& capitals) {
      // A small letter is looked up by the capital it would belong to: 'a' is 97, less 32 gives
      // 65, which is 'A'. A code below the offset wraps to a huge number and matches no run.
      return capitals.Contains(toUpper ? code - capitals.offset : code);
    });
    if (run != std::end(kCapitals)) code = toUpper ? code - run->offset : code + run->offset;
  }
  return EncodeUtf8(codes);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) {
    const auto [code, length] = DecodeFirst(text);
    codes += code;
    text.remove_prefix(length);
  }
  return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr unsigned kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
  std::string bytes;
  for (char32_t code : text) {
    if (!IsCharacter(code)) code = kReplacement;
    // The index of the length class, which is also the number of bytes after the lead. U+20AC lies
    // below 0x10000, at index 3, so it gets 2, and the lead is 0xE0 | 0x2 = 0xE2.
    auto following = std::ranges::upper_bound(kFirstOfLength, code) - kFirstOfLength - 1;
    bytes += static_cast<char>(kLeadBits[following] | code >> 6 * following);
    while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
  }
  return bytes;
}

std::string ToUpper(std::string_view text) { return ChangeCase(text, true); }
std::string ToLower(std::string_view text) { return ChangeCase(text, false); }

}  // namespace sf
