/*
 * Lays out short marked-up strings and checks which glyphs, pictures, lines and sizes come out.
 * Shown() flattens a layout into one string, so that dropped tags and line breaks can be compared
 * as text; colours, sizes and widths are read from the layout itself.
 */
#include "engine/render/text.h"

#include "engine/core/format.h"
#include "support/engine_test.h"

namespace sf {
namespace {

using TextTest = EngineTest;

/// What a layout shows, without blanks, and with "/" between lines.
std::string Shown(const TextLayout& layout) {
  std::u32string text;
  for (size_t i = 0; i < layout.glyphs.size(); ++i) {
    // A new line is told by a change of height between neighbours, so an empty line leaves no mark
    // of its own.
    if (i > 0 && layout.glyphs[i].position.y != layout.glyphs[i - 1].position.y) text += '/';
    text += layout.glyphs[i].character;
  }
  return EncodeUtf8(text);
}

TEST_F(TextTest, OddInputShowsSomethingSensible) {
  // Tags that can be read vanish even when unclosed or unopened, while those with unusable values
  // stay as typed. The literal is split after \xff because the b would count as another hex digit.
  const std::pair<std::string, std::string> cases[] = {
      {"<color=red>open<size=20>ended", "openended"},
      {"</color></size></b>stray", "stray"},
      {"1 > 0 < 2", "1>0<2"},
      {"<<b>x<", "<x<"},
      {"<color=#12>x<size=-5><sprite=x>", "<color=#12>x<size=-5><sprite=x>"},
      {"a<br>b\r\nc", "a/b/c"},
      {"Chiến thắng", "Chiếnthắng"},
      {"a\xff"
       "b\xe1",
       "a?b?"},
      {"", ""}};
  for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(LayOutText(text, {})), shown) << text;
  EXPECT_EQ(Shown(LayOutText("<b>x", {.rich = false})), "<b>x");
}

TEST_F(TextTest, TagsNest) {
  // Sizes are relative to 40, so b and c get 20. Closing a tag brings back what was around it: c
  // is red again, and d has no colour of its own.
  const TextLayout layout = LayOutText(
      "<color=#f00>a<size=50%><color=#00f>b</color>c</size></color>d<sprite=0><sprite index=1>", {.size = 40});
  ASSERT_EQ(Shown(layout), "abcd");
  EXPECT_EQ(layout.glyphs[1].color, Color::Hex(0x0000ff));
  EXPECT_EQ(layout.glyphs[2].color, Color::Hex(0xff0000));
  EXPECT_EQ(layout.glyphs[2].size, 20);
  EXPECT_FALSE(layout.glyphs[3].color);
  EXPECT_EQ(layout.glyphs[3].size, 40);
  EXPECT_EQ(layout.pictures.size(), 2u);
}

TEST_F(TextTest, WrapsBetweenWords) {
  const float width = LayOutText("one two", {}).size.x;
  // The limit is exactly the width of "one two", which must still fit; the two blanks at the break
  // add nothing to the line.
  const TextLayout wrapped = LayOutText("one two  one two one", {}, width);
  EXPECT_EQ(Shown(wrapped), "onetwo/onetwo/one");
  EXPECT_NEAR(wrapped.size.x, width, 0.01);
  EXPECT_EQ(Shown(LayOutText("one two", {}, width - 1)), "one/two");
  EXPECT_EQ(Shown(LayOutText("a unbreakable b", {}, 50)), "a/unbreakable/b");
  // Counted by lines, since Shown() would give "a/b" with or without the empty one.
  EXPECT_EQ(LayOutText("a\n\nb", {}).lines, 3);
}

TEST_F(TextTest, Kerns) {
  EXPECT_LT(LayOutText("AV", {}).size.x, LayOutText("A", {}).size.x + LayOutText("V", {}).size.x - 1);
}

}  // namespace
}  // namespace sf
