/*
 * Checks that a TextMirror keeps the Text on its own node equal to a source Text on the parent
 * node: content, style, color and enabled state. The fixture builds a title with a shadow child,
 * and the tests change only the source, step the engine and read the copy. Without a source the
 * mirror logs a warning and leaves its own text alone.
 */
#include "foundation/ui/extensions/text_mirror.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/ui_fixture.h"

namespace brimble {
namespace {

using eng::ui::Text;

class TextMirrorTest : public eng::ui::testing::UiFixture {
 protected:
  TextMirrorTest() {
    eng::Engine::ConstructionScope scope(engine);
    eng::GameObject* title = Node(nullptr, "Title", {}, {400, 100});
    source = title->AddComponent<Text>();
    source->SetText("خوش آمدید");
    source->SetFontSize(48);
    source->SetColor({1, 0.8f, 0.2f, 1});
    eng::GameObject* shadow = Node(title, "Shadow", {4, -4}, {400, 100});
    copy = shadow->AddComponent<Text>();
    // The mirror is handed no reference to the source; it has to find it from its place under the
    // title.
    mirror = shadow->AddComponent<TextMirror>();
  }
  Text* source = nullptr;
  Text* copy = nullptr;
  TextMirror* mirror = nullptr;
};

TEST_F(TextMirrorTest, TheCopyFollowsTextStyleAndEnabledStateBeforeDrawing) {
  EXPECT_EQ(copy->text(), "خوش آمدید");  // mirrored once when made
  EXPECT_EQ(copy->style(), source->style());
  EXPECT_EQ(copy->color(), source->color());

  // Starts false, so a hook that never runs fails the test. The comparison sits in the hook
  // because a look after Step could not tell a copy updated before drawing from one updated just
  // after.
  bool drawnInSync = false;
  engine.SetRenderHook([&] {
    drawnInSync = copy->text() == source->text() && copy->style() == source->style() &&
                  copy->enabled() == source->enabled();
  });
  source->SetText("سکه 1,250");
  source->SetBold(true);
  source->SetAlignment(eng::text::HAlign::Right);
  engine.Step(0.016);
  EXPECT_TRUE(drawnInSync);
  EXPECT_EQ(copy->text(), "سکه 1,250");
  EXPECT_TRUE(copy->style().bold);

  source->SetEnabled(false);
  engine.Step(0.016);
  EXPECT_FALSE(copy->enabled());
  // The mirror must go on working while the copy is disabled, or this change would never reach it.
  source->SetEnabled(true);
  engine.Step(0.016);
  EXPECT_TRUE(copy->enabled());
}

TEST_F(TextMirrorTest, WithoutASourceItOnlyWarns) {
  // The capture must exist before the mirror is added, since the warning is expected from that
  // call, before any frame.
  eng::LogCapture log;
  eng::GameObject* lone = Node(nullptr, "Lone", {}, {100, 100});
  Text* own = lone->AddComponent<Text>();
  own->SetText("own");
  lone->AddComponent<TextMirror>();
  EXPECT_TRUE(log.Contains(kTextMirrorNoSource));
  engine.Step(0.016);
  EXPECT_EQ(own->text(), "own");
}

}  // namespace
}  // namespace brimble
