#include <gtest/gtest.h>

#include "text_fixture.h"

namespace eng::text::test {
namespace {

uint32_t GlyphAt(const TextLayout& layout, int cluster) {
  const GlyphQuad* q = QuadOf(layout, cluster);
  return q ? q->glyphId : 0;
}

TEST_F(TextTest, ZwnjBreaksJoiningAndDrawsNothing) {
  // "میخوای" joins ی to خ (a medial form); with ZWNJ after ی it takes the final form, as in "می".
  const uint32_t joined = GlyphAt(engine().Layout("میخوای", {}, 0, 0), 1);
  const TextLayout& apart = engine().Layout("می\u200Cخوای", {}, 0, 0);
  const uint32_t separated = GlyphAt(apart, 1);
  const uint32_t final = GlyphAt(engine().Layout("می", {}, 0, 0), 1);
  ASSERT_NE(joined, 0u);
  EXPECT_NE(joined, separated);
  EXPECT_EQ(separated, final);
  EXPECT_EQ(QuadOf(apart, 2), nullptr);  // the ZWNJ itself
  // خ after the ZWNJ starts a new joined group: its initial form, as at the start of "خوای".
  EXPECT_EQ(GlyphAt(apart, 3), GlyphAt(engine().Layout("خوای", {}, 0, 0), 0));
}

TEST_F(TextTest, DigitsInsidePersianKeepTheirOrderAtTheLeftEnd) {
  const TextLayout& layout = engine().Layout("بازی کارت ۱۲۳", {}, 0, 0);
  const GlyphQuad* one = QuadOf(layout, 10);
  const GlyphQuad* two = QuadOf(layout, 11);
  const GlyphQuad* three = QuadOf(layout, 12);
  ASSERT_TRUE(one && two && three);
  EXPECT_LT(one->x, two->x);
  EXPECT_LT(two->x, three->x);
  for (int persian = 0; persian < 9; ++persian) {
    if (const GlyphQuad* q = QuadOf(layout, persian)) {
      EXPECT_GT(q->x, three->x);
    }
  }
}

TEST_F(TextTest, BracketsAreMirroredInRightToLeftText) {
  // In "سلام (دنیا)" the logical "(" is drawn at the right as ")" and the ")" at the left as "(".
  const TextLayout& rtl = engine().Layout("سلام (دنیا)", {}, 0, 0);
  TextStyle latin;
  latin.direction = TextDirection::LeftToRight;
  const TextLayout& ltr = engine().Layout("(a)", latin, 0, 0);
  const GlyphQuad* open = QuadOf(rtl, 5);
  const GlyphQuad* close = QuadOf(rtl, 10);
  ASSERT_TRUE(open && close);
  EXPECT_EQ(open->glyphId, GlyphAt(ltr, 2));
  EXPECT_EQ(close->glyphId, GlyphAt(ltr, 0));
  EXPECT_GT(open->x, close->x);
}

TEST_F(TextTest, LatinFallsBackToAFontThatHasIt) {
  // Noto Sans Arabic has no Latin letters; each one must still draw a real glyph.
  const TextLayout& layout = engine().Layout("سلام ABC (x)…", {}, 0, 0);
  for (int cluster : {5, 6, 7, 9, 10, 11, 12}) {
    const GlyphQuad* q = QuadOf(layout, cluster);
    ASSERT_NE(q, nullptr) << cluster;
    EXPECT_NE(q->glyphId, 0u) << cluster;
  }
}

TEST_F(TextTest, BoldUsesTheBoldFont) {
  TextStyle bold;
  bold.bold = true;
  const float regular = engine().PreferredWidth("بازی کارت", {});
  const float heavy = engine().PreferredWidth("بازی کارت", bold);
  EXPECT_GT(heavy, regular);
  EXPECT_FLOAT_EQ(engine().PreferredWidth("<b>بازی کارت</b>", {}), heavy);
  EXPECT_NEAR(engine().PreferredWidth("<b>بازی</b> کارت", {}),
              engine().PreferredWidth("بازی", bold) + engine().PreferredWidth(" کارت", {}), 0.01);
}

TEST_F(TextTest, MalformedUtf8StillLaysOut) {
  const TextLayout& layout = engine().Layout("\xff\xfe سلام \xe2\x82", {}, 0, 0);
  EXPECT_EQ(layout.lineCount, 1);
  EXPECT_NE(QuadOf(layout, 3), nullptr);
}

TEST(TextEngineCreate, FailsWithoutItsFonts) {
  EXPECT_EQ(TextEngine::Create("/nonexistent/font.ttf", ""), nullptr);
  EXPECT_EQ(TextEngine::Create(std::vector<FontFiles>{}), nullptr);
}

}  // namespace
}  // namespace eng::text::test
