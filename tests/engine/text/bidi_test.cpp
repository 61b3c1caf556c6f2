/*
 * Checks how lines that mix right-to-left and left-to-right text are split into runs and ordered
 * on screen. Most tests pass a text through the fixture's Runs and compare the result, line by
 * line, with runs listed from the left edge to the right. VisualOrder, the reordering step, is
 * also tested alone on bare level numbers. A few tests go on to the laid-out glyphs to confirm
 * positions, glyph counts and widths.
 */
#include <gtest/gtest.h>

#include "engine/text/bidi.h"
#include "text_fixture.h"

namespace eng::text::test {
namespace {

using Line = std::vector<std::pair<std::string, bool>>;
// The flag in each pair of a Line: true marks a right-to-left run. The text of a run is written in
// reading order in either case.
constexpr bool L = false;
constexpr bool R = true;

struct MixedCase {
  const char* name;
  std::string text;
  TextDirection direction;
  Line expected;  // runs left to right
};

class MixedLines : public TextTest, public ::testing::WithParamInterface<MixedCase> {};

TEST_P(MixedLines, KeepLeftToRightRunsInOrder) {
  const MixedCase& c = GetParam();
  TextStyle style;
  style.direction = c.direction;
  const auto lines = Runs(c.text, style);
  // An assertion rather than an expectation, because the next line indexes the first line.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], c.expected);
}

// In the first case the Persian letters make the paragraph right-to-left, so its first words go to
// the right. The digits come last in reading order and so stand at the left end, yet read left to
// right among themselves. The blank between stays with the Persian run.
INSTANTIATE_TEST_SUITE_P(
    Table, MixedLines,
    ::testing::Values(
        MixedCase{"PersianDigitsAtLeftEnd",
                  "بازی کارت ۱۲۳",
                  TextDirection::Auto,
                  {{"۱۲۳", L}, {"بازی کارت ", R}}},
        MixedCase{
            "LatinWords", "سلام ABC def", TextDirection::Auto, {{"ABC def", L}, {"سلام ", R}}},
        MixedCase{"NumberWithSeparator",
                  "قیمت 1,250 سکه",
                  TextDirection::Auto,
                  {{" سکه", R}, {"1,250", L}, {"قیمت ", R}}},
        MixedCase{"DigitInSentence",
                  "نام باید حداقل 3 کاراکتر باشد",
                  TextDirection::Auto,
                  {{" کاراکتر باشد", R}, {"3", L}, {"نام باید حداقل ", R}}},
        MixedCase{"LatinAndDigitsTogether",
                  "بازی 2 نفره ABC 123",
                  TextDirection::Auto,
                  {{"ABC 123", L}, {" نفره ", R}, {"2", L}, {"بازی ", R}}},
        MixedCase{"CodeAppendedAfterTrailingBlank",
                  "کد خطا: 404",
                  TextDirection::Auto,
                  {{"404", L}, {"کد خطا: ", R}}},
        MixedCase{"LeadingBlank", " دسترسی به حساب", TextDirection::Auto, {{" دسترسی به حساب", R}}},
        MixedCase{"TrailingBlank",
                  "خطایی بوجود آمده. کد خطا: ",
                  TextDirection::Auto,
                  {{"خطایی بوجود آمده. کد خطا: ", R}}},
        MixedCase{"Brackets", "سلام (دنیا)", TextDirection::Auto, {{"سلام (دنیا)", R}}},
        MixedCase{"SpriteInsideWordRun",
                  "الماس<sprite name=Gem> کافی نداری",
                  TextDirection::Auto,
                  {{"الماس\uFFFC کافی نداری", R}}},
        MixedCase{"LatinFirstMakesLeftToRight",
                  "Ali رو اخراج کنی؟",
                  TextDirection::Auto,
                  {{"Ali ", L}, {"رو اخراج کنی؟", R}}},
        MixedCase{"ForcedRightToLeft",
                  "Ali رو اخراج کنی؟",
                  TextDirection::RightToLeft,
                  {{" رو اخراج کنی؟", R}, {"Ali", L}}},
        MixedCase{"PersianInsideLatin",
                  "ABC سلام def",
                  TextDirection::Auto,
                  {{"ABC ", L}, {"سلام", R}, {" def", L}}},
        MixedCase{"NoStrongCharacterDefaultsToRightToLeft",
                  "123 456",
                  TextDirection::Auto,
                  {{"456", L}, {" ", R}, {"123", L}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTest, EachParagraphTakesItsOwnDirectionWhenAuto) {
  TextStyle automatic;
  automatic.direction = TextDirection::Auto;
  // The first strong letter decides for each paragraph: a Persian letter puts ABC at the left as
  // the later word, while a Latin one puts it at the left as the first word.
  EXPECT_EQ(Runs("سلام ABC\nABC سلام", automatic),
            (std::vector<Line>{{{"ABC", L}, {"سلام ", R}}, {{"ABC ", L}, {"سلام", R}}}));
}

TEST_F(TextTest, ASentenceThatBeginsWithALatinNameReadsRightToLeftByDefault) {
  // "Nima won": the name is read first, at the right.
  EXPECT_EQ(Runs("Nima برنده شد"), (std::vector<Line>{{{" برنده شد", R}, {"Nima", L}}}));
  // The direction also decides who owns the blank: it joins the Persian run in a right-to-left
  // paragraph and the Latin run in a left-to-right one.
  TextStyle latin;
  latin.direction = TextDirection::LeftToRight;
  EXPECT_EQ(Runs("Nima برنده شد", latin), (std::vector<Line>{{{"Nima ", L}, {"برنده شد", R}}}));
}

TEST_F(TextTest, LinesAreReorderedAfterBreaking) {
  // Levels come from the whole paragraph; each line is then reordered on its own, so the
  // first logical words fill the first line and DEF stays left to right on the second.
  const std::string text = "سلام ABC DEF دنیا";
  // One pixel less than the first three words need, so DEF has to move to the second line. The
  // blank at the break belongs to neither line.
  const float width = engine().PreferredWidth("سلام ABC DEF", {}) - 1;
  EXPECT_EQ(Runs(text, {}, width),
            (std::vector<Line>{{{"ABC", L}, {"سلام ", R}}, {{" دنیا", R}, {"DEF", L}}}));
}

TEST_F(TextTest, WrappingPutsTheFirstWordsOnTheFirstLineFromTheRight) {
  const std::string text = "یک دو سه چهار پنج شش";
  const float width = TwoLineWidth();
  EXPECT_EQ(Runs(text, {}, width), (std::vector<Line>{{{"یک دو سه", R}}, {{"چهار پنج شش", R}}}));
  const TextLayout& layout = engine().Layout(text, {}, width, 0);
  ASSERT_EQ(layout.lineCount, 2);
  // "یک" starts the first line at its right edge.
  const GlyphQuad* first = QuadOf(layout, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->x + first->w, width, 3);
  // Glyphs are looked up by character index, blanks included: the two letters, a blank, two
  // letters, a blank, two letters and a blank put the fourth word at 9. A smaller y is higher up.
  EXPECT_LT(first->y, QuadOf(layout, 9)->y);  // "چهار" is on the line below
}

// One level per character in reading order, odd for right-to-left. Entry i of visual is the index
// of the character drawn at place i from the left.
struct OrderCase {
  std::vector<uint8_t> levels;
  std::vector<int> visual;
};

TEST(VisualOrder, ReversesEachLevelFromTheHighestDown) {
  // For levels 1, 2, 2, 1 the level 2 stretch is reversed first, giving 0, 2, 1, 3; then the whole
  // line, being at level 1 or above, is reversed to 3, 1, 2, 0. With levels 2, 2 the two reversals
  // cancel out.
  const std::vector<OrderCase> cases = {
      {{}, {}},
      {{0, 0, 0}, {0, 1, 2}},
      {{1, 1, 1}, {2, 1, 0}},
      {{0, 1, 1, 0}, {0, 2, 1, 3}},
      {{1, 2, 2, 1}, {3, 1, 2, 0}},
      {{2, 2}, {0, 1}},
      {{0, 2, 2, 1}, {0, 3, 1, 2}},
  };
  for (const OrderCase& c : cases) EXPECT_EQ(VisualOrder(c.levels), c.visual);
}

TEST_F(TextTest, AnIsolatedNumberKeepsItsSignInRightToLeftText) {
  const std::string bare = "موجودی -1,500";
  // U+2066 opens a left-to-right isolate and U+2069 closes it, so the sign is resolved together
  // with the digits and not with the Persian around them.
  const std::string isolated = "موجودی \u2066-1,500\u2069";
  // Bare, the minus joins the Persian words and is drawn after the digits, at their right.
  EXPECT_EQ(Runs(bare), (std::vector<Line>{{{"1,500", L}, {"موجودی -", R}}}));
  EXPECT_EQ(Runs(isolated),
            (std::vector<Line>{{{"\u2069", R}, {"-1,500", L}, {"موجودی \u2066", R}}}));
  // The isolates themselves draw nothing.
  const TextLayout& withMarks = engine().Layout(isolated, {}, 0, 0);
  // Holds the same visible characters as the isolated text, so equal glyph counts and widths mean
  // the two marks add neither a quad nor any advance.
  const TextLayout& plain = engine().Layout("موجودی 1,500-", {}, 0, 0);
  EXPECT_EQ(withMarks.glyphs.size(), plain.glyphs.size());
  EXPECT_NEAR(withMarks.width, plain.width, 1);
}

}  // namespace
}  // namespace eng::text::test
