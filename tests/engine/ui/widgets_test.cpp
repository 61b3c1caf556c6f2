/*
 * Drives buttons, toggles, sliders and input fields with simulated pointer, key and text events
 * and checks their state, callbacks and look. A test builds widgets on the fixture's canvas, sends
 * input through the event system and reads the widget back. Clicks and value changes are expected
 * as soon as the event call returns, while colour fades need engine steps. Input field tests share
 * one field with its text, placeholder and recorded callbacks. Two further tests check text
 * direction and setting alpha across a subtree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tree.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng::ui {
namespace {

class Widgets : public testing::UiFixture {
 protected:
  // Adds the Image before the widget itself; the tint test relies on that Image being the button's
  // target graphic. A null parent places the node directly on the canvas.
  template <class T>
  T* Widget(const std::string& name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
    GameObject* o = Node(parent, name, pos, size);
    o->AddComponent<Image>();
    return o->AddComponent<T>();
  }
  // Press and release at one point with pointer 0 and no frame between them, so a click has to be
  // delivered by the event calls themselves.
  void Tap(Vec2 canvasPoint) {
    events->PointerDown(0, Screen(canvasPoint));
    events->PointerUp(0, Screen(canvasPoint));
  }
};

TEST_F(Widgets, ButtonClickListenersAddRemoveAndRemoveAll) {
  auto* button = Widget<Button>("button", {0, 0}, {200, 100});
  std::vector<std::string> calls;
  // The returned number is the handle for removing this one listener later. Listeners are called
  // in the order they were added.
  int first = button->onClick().AddListener([&] { calls.push_back("first"); });
  button->onClick().AddListener([&] { calls.push_back("second"); });
  Tap({0, 0});
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

  button->onClick().RemoveListener(first);
  calls.clear();
  Tap({0, 0});
  EXPECT_EQ(calls, (std::vector<std::string>{"second"}));

  // Replacing every listener, as the popups do when they are opened again.
  button->onClick().RemoveAllListeners();
  button->onClick().AddListener([&] { calls.push_back("replacement"); });
  calls.clear();
  Tap({0, 0});
  EXPECT_EQ(calls, (std::vector<std::string>{"replacement"}));

  // A listener that removes every listener still lets this click finish.
  button->onClick().AddListener([&] { button->onClick().RemoveAllListeners(); });
  // The first tap calls "replacement", the remover and then "after", although the remover has
  // already emptied the list. The second tap finds no listener, so each name is recorded once.
  button->onClick().AddListener([&] { calls.push_back("after"); });
  calls.clear();
  Tap({0, 0});
  Tap({0, 0});
  EXPECT_EQ(calls, (std::vector<std::string>{"replacement", "after"}));
}

TEST_F(Widgets, NonInteractableButtonDoesNotClickNorDoesOneInANonInteractableGroup) {
  GameObject* panel = Node(nullptr, "panel", {0, 0}, {600, 600});
  auto* group = panel->AddComponent<CanvasGroup>();
  auto* button = Widget<Button>("button", {0, 0}, {200, 100}, panel);
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  // The two switches are tried one at a time: first the button's own flag is off, then the button
  // is on inside a group that is off. Only the last tap, with both on, counts.
  button->SetInteractable(false);
  Tap({0, 0});
  button->SetInteractable(true);
  group->SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  group->SetInteractable(true);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ColourTintFollowsTheSelectionState) {
  auto* button = Widget<Button>("button", {0, 0}, {200, 100});
  Selectable::ColorBlock colors;
  colors.pressed = {0.5f, 0.5f, 0.5f, 1};
  colors.disabled = {0.2f, 0.2f, 0.2f, 0.5f};
  colors.fadeDuration = 0.1f;
  button->SetColors(colors);
  Graphic* g = button->targetGraphic();
  ASSERT_EQ(g, button->gameObject().GetComponent<Image>());
  // A frame runs before the count is taken, so that work left from building the button is not
  // mistaken for its resting state.
  engine.Step(1.0 / 60);
  // A graphic is in the frame's Update pass only while it fades.
  const size_t resting = engine.passSizes().updates;
  events->PointerDown(0, Screen({0, 0}));
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
  EXPECT_EQ(engine.passSizes().updates, resting + 1);
  // Red goes from 1 to 0.5 in 0.1 s, so after 0.05 s it is near 0.75. The next step runs past the
  // end and lands on 0.5.
  engine.Step(0.05);  // half way through the fade
  EXPECT_NEAR(g->tint().r, 0.75f, 0.02f);
  engine.Step(0.1);
  EXPECT_NEAR(g->tint().r, 0.5f, 1e-4f);
  EXPECT_EQ(engine.passSizes().updates, resting);
  events->PointerUp(0, Screen({0, 0}));
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);
  // The button is still selected from the tap, yet being disabled takes precedence, and the tint
  // goes to the disabled colour with alpha 0.5.
  button->SetInteractable(false);
  engine.Step(0.2);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
  EXPECT_NEAR(g->tint().a, 0.5f, 1e-4f);
}

TEST_F(Widgets, ToggleGroupKeepsExactlyOneOn) {
  GameObject* row = Node(nullptr, "row", {0, 0}, {900, 100});
  auto* group = row->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    // Centres at -300, 0 and 300 with a width of 200 leave gaps between the toggles, so a tap at
    // 300 hits the third alone.
    auto* t = Widget<Toggle>("t" + std::to_string(i), {-300.0f + 300 * i, 0}, {200, 100}, row);
    GameObject* check = Node(&t->gameObject(), "check", {}, {50, 50});
    t->SetGraphic(check->AddComponent<Image>());
    // The start state is set silently and the listener is added last, so `changes` holds nothing
    // from the setup.
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    // `i` is captured by value because the loop changes it; an entry such as "2+" means that
    // toggle 2 went on.
    t->onValueChanged().AddListener(
        [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  Tap({300, 0});  // the third
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  // The toggle going off reports before the one going on, so a listener on the new toggle runs
  // after the old one has reported.
  EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
  engine.Step(0.2);
  EXPECT_NEAR(toggles[0]->graphic()->tint().a, 0, 1e-4f);  // the check mark faded out
  EXPECT_NEAR(toggles[2]->graphic()->tint().a, 1, 1e-4f);

  Tap({300, 0});  // tapping the one that is on cannot switch the group off
  EXPECT_TRUE(toggles[2]->isOn());
  // The same tap on the lit toggle now turns it off, leaving the group with none on.
  group->SetAllowSwitchOff(true);
  Tap({300, 0});
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Widgets, SliderFollowsThePointerAndRoundsToWholeNumbers) {
  auto* slider = Widget<Slider>("slider", {0, 0}, {1000, 60});
  GameObject* area = Node(&slider->gameObject(), "fill area", {}, {0, 0});
  // The areas fill the slider, so the anchors of the fill and the handle inside them are plain
  // fractions of the slider's 1000 units.
  R(area).Stretch();
  GameObject* fill = Node(area, "fill", {}, {0, 0});
  fill->AddComponent<Image>();
  GameObject* handleArea = Node(&slider->gameObject(), "handle area", {}, {0, 0});
  R(handleArea).Stretch();
  GameObject* handle = Node(handleArea, "handle", {}, {40, 0});
  handle->AddComponent<Image>();
  slider->SetFillRect(&R(fill));
  slider->SetHandleRect(&R(handle));
  slider->SetRange(0, 100);
  slider->SetWholeNumbers(true);
  std::vector<float> values;
  slider->onValueChanged().AddListener([&](float v) { values.push_back(v); });

  // The slider spans -500 to 500, so -250 is 250 of 1000 units along, or 25 on the 0 to 100 range.
  events->PointerDown(0, Screen({-250, 0}));  // a quarter of the way
  EXPECT_FLOAT_EQ(slider->value(), 25);
  EXPECT_FLOAT_EQ(R(fill).anchorMax().x, 0.25f);
  EXPECT_FLOAT_EQ(R(handle).anchorMin().x, 0.25f);
  events->PointerMove(0, Screen({-248, 0}));  // no threshold for sliders; still 25
  // The move before this gave 25.2, which rounds to the current 25 and is not reported. This one
  // gives 62.3, which rounds to 62.
  events->PointerMove(0, Screen({123, 0}));
  EXPECT_FLOAT_EQ(slider->value(), 62);
  // The pointer is now outside the slider but still drags it. The raw value would be 140 and is
  // held at 100.
  events->PointerMove(0, Screen({900, 0}));  // past the end
  events->PointerUp(0, Screen({900, 0}));
  EXPECT_EQ(values, (std::vector<float>{25, 62, 100}));

  // Running from the right, a value of 30 fills the last 30 percent, so the fill starts at 1 - 0.3
  // = 0.7. The silent setter adds no fourth entry to `values`.
  slider->SetDirection(Slider::Direction::RightToLeft);
  slider->SetValueWithoutNotify(30);
  EXPECT_FLOAT_EQ(R(fill).anchorMin().x, 0.7f);
  EXPECT_EQ(values.size(), 3u);
}

// One field with a text and a placeholder node, and a list for each kind of callback, so tests can
// check both what was reported and how often.
class InputFieldTest : public Widgets {
 protected:
  // Built anew for each test. The listeners write into this object's lists through references, so
  // they must not run after the object is gone.
  void SetUp() override {
    field = Widget<InputField>("field", {0, 0}, {800, 120});
    GameObject* text = Node(&field->gameObject(), "text", {}, {760, 100});
    field->SetTextComponent(text->AddComponent<Text>());
    GameObject* hint = Node(&field->gameObject(), "hint", {}, {760, 100});
    placeholder = hint->AddComponent<Text>();
    field->SetPlaceholder(placeholder);
    field->onValueChanged().AddListener([&](const std::string& s) { changed.push_back(s); });
    field->onSubmit().AddListener([&](const std::string& s) { submitted.push_back(s); });
    field->onEndEdit().AddListener([&](const std::string& s) { ended.push_back(s); });
  }
  // A focused field ends its edit when the scene goes down, after these lists are gone.
  void TearDown() override { field->onEndEdit().RemoveAllListeners(); }
  InputField* field = nullptr;
  Text* placeholder = nullptr;
  std::vector<std::string> changed, submitted, ended;
};

TEST_F(InputFieldTest, TapFocusesAndTypedPersianIsEditedByCharacter) {
  events->TextInput("سلام");  // not focused: ignored
  EXPECT_TRUE(field->text().empty());
  Tap({0, 0});
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(events->textInputActive());
  events->TextInput("سلام");
  events->TextInput(" 12");
  EXPECT_EQ(field->text(), "سلام 12");
  EXPECT_EQ(field->textComponent()->text(), "سلام 12");
  EXPECT_FALSE(field->textComponent()->style().richText);
  EXPECT_FALSE(placeholder->enabled());
  // The text holds seven characters; the first three presses take "2", "1" and the blank, and the
  // fourth takes a letter.
  events->KeyDown(Key::Backspace);
  events->KeyDown(Key::Backspace);
  events->KeyDown(Key::Backspace);
  events->KeyDown(Key::Backspace);  // takes the whole two-byte "م"
  EXPECT_EQ(field->text(), "سلا");
  // Return reports submit and end of edit once each with the same text, then gives up both focus
  // and the event system's text input.
  events->KeyDown(Key::Return);
  EXPECT_EQ(submitted, (std::vector<std::string>{"سلا"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"سلا"}));
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(events->textInputActive());
  EXPECT_EQ(changed.back(), "سلا");
}

TEST_F(InputFieldTest, LimitFilterAndFocusLossOnPressElsewhere) {
  field->SetCharacterLimit(5);
  field->SetContentType(InputField::ContentType::IntegerNumber);
  Tap({0, 0});
  // Accepted Persian digits stay as typed and are not turned into ASCII ones, so the field holds
  // three characters.
  events->TextInput("۱۲a3\n");  // Persian digits count; the letter and the line break do not
  EXPECT_EQ(field->text(), "۱۲3");
  // Three characters are there and the limit is five, so "4" and "5" fit and the rest is dropped.
  // The limit counts characters: this text is seven bytes long in UTF-8.
  events->TextInput("4567");
  EXPECT_EQ(field->text(), "۱۲345");
  EXPECT_EQ(Utf8Length(field->text()), 5);
  // The field reaches only to y = 60 and this image starts at 500, so the tap cannot touch both. A
  // plain image, with no widget on it, is enough to take focus away.
  Node(nullptr, "elsewhere", {0, 600}, {200, 200})->AddComponent<Image>();
  Tap({0, 600});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended.size(), 1u);
  field->SetText("");
  EXPECT_TRUE(placeholder->enabled());
}

TEST_F(InputFieldTest, APasswordShowsOneDotPerCharacterAndKeepsWhatWasTyped) {
  // The text is set while the field is still an ordinary one, so changing the content type has to
  // redraw existing text as dots.
  field->SetText("رمز");
  field->SetContentType(InputField::ContentType::Password);
  EXPECT_EQ(field->textComponent()->text(), "\u2022\u2022\u2022");
  Tap({0, 0});
  events->TextInput("12");
  // Three letters and "12" make five characters; one press leaves four, and the dots must follow.
  // Callbacks still get the real text.
  events->KeyDown(Key::Backspace);
  EXPECT_EQ(field->text(), "رمز1");
  EXPECT_EQ(field->textComponent()->text(), "\u2022\u2022\u2022\u2022");
  EXPECT_EQ(changed.back(), "رمز1");
  field->SetText("");
  EXPECT_TRUE(field->textComponent()->text().empty());
  EXPECT_TRUE(placeholder->enabled());
}

TEST(TextDirection, FirstStrongCharacterDecidesAndPersianIsTheFallback) {
  using text::TextDirection;
  // Automatic direction looks for the first letter: "123 بازی" skips the digits and finds a
  // Persian one, while "ABC سکه" meets a Latin one first. With no letter at all the result is
  // right to left, and an explicit direction overrides the text.
  EXPECT_TRUE(IsRightToLeft("سکه 1,250 ABC", TextDirection::Auto));
  EXPECT_TRUE(IsRightToLeft("123 بازی", TextDirection::Auto));
  EXPECT_FALSE(IsRightToLeft("ABC سکه", TextDirection::Auto));
  EXPECT_TRUE(IsRightToLeft("۱۲۳", TextDirection::Auto));  // digits are weak
  EXPECT_TRUE(IsRightToLeft("", TextDirection::Auto));
  EXPECT_TRUE(IsRightToLeft("ABC", TextDirection::RightToLeft));
}

TEST_F(Widgets, GraphicsAlphaIsSetUnderANode) {
  GameObject* window = Node(nullptr, "window", {}, {100, 100});
  window->AddComponent<Image>();
  GameObject* a = Node(window, "a", {}, {10, 10});
  a->AddComponent<Image>();
  // Switched off on purpose: the alpha must reach inactive children too, not just the active part
  // of the tree.
  a->SetActive(false);
  SetGraphicsAlpha(*window, 0.25f);
  EXPECT_FLOAT_EQ(window->GetComponent<Image>()->color().a, 0.25f);
  EXPECT_FLOAT_EQ(a->GetComponent<Image>()->color().a, 0.25f);
}

}  // namespace
}  // namespace eng::ui
