/*
 * Lays out labels with a real text engine and checks where the ink ends up in the box and what
 * happens to a line that is too wide for it. The engine is installed when the fixture is built,
 * before any label is made.
 */
#include <gtest/gtest.h>

#include "engine/text/text_engine.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace eng::ui {
namespace {

// Labels on the real fonts, in a 600-unit box centred on the canvas (x from -300 to 300).
class TextAlignment : public testing::UiFixture {
 protected:
  // A fatal ASSERT can't be used in a constructor, so a missing engine is reported here without
  // ending the test.
  TextAlignment() {
    events->SetTextEngine(text::TextEngine::CreateDefault());
    EXPECT_NE(events->textEngine(), nullptr) << "Noto fonts missing: run scripts/setup";
  }
  Text* Label(const std::string& s, text::HAlign align, bool wrap) {
    auto* label = Node(nullptr, "label", {}, {600, 100})->AddComponent<Text>();
    label->SetText(s);
    label->SetAlignment(align);
    label->SetWrap(wrap);
    return label;
  }
};

// Natural alignment must put right-to-left text against the right edge, like Right does. Both wrap
// settings must agree.
TEST_F(TextAlignment, ALabelWithWrappingOffStillAlignsInItsBox) {
  struct Case {
    const char* text;
    text::HAlign align;
    float expected;  // the ink's right edge, left edge or centre, as `side` says
    enum Side { Left, Right, Centre } side;
  };
  const Case cases[] = {
      {"سارا", text::HAlign::Right, 300, Case::Right},
      {"سارا", text::HAlign::Natural, 300, Case::Right},
      {"12", text::HAlign::Center, 0, Case::Centre},
      {"سارا", text::HAlign::Left, -300, Case::Left},
  };
  for (const Case& c : cases) {
    for (bool wrap : {false, true}) {
      SCOPED_TRACE(std::string(c.text) + (wrap ? " wrapped" : " on one line"));
      Text* label = Label(c.text, c.align, wrap);
      float left = 0, right = 0;
      label->TextExtent(&left, &right);
      const float at = c.side == Case::Right  ? right
                       : c.side == Case::Left ? left
                                              : (left + right) / 2;
      // The slack is there because glyph ink need not reach exactly to the edge of the box.
      EXPECT_NEAR(at, c.expected, 6);
      label->gameObject().Destroy();
    }
  }
}

// With wrapping off the text has to be cut, so the layout stays on one line and reports itself
// truncated. The extra 0.5 allows for rounding.
TEST_F(TextAlignment, AnUnwrappedLabelTooWideForItsBoxEndsInAnEllipsis) {
  Text* label =
      Label("یک دو سه چهار پنج شش هفت هشت نه ده یازده دوازده", text::HAlign::Right, false);
  label->SetOverflow(text::Overflow::Ellipsis);
  const text::TextLayout* layout = label->CurrentLayout();
  ASSERT_NE(layout, nullptr);
  EXPECT_TRUE(layout->truncated);
  EXPECT_LE(layout->width, 600.5f);
  EXPECT_EQ(layout->lineCount, 1);
}

}  // namespace
}  // namespace eng::ui
