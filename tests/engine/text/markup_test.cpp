/*
 * Checks the parser that turns tagged UTF-8 text into plain characters with attributes, along with
 * the escaping of text and the UTF-8 decoding and encoding. The parser's results are read in two
 * ways: Plain looks at the remaining characters alone, while other tests index the attributes
 * character by character. EscapeRichText is tested by parsing its output, which must give back the
 * input with default attributes.
 */
#include <gtest/gtest.h>

#include "engine/text/markup.h"
#include "engine/text/utf8.h"

namespace eng::text {
namespace {

std::string Plain(std::string_view utf8, bool richText = true) {
  return EncodeUtf8(ParseMarkup(utf8, richText, false).text);
}

struct PlainCase {
  std::string input;
  std::string shown;
};

TEST(Markup, TagsAreRemovedAndAnythingElseShowsAsWritten) {
  // Each kind of line break becomes one newline, and a sprite tag becomes one U+FFFC. In the last
  // row the first bracket starts no tag and stays, the bold tag after it is removed, and the final
  // bracket is left over, giving "<>".
  const std::vector<PlainCase> cases = {
      {"<b>x</b>", "x"},
      {"<B>x</B>", "x"},
      {"<size=120%>x</size>", "x"},
      {"<size=40>x</size>", "x"},
      {"<color=red>x</color>", "x"},
      {"<color=#ff8800>x</color>", "x"},
      {"<color=#ff880080>x", "x"},
      {"<color=\"blue\">x", "x"},
      {"<sprite name=Gem>", "\uFFFC"},
      {"<sprite name=\"Coin\"> سکه", "\uFFFC سکه"},
      {"a<br>b", "a\nb"},
      {"a\r\nb\rc\u2028d", "a\nb\nc\nd"},
      {"</b></size></color>x", "x"},
      {"<noparse><b></noparse>x", "<b>x"},
      // Not tags we know, or malformed: shown as they are.
      {"<unknown>x", "<unknown>x"},
      {"<size=abc>x", "<size=abc>x"},
      {"<size=-5>x", "<size=-5>x"},
      {"<color=pink>x", "<color=pink>x"},
      {"<color=#12345>x", "<color=#12345>x"},
      {"<sprite>x", "<sprite>x"},
      {"<sprite name=>x", "<sprite name=>x"},
      {"<sprite name=\"Gem>x", "<sprite name=\"Gem>x"},
      {"<b x>y", "<b x>y"},
      {"<b", "<b"},
      {"a < b > c", "a < b > c"},
      {"<<b>>", "<>"},
  };
  for (const PlainCase& c : cases) EXPECT_EQ(Plain(c.input), c.shown) << c.input;
}

TEST(Markup, RichTextOffShowsTagsButStillBreaksLines) {
  // The tag stays as text here and only the real newline remains a break.
  EXPECT_EQ(Plain("<b>x</b><br>\ny", false), "<b>x</b><br>\ny");
}

TEST(Markup, SpansCarrySizeColourBoldAndSprites) {
  const MarkupText m = ParseMarkup(
      "a<size=120%>b<size=20>c</size>d</size><color=red>e<color=#11223344>f</color>g</color>"
      "<b>h</b><sprite name=Gem>i<sprite name=\"Punch\" tint=1>",
      true, false);
  // Each sprite fills one place in the text, so the letters a to h are 0 to 7, the icons are 8 and
  // 10, and i is 9.
  ASSERT_EQ(EncodeUtf8(m.text), "abcdefgh\uFFFCi\uFFFC");
  EXPECT_EQ(m.attr(0), CharAttr{});
  EXPECT_FLOAT_EQ(m.attr(1).scale, 1.2f);
  EXPECT_FLOAT_EQ(m.attr(2).absolute, 20);
  EXPECT_FLOAT_EQ(m.attr(3).scale, 1.2f);
  // Closing the inner size brings back the outer one whole: d has scale 1.2 again, and the
  // absolute size of 20 is gone.
  EXPECT_FLOAT_EQ(m.attr(3).absolute, 0);
  EXPECT_TRUE(m.attr(4).hasColor);
  EXPECT_EQ(m.attr(4).color, (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(m.attr(5).color, (Rgba{0x11, 0x22, 0x33, 0x44}));
  // Colours nest in the same way, so g is red again once the inner colour closes.
  EXPECT_EQ(m.attr(6).color, (Rgba{255, 0, 0, 255}));
  EXPECT_TRUE(m.attr(7).bold);
  EXPECT_FALSE(m.attr(9).bold);
  EXPECT_EQ(m.attr(8).sprite, 0);
  // An index into m.sprites, with -1 for an ordinary character. The extra tint attribute does not
  // keep the tag from being recognised.
  EXPECT_EQ(m.attr(10).sprite, 1);
  EXPECT_EQ(m.attr(9).sprite, -1);
  EXPECT_EQ(m.sprites, (std::vector<std::string>{"Gem", "Punch"}));
}

TEST(Markup, BoldStyleMakesEveryCharacterBold) {
  // The stray closing tag is removed but cannot switch off the bold that comes from the style.
  const MarkupText m = ParseMarkup("a</b>b", true, true);
  EXPECT_TRUE(m.attr(0).bold);
  EXPECT_TRUE(m.attr(1).bold);
}

TEST(EscapeRichText, EscapedTextParsesBackToItselfWithNoSpans) {
  // Includes texts that open or close noparse themselves, which must not change how the characters
  // after them are read.
  const std::vector<std::string> cases = {
      "<color=red>x", "</noparse><b>bold</b>", "<noparse>", "a<<b>>", "<sprite name=Gem>",
      "<br>",         "<size=200%>علی</size>", "<",         "<<<",    "نام <b>"};
  for (const std::string& text : cases) {
    const MarkupText m = ParseMarkup(EscapeRichText(text), true, false);
    EXPECT_EQ(EncodeUtf8(m.text), text);
    EXPECT_TRUE(m.sprites.empty()) << text;
    for (size_t i = 0; i < m.text.size(); ++i) EXPECT_EQ(m.attr(i), CharAttr{}) << text;
  }
  EXPECT_EQ(EscapeRichText("علی 123"), "علی 123");
}

TEST(EscapeRichText, StaysLiteralInsideTheTagsAroundIt) {
  const MarkupText m = ParseMarkup(
      "<size=120%>" + EscapeRichText("<color=red>x</size>") + "</size> رفت", true, false);
  ASSERT_EQ(EncodeUtf8(m.text), "<color=red>x</size> رفت");
  EXPECT_FLOAT_EQ(m.attr(0).scale, 1.2f);
  // The escaped part is 19 characters long, so 18 is the last bracket of its literal closing tag
  // and still enlarged, while 19 is the blank after the real one.
  EXPECT_FLOAT_EQ(m.attr(18).scale, 1.2f);
  EXPECT_FLOAT_EQ(m.attr(19).scale, 1.0f);
  EXPECT_FALSE(m.attr(11).hasColor);
}

TEST(Utf8, MalformedSequencesBecomeOneReplacementEach) {
  // The first literal is split in two because a hex escape takes in any hex digits that follow,
  // and b is one.
  const std::vector<std::pair<std::string, std::u32string>> cases = {
      {"a\xff"
       "b",
       U"a\uFFFDb"},
      {"\xc0\xaf", U"\uFFFD"},          // overlong '/'
      {"\xed\xa0\x80x", U"\uFFFDx"},    // a surrogate
      {"\xe2\x82", U"\uFFFD"},          // cut short at the end
      {"\xe2\x82x", U"\uFFFDx"},        // cut short before a letter
      {"\xf4\x90\x80\x80", U"\uFFFD"},  // past U+10FFFF
      {"\xe2\x82\xac\xd8\xb3", U"\u20AC\u0633"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(DecodeUtf8(in), out);
  // Covers encoded lengths of three, two and four bytes, in that order.
  EXPECT_EQ(EncodeUtf8(U"\u20AC\u0633\U0001F600"), "\xe2\x82\xac\xd8\xb3\xf0\x9f\x98\x80");
}

}  // namespace
}  // namespace eng::text
