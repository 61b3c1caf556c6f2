#include "foundation/ui/chat/chat_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/device/fake_device.h"
#include "tests/engine/ui/ui_fixture.h"

namespace brimble {
namespace {

constexpr double kFrame = 1.0 / 60;

// A chat box on a 1080 x 2520 canvas: its window stands on the bottom of the screen and holds
// the field and the send button. The box hides itself after a message is sent.
class ChatBoxTest : public eng::ui::testing::UiFixture {
 protected:
  void Build(bool ownWindow) {
    eng::Engine::ConstructionScope scope(engine);
    eng::GameObject* root = Node(nullptr, "chat", {0, 0}, {0, 0});
    R(root).Stretch();
    root->SetActive(false);
    eng::GameObject* w = Node(root, "window", {0, 0}, {1080, 200}, {0.5f, 0}, {0.5f, 0});
    w->AddComponent<eng::ui::Image>();
    eng::GameObject* f = Node(w, "field", {-100, 0}, {800, 140});
    f->AddComponent<eng::ui::Image>();
    auto* field = f->AddComponent<eng::ui::InputField>();
    eng::GameObject* t = Node(f, "text", {0, 0}, {760, 120});
    field->SetTextComponent(t->AddComponent<eng::ui::Text>());
    eng::GameObject* b = Node(w, "send", {440, 0}, {160, 140});
    b->AddComponent<eng::ui::Image>();
    box = root->AddComponent<ChatBox>();
    box->SubmitButton = b->AddComponent<CustomButton>();
    box->InputField = field;
    box->panel = root;
    box->window = &R(w);
    box->customWindowIsActive = ownWindow;
    box->device = &device;
    box->OnSubmitMessage = [this](const std::string& text) { sent.push_back(text); };
    box->OnKeyboardSizeChanged().AddListener([this](float h) { heights.push_back(h); });
  }
  // The engine outlives this fixture's members: the box must not report to them as it goes.
  void TearDown() override {
    if (!box) return;
    box->OnKeyboardSizeChanged().RemoveAllListeners();
    box->OnSubmitMessage = nullptr;
  }
  // Shows the box and lets it focus its field.
  void Show() {
    box->gameObject().SetActive(true);
    engine.StepFrames(2, kFrame);
  }
  eng::ui::InputField& field() { return *box->InputField; }
  CustomButton& send() { return *box->SubmitButton; }
  float windowY() { return box->window->anchoredPosition().y; }

  platform::device::FakeDevice device;
  ChatBox* box = nullptr;
  std::vector<std::string> sent;
  std::vector<float> heights;
};

TEST_F(ChatBoxTest, KeepsItsWindowAboveTheKeyboard) {
  struct Case {
    const char* name;
    platform::device::KeyboardHeight keyboard;
    float height;  // canvas units
    float window;
  };
  const Case cases[] = {
      {"40 % keyboard", {0.4f, {}}, 1008, 1386},
      {"no keyboard", {0.0f, {}}, 0, 378},
      {"frame taller than the screen", {-0.1f, {}}, 0, 378},
      {"failed query", {std::nullopt, "no activity"}, 1260, 1638},
  };
  Build(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device.keyboard = c.keyboard;
    eng::LogCapture log;
    heights.clear();
    Show();
    ASSERT_TRUE(field().isFocused());
    ASSERT_FALSE(heights.empty());
    EXPECT_FLOAT_EQ(heights.back(), c.height);
    EXPECT_FLOAT_EQ(windowY(), c.window);
    EXPECT_EQ(log.Contains(std::string(kKeyboardHeightFailed) + "no activity"), !c.keyboard.ratio);
    box->gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(heights.back(), 0);  // hiding reports the keyboard gone
  }
}

TEST_F(ChatBoxTest, NothingMovesWhileTheKeyboardIsDown) {
  Build(true);
  device.keyboard = {0.4f, {}};
  Show();
  field().DeactivateInputField();
  engine.Step(kFrame);
  heights.clear();
  box->window->SetAnchoredPosition({0, 5});
  engine.StepFrames(3, kFrame);
  EXPECT_TRUE(heights.empty());
  EXPECT_FLOAT_EQ(windowY(), 5);
}

TEST_F(ChatBoxTest, TheSendButtonSendsAnyTextButAnEmptyOne) {
  Build(true);
  Show();
  EXPECT_FALSE(send().interactable());
  send().onClick().Invoke();  // even a click that gets through sends nothing
  EXPECT_TRUE(sent.empty());
  events->TextInput("  ");
  EXPECT_TRUE(send().interactable());
  send().onClick().Invoke();
  ASSERT_EQ(sent, std::vector<std::string>{"  "});
  EXPECT_FALSE(box->gameObject().activeSelf());
  EXPECT_EQ(field().text(), "");
  EXPECT_FLOAT_EQ(heights.back(), 0);

  Show();  // shown again, it is ready for the next message
  EXPECT_TRUE(field().isFocused());
  events->TextInput("سلام");
  events->KeyDown(eng::ui::Key::Return);  // the keyboard's key does not send in this mode
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_TRUE(box->gameObject().activeSelf());
}

TEST_F(ChatBoxTest, KeyboardOnlySendsWithTheSubmitKeyAndClosesWithTheFocus) {
  Build(false);
  Show();
  EXPECT_FLOAT_EQ(box->window->gameObject().GetComponent<eng::ui::Image>()->color().a, 0);
  events->TextInput("gg");
  send().onClick().Invoke();  // no send button in this mode
  EXPECT_TRUE(sent.empty());
  events->KeyDown(eng::ui::Key::Return);
  EXPECT_EQ(sent, std::vector<std::string>{"gg"});
  EXPECT_FALSE(box->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(heights.back(), 0);
}

TEST_F(ChatBoxTest, KeyboardOnlyClosesTheFrameAfterTheKeyboardGoes) {
  Build(false);
  device.keyboard = {0.4f, {}};
  Show();
  events->SetTextInputActive(false);  // the system back key took the keyboard away too early
  engine.StepFrames(3, kFrame);
  EXPECT_TRUE(box->gameObject().activeSelf());
  EXPECT_FALSE(box->isActive());

  events->SetTextInputActive(true);
  engine.Step(0.25);
  ASSERT_TRUE(box->isActive());
  EXPECT_FLOAT_EQ(heights.back(), 1008);
  events->SetTextInputActive(false);
  engine.Step(kFrame);
  EXPECT_TRUE(box->gameObject().activeSelf());
  engine.Step(kFrame);
  EXPECT_FALSE(box->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(heights.back(), 0);
}

}  // namespace
}  // namespace brimble
