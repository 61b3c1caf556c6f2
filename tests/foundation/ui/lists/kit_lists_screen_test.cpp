/*
 * Builds the whole lists screen on a 1080 x 2520 null backend and drives it as a user would,
 * through the event system. One test follows a message from typed text through the chat box's
 * submit button to a new row in the feed. It also checks the starting state of the player list,
 * the feed, the emote animation and the chat box.
 */
#include "foundation/ui/lists/kit_lists_screen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/render/backend.h"
#include "engine/render/ui_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "foundation/ui/chat/chat_box.h"
#include "foundation/ui/lists/expandable_object_pooling_for_scroll.h"
#include "foundation/ui/lists/object_pooling_for_scroll.h"
#include "foundation/ui/lottie/lottie_animation_controller.h"
#include "support/source_tree.h"

namespace brimble {
namespace {

// The developer screen drawn with a null backend, driven by pointer and text input.
class KitListsScreenTest : public ::testing::Test {
 protected:
  KitListsScreenTest() {
    events = engine.CreateObject("EventSystem")->AddComponent<eng::ui::EventSystem>();
    events->SetScreen(eng::ui::ScreenInfo::Full(1080, 2520));
    eng::GameObject* root = engine.CreateObject("Canvas");
    eng::ui::RectTransform::Of(*root);
    root->AddComponent<eng::ui::Canvas>();
    std::string lottie = eng::testing::SourcePath("assets/lottie");
    {
      eng::Engine::ConstructionScope scope(engine);
      parts = BuildKitListsScreen(*root, {}, lottie);
    }
    // Set before the first steps, so the three frames below also draw the screen and settle its
    // layout before a test reads positions.
    engine.SetRenderHook([this] { renderer.Render(engine, {0, 0, 0, 255}); });
    engine.StepFrames(3);
  }

  eng::Engine engine;
  // The renderer is constructed from the backend, so the backend must be declared first.
  eng::render::NullBackend backend{1080, 2520};
  eng::render::UiRenderer renderer{backend};
  eng::ui::EventSystem* events = nullptr;
  KitListsParts parts;
};

TEST_F(KitListsScreenTest, ShowsTheListsAndSendsTypedMessagesToTheFeed) {
  EXPECT_EQ(parts.players->maximumObjectsAvailable(), 10000);
  EXPECT_EQ(parts.players->objectIdentifier().front().Id, 1);
  EXPECT_EQ(parts.feed->objectsWithData().size(), 6u);
  EXPECT_TRUE(parts.emote->AnimatedImage->isPlaying());
  // Shown, the box took the focus and floats above the previewed keyboard.
  EXPECT_TRUE(parts.chat->InputField->isFocused());
  // The keyboard takes 0.2 of the screen height, 0.2 * 2520 = 504, and the gap is a fraction of
  // the same height.
  EXPECT_FLOAT_EQ(parts.chat->window->anchoredPosition().y, (0.2f + ChatBox::kWindowGap) * 2520);

  // No field is named here: the text goes to the focused one, which is why the focus is checked
  // first.
  events->TextInput("سلام");
  eng::ui::Vec2 send = parts.chat->SubmitButton->gameObject()
                           .GetComponent<eng::ui::RectTransform>()
                           ->WorldRect()
                           .center();
  // A click needs both press and release on the button; its centre is read only now, with the box
  // already raised.
  events->PointerDown(0, send);
  events->PointerUp(0, send);
  engine.StepFrames(40);
  // Seven is the starting six plus the sent message; rows with data and the item count must grow
  // together.
  EXPECT_EQ(parts.feed->objectsWithData().size(), 7u);
  EXPECT_EQ(parts.feed->maximumObjectsAvailable(), 7);
  EXPECT_EQ(parts.chat->InputField->text(), "");
}

}  // namespace
}  // namespace brimble
