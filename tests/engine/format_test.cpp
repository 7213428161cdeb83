/*
 * Checks how text is formatted, how numbers are read from text and rounded, how UTF-8 is decoded
 * and encoded, and how JSON is parsed and written. Most checks are tables of input and expected
 * result, with the edge cases side by side; the last one also reads a real file from the
 * resources.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/json.h"

namespace sf {
namespace {

TEST(Format, FillsPlaceholdersAndLeavesBadOnesAsWritten) {
  // Ties go to the even digit, so 2.5 gives 2 and 3.5 gives 4, and a value that rounds to zero
  // loses its minus sign. Text put in for one placeholder is not searched for others, so "{1}"
  // comes out as it went in.
  const std::pair<std::string, std::string_view> cases[] = {
      {Format("{1} of {0}, {1}", "ten", 3), "3 of ten, 3"},
      {Format("{0:00}:{1:D2} {2:000}", 5, 7, -4), "05:07 -004"},
      {Format("{0:F1} {1:F0} {2:F0} {3:F1} {4:F2}", 1.26f, 2.5, 3.5, -0.01, 7), "1.3 2 4 0.0 7.00"},
      {Format("{0:0.##} {1:0.##} {2:0.0#} {3:#.#}", 2.0, 0.256, 3, 0.5), "2 0.26 3.0 .5"},
      {Format("{0:#,0} {1:N0} {2:N0} {3:#,0}", 1234567, -100000, 999.6, 0), "1,234,567 -100,000 1,000 0"},
      {Format("{0:0%} {1:0.0s}", 0.25f, 12), "25% 12.0s"},
      {Format("{0} {1} {2} {3}", 0.1f, 3.0f, -0.0, 1500000.0f), "0.1 3 0 1500000"},
      {Format("{0:N0}", INT64_MIN), "-9,223,372,036,854,775,808"},
      {Format("{0:F1} {1:00}", NAN, "text"), "NaN text"},
      {Format("{{0}} {{{0}}}", 1), "{0} {1}"},
      {Format("{1} {-1} {x} {} { {0} } {0", 9), "{1} {-1} {x} {} { 9 } {0"},
      {Format("{0:F999999999} {0:?} {0:\xFF} {0:}", 4), "4 4 4 4"},
      {Format("{0}{1}", "{1}", "!"), "{1}!"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Format, ReadsOnlyWholeTextsAsNumbers) {
  EXPECT_EQ(ParseInt(" +42\r\n"), 42);
  EXPECT_EQ(ParseInt64("-5000000000"), -5000000000);
  EXPECT_EQ(ParseFloat("-.5e1"), -5.0f);
  // 2147483648 is one more than the largest int, so it is refused rather than wrapped or clamped.
  for (const char* text : {"", " ", "1.5", "12x", "+-1", "1 2", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"", "1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Format, RoundsHalvesToEvenWithinTheRangeOfInt) {
  // Beyond the range of int the result is clamped to the nearer end, and NaN gives 0.
  const std::pair<double, int> cases[] = {{0.5, 0},  {1.5, 2},        {2.5, 2},         {-2.5, -2},
                                          {2.51, 3}, {1e30, INT_MAX}, {-1e30, INT_MIN}, {NAN, 0}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(RoundToInt(value), expected) << value;
}

TEST(Format, KeepsValidUtf8AndReplacesEachInvalidByte) {
  EXPECT_EQ(DecodeUtf8("aéệ😀"), U"aéệ😀");
  EXPECT_EQ(EncodeUtf8(U"aéệ😀"), "aéệ😀");
  // In order: a stray continuation byte, an overlong form, a cut-off sequence, a surrogate, a code
  // point above U+10FFFF, and a byte that UTF-8 never uses. Three bad bytes must give three
  // replacement characters, not one.
  for (const std::string_view bad : {"\x80", "\xC0\xAF", "\xE1\xBB", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_EQ(DecodeUtf8(bad), std::u32string(bad.size(), U'\uFFFD'));
  }
  // The signs ÷ and × lie as far apart in Unicode as ñ and Ñ do, yet they are no pair of cases and
  // must stay as they are.
  EXPECT_EQ(ToUpper("đường chiến thắng ơ ĩ, ação ñ ÷"), "ĐƯỜNG CHIẾN THẮNG Ơ Ĩ, AÇÃO Ñ ÷");
  EXPECT_EQ(ToLower("ĐƯỜNG CHIẾN THẮNG Ơ Ĩ, AÇÃO Ñ ×"), "đường chiến thắng ơ ĩ, ação ñ ×");
}

TEST(Json, KeepsOrderAndRefusesWhatIsMalformed) {
  EXPECT_EQ(ToJsonText(*ParseJson(R"({"b": [1], "a": null})")), R"({"b":[1],"a":null})");
  EXPECT_EQ(ToJsonText("\xFF"), "\"\uFFFD\"");
  EXPECT_FALSE(ParseJson(""));
  EXPECT_FALSE(ParseJson("{\"a\":"));
  // The brackets match, but nesting this deep is refused as well.
  EXPECT_FALSE(ParseJson(std::string(100000, '[') + std::string(100000, ']')));

  const std::filesystem::path file = ResourcePath("fonts/SemiBold.otf");
  try {
    ReadJsonFile(file);
    ADD_FAILURE() << "A font was read as JSON";
  } catch (const FileError& error) {
    EXPECT_TRUE(std::string_view(error.what()).starts_with(file.string()));
  }
}

}  // namespace
}  // namespace sf
