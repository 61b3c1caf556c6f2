/*
 * Checks where laid-out text ends up: alignment in a box, line breaks, measured sizes, automatic
 * sizing, overflow, and the effect of tags on glyphs and icons. Tests lay a text out through the
 * fixture's engine, then compare line counts, sizes and ink bounds, or single quads found by their
 * character index. Expected sizes are mostly measured from simpler layouts in the same test, so
 * they do not depend on the font's exact metrics. A width or height of 0 sets no limit. The last
 * test also covers the layout cache and the glyph atlas.
 */
#include <gtest/gtest.h>

#include "text_fixture.h"

namespace eng::text::test {
namespace {

constexpr float kPixel = 3;  // glyph ink sits within a few pixels of its advance box

enum class Side { Left, Center, Right };

struct AlignCase {
  HAlign align;
  std::string text;
  Side side;
};

TEST_F(TextTest, HorizontalAlignmentFollowsTheParagraphDirectionWhenNatural) {
  const std::vector<AlignCase> cases = {
      {HAlign::Natural, "بازی کارت", Side::Right}, {HAlign::Natural, "Hello world", Side::Left},
      {HAlign::Left, "بازی کارت", Side::Left},     {HAlign::Right, "Hello", Side::Right},
      {HAlign::Center, "بازی کارت", Side::Center},
  };
  for (const AlignCase& c : cases) {
    TextStyle style;
    style.align = c.align;
    // Natural alignment needs the direction found from the text here: without Auto a paragraph is
    // right-to-left by default, and "Hello world" would not go to the left.
    style.direction = TextDirection::Auto;
    const Extents ink = InkOf(engine().Layout(c.text, style, 600, 200));
    SCOPED_TRACE(c.text);
    switch (c.side) {
      case Side::Left:
        EXPECT_NEAR(ink.left, 0, kPixel);
        break;
      case Side::Right:
        EXPECT_NEAR(ink.right, 600, kPixel);
        break;
      case Side::Center:
        EXPECT_NEAR((ink.left + ink.right) / 2, 300, kPixel);
        break;
    }
  }
}

TEST_F(TextTest, VerticalAlignmentPlacesTheTextBoxInTheBox) {
  for (VAlign valign : {VAlign::Top, VAlign::Middle, VAlign::Bottom}) {
    TextStyle style;
    style.valign = valign;
    const TextLayout& layout = engine().Layout("بازی کارت", style, 600, 300);
    // With a text box 60 high in the 300 high box, the tops are 0, 120 and 240.
    const float top = valign == VAlign::Top      ? 0
                      : valign == VAlign::Middle ? (300 - layout.height) / 2
                                                 : 300 - layout.height;
    const Extents ink = InkOf(layout);
    EXPECT_GE(ink.top, top - 1);
    EXPECT_LE(ink.bottom, top + layout.height + 1);
    // The two bounds above would also pass for ink squeezed to almost nothing; this one asks for a
    // real height.
    EXPECT_GT(ink.bottom - ink.top, layout.height / 4);
  }
}

TEST_F(TextTest, LineBreaksComeFromNewlinesAndBrTags) {
  EXPECT_EQ(engine().Layout("الف\nب<br>ج", {}, 0, 0).lineCount, 3);
  // A carriage return and newline together make one break, not two.
  EXPECT_EQ(engine().Layout("الف\r\nب", {}, 0, 0).lineCount, 2);
  // A newline at the end opens one more line, which counts although it is empty.
  EXPECT_EQ(engine().Layout("الف\n", {}, 0, 0).lineCount, 2);
  TextStyle plain;
  plain.richText = false;
  // With rich text off the tag is ordinary text, so just the newline breaks.
  EXPECT_EQ(engine().Layout("الف\nب<br>ج", plain, 0, 0).lineCount, 2);
  EXPECT_EQ(Shown("ب<br>ج", plain), "ب<br>ج");
}

TEST_F(TextTest, LeadingAndTrailingBlanksCountInWidth) {
  const float blank = engine().PreferredWidth(" ", {});
  // Wider than kPixel, so the ink check at the end can tell a blank that takes up room from one
  // that was dropped.
  ASSERT_GT(blank, 3);
  const float bare = engine().PreferredWidth("کد خطا:", {});
  EXPECT_NEAR(engine().PreferredWidth("کد خطا: ", {}), bare + blank, 0.01);
  EXPECT_NEAR(engine().PreferredWidth(" کد خطا:", {}), bare + blank, 0.01);
  EXPECT_NEAR(engine().Layout("کد خطا: ", {}, 0, 0).width, bare + blank, 0.01);
  // The trailing blank sits at the end in reading order: at the left of a right-aligned line.
  EXPECT_NEAR(InkOf(engine().Layout("کد خطا: ", {}, 600, 0)).left, 600 - bare, kPixel);
}

TEST_F(TextTest, PreferredHeightGrowsWithTheLinesAtAWidth) {
  const std::string text = "یک دو سه چهار پنج شش";
  const float oneLine = engine().PreferredHeight(text, {}, 0);
  const float width = TwoLineWidth();
  // At this width the six words take exactly two lines, so the height doubles.
  EXPECT_NEAR(engine().PreferredHeight(text, {}, width), 2 * oneLine, 0.01);
  TextStyle noWrap;
  noWrap.wrap = false;
  EXPECT_NEAR(engine().PreferredHeight(text, noWrap, width), oneLine, 0.01);
  EXPECT_EQ(engine().PreferredWidth("", {}), 0);
  const TextLayout& empty = engine().Layout("", {}, 100, 100);
  // Empty text has no lines at all, unlike text ending in a newline, and the box size does not
  // lend it a height.
  EXPECT_EQ(empty.lineCount, 0);
  EXPECT_EQ(empty.height, 0);
}

TEST_F(TextTest, LineSpacingScalesTheDistanceBetweenBaselines) {
  TextStyle wide;
  wide.lineSpacing = 1.5f;
  const float single = engine().Layout("الف", {}, 0, 0).height;
  const float twoLines = engine().Layout("الف\nب", {}, 0, 0).height;
  EXPECT_NEAR(twoLines, 2 * single, 0.01);
  // The first line counts in full and the second adds 1.5 line heights, which makes 2.5 and not 3.
  EXPECT_NEAR(engine().Layout("الف\nب", wide, 0, 0).height, 2.5f * single, 0.01);
}

TEST_F(TextTest, AutoSizePicksTheLargestSizeThatFits) {
  const std::string text = "مشکل در اتصال\nاز وصل بودن اینترنت خود مطمئن شوید";
  TextStyle style;
  style.autoSize = true;
  style.minSize = 10;
  style.maxSize = 80;
  const TextLayout& fitted = engine().Layout(text, style, 300, 90);
  const float size = fitted.fontSize;
  EXPECT_GT(size, 10);
  EXPECT_LT(size, 80);
  EXPECT_LE(fitted.height, 90.5);
  EXPECT_LE(fitted.width, 300.5);
  TextStyle bigger;
  bigger.fontSize = size + 1;
  // One unit larger no longer fits the height of 90, so the chosen size is the largest to within
  // one unit. The half pixel is allowance for rounding.
  EXPECT_GT(engine().Layout(text, bigger, 300, 90).height, 90.5);

  // The limits hold at both ends: a huge box stops at maxSize, and a tiny one stops at minSize
  // instead of shrinking further.
  EXPECT_EQ(engine().Layout(text, style, 3000, 3000).fontSize, 80);
  EXPECT_EQ(engine().Layout(text, style, 30, 10).fontSize, 10);
}

TEST_F(TextTest, EllipsisEndsTheLastVisibleLineInReadingOrder) {
  TextStyle style;
  style.overflow = Overflow::Ellipsis;
  const std::string persian =
      "مطمئنی میخوای این پیام رو گزارش کنی؟ پیامهای حذف شده قابل بازیابی نیستند";
  const TextLayout& rtl = engine().Layout(persian, style, 250, 80);
  EXPECT_TRUE(rtl.truncated);
  // The sentence needs more lines than a height of 80 can show, so the ellipsis has to close the
  // first line.
  EXPECT_EQ(rtl.lineCount, 1);
  EXPECT_LE(rtl.width, 250.5);
  const auto leftmost = std::min_element(rtl.glyphs.begin(), rtl.glyphs.end(),
                                         [](auto& a, auto& b) { return a.x < b.x; });
  EXPECT_EQ(leftmost->cluster, -1);  // the ellipsis, at the left of a right-to-left line

  // Without wrapping it is the width that cuts the text, and the ellipsis moves to the right end
  // because the line reads left to right.
  style.wrap = false;
  style.direction = TextDirection::LeftToRight;
  const TextLayout& ltr = engine().Layout("Hello world, this is a long line", style, 250, 0);
  EXPECT_TRUE(ltr.truncated);
  EXPECT_LE(ltr.width, 250.5);
  const auto rightmost = std::max_element(ltr.glyphs.begin(), ltr.glyphs.end(),
                                          [](auto& a, auto& b) { return a.x < b.x; });
  EXPECT_EQ(rightmost->cluster, -1);
  // Text that fits is left alone, even though the style asks for an ellipsis.
  EXPECT_FALSE(engine().Layout("Hello", style, 250, 0).truncated);
}

TEST_F(TextTest, TruncateDropsLinesThatDoNotFitAndOverflowKeepsThem) {
  const std::string text = "یک\nدو\nسه";
  const float line = engine().Layout("یک", {}, 0, 0).height;
  TextStyle style;
  style.overflow = Overflow::Truncate;
  // Room for two lines and one spare pixel, while the third would need a whole line more.
  const TextLayout& cut = engine().Layout(text, style, 300, 2 * line + 1);
  EXPECT_EQ(cut.lineCount, 2);
  EXPECT_TRUE(cut.truncated);
  // Index -1 belongs to the ellipsis, which this mode does not add.
  EXPECT_EQ(QuadOf(cut, -1), nullptr);
  // Newlines count as characters: the third word starts after two letters, a newline, two letters
  // and another newline, at index 6.
  EXPECT_EQ(QuadOf(cut, 6), nullptr);                             // "سه"
  EXPECT_EQ(engine().Layout(text, style, 300, 10).lineCount, 1);  // a tight box still shows one

  style.overflow = Overflow::Overflow;
  const TextLayout& all = engine().Layout(text, style, 300, 2 * line + 1);
  EXPECT_EQ(all.lineCount, 3);
  EXPECT_FALSE(all.truncated);
}

TEST_F(TextTest, AWordWiderThanTheBoxIsCutBetweenLetters) {
  const TextLayout& layout = engine().Layout("کد سلامممممممممممممممممممممممم", {}, 150, 0);
  // The text has a single blank, so breaking at blanks alone gives at most two lines. A third
  // proves that the long word itself was cut.
  EXPECT_GT(layout.lineCount, 2);
  EXPECT_LE(layout.width, 150.5);
  EXPECT_GE(InkOf(layout).left, -1);
}

TEST_F(TextTest, ColourAndSizeTagsReachTheGlyphs) {
  TextStyle style;
  style.color = {10, 20, 30, 128};
  const TextLayout& layout =
      engine().Layout("<color=red>قرمز</color> ر<size=200%>ر</size>", style, 0, 0);
  // The tag supplies the colour while the style's alpha of 128 still applies, so a faded text
  // stays faded in its coloured parts.
  EXPECT_EQ(QuadOf(layout, 0)->color, (Rgba{255, 0, 0, 128}));
  // Tags take no index: the coloured word covers 0 to 3, the blank is 4, and the two single
  // letters are 5 and 6.
  EXPECT_EQ(QuadOf(layout, 5)->color, style.color);
  // ر does not join: both are the same glyph, one twice the size of the other.
  EXPECT_EQ(QuadOf(layout, 6)->glyphId, QuadOf(layout, 5)->glyphId);
  EXPECT_NEAR(QuadOf(layout, 6)->h, 2 * QuadOf(layout, 5)->h, 3);
}

TEST_F(TextTest, SpriteTagsBecomeInlineIcons) {
  const TextLayout& layout = engine().Layout("الماس<sprite name=Gem> کافی", {}, 0, 0);
  ASSERT_EQ(layout.sprites.size(), 1u);
  const SpriteQuad& gem = layout.sprites[0];
  EXPECT_EQ(gem.name, "Gem");
  EXPECT_EQ(gem.w, gem.h);
  EXPECT_NEAR(gem.w, 1.2f * 36, 1);
  // After "الماس" in reading order: to its left, and to the right of "کافی".
  for (int c = 0; c < 5; ++c) EXPECT_GE(QuadOf(layout, c)->x, gem.x + gem.w - kPixel) << c;
  // The icon takes one character index, 5, after the five letters of the first word. The blank is
  // 6, so the second word covers 7 to 10.
  for (int c = 7; c < 11; ++c) EXPECT_LE(QuadOf(layout, c)->x, gem.x + kPixel) << c;
  // Taking the icon out narrows the line by exactly its side, so it has no padding of its own.
  EXPECT_NEAR(engine().PreferredWidth("الماس<sprite name=Gem> کافی", {}) -
                  engine().PreferredWidth("الماس کافی", {}),
              1.2f * 36, 0.01);
}

TEST_F(TextTest, EscapedPlayerTextShowsLiterally) {
  const std::string name = "<color=red>x";
  // Only the name is escaped; the size tags around it still act and are not shown.
  const std::string message = "<size=120%>" + EscapeRichText(name) + "</size> از گروه اخراج شد";
  TextStyle style;
  style.direction = TextDirection::RightToLeft;
  EXPECT_EQ(Shown(message, style), "<color=red>x از گروه اخراج شد");
  for (const GlyphQuad& q : engine().Layout(message, style, 0, 0).glyphs) {
    EXPECT_EQ(q.color, style.color);
  }
  // Unescaped, the same name would have turned the rest of the text red.
  const std::string raw = "<size=120%>" + name + "</size> از گروه اخراج شد";
  // Closing the size tag does not close the colour, so the last glyph is still red.
  EXPECT_EQ(engine().Layout(raw, style, 0, 0).glyphs.back().color, (Rgba{255, 0, 0, 255}));
}

TEST_F(TextTest, UnchangedTextIsALookupAndNewGlyphsBumpTheAtlas) {
  const TextLayout& first = engine().Layout("بازی کارت", {}, 400, 100);
  ASSERT_EQ(engine().pages().size(), 1u);
  const uint32_t version = engine().pages()[0].version;
  EXPECT_GT(version, 0u);
  // The same address shows that the stored layout is returned, not an equal one built again.
  EXPECT_EQ(&engine().Layout("بازی کارت", {}, 400, 100), &first);
  EXPECT_EQ(engine().pages()[0].version, version);
  engine().Layout("کارت بازی", {}, 400, 100);  // same glyphs, other order
  EXPECT_EQ(engine().pages()[0].version, version);
  engine().Layout("سلام", {}, 400, 100);
  // This word has letters the earlier texts lack, so new glyphs have to be drawn into the page.
  EXPECT_GT(engine().pages()[0].version, version);
}

}  // namespace
}  // namespace eng::text::test
