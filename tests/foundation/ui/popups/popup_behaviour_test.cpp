/*
 * Checks how a popup opens, closes and answers touches, using a dimmed full-screen root with a box
 * and a button inside. Opening scales the box from 0.1 past full size and back, then fires
 * OnFullyEnabled. A tap that starts and ends on the background closes the popup or, when it needs
 * an answer, makes the whole root wobble with the error sound. Engine steps place the checks at
 * chosen moments of an animation, and the fixture's counters record clicks and finished openings.
 */
#include "foundation/ui/popups/popup_behaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_tree.h"
#include "foundation/ui/popups/popup_parts.h"
#include "tests/foundation/ui/popups/popup_fixture.h"

namespace brimble {
namespace {

using eng::ui::Vec2;
using namespace popup_parts;

// Press points measured from the screen's centre. The 900 x 560 box reaches 450 sideways and 280
// up, so y = 1000 is outside it. (300, 150) is in the box but off the 440 x 130 button, which
// spans x from -220 to 220 and y from -235 to -105.
constexpr Vec2 kBackground{0, 1000};
constexpr Vec2 kBox{300, 150};
constexpr Vec2 kButton{0, -170};

// Takes drags, like a scroll view or pager around a popup.
class DragCatcher : public eng::Component,
                    public eng::ui::IBeginDragHandler,
                    public eng::ui::IDragHandler,
                    public eng::ui::IEndDragHandler {
 public:
  void OnBeginDrag(eng::ui::PointerEventData&) override { ++drags; }
  void OnDrag(eng::ui::PointerEventData&) override { ++drags; }
  void OnEndDrag(eng::ui::PointerEventData&) override { ++drags; }
  int drags = 0;
};

class PopupBehaviourTest : public testing::PopupFixture {
 protected:
  // A dimmed full-screen popup with a 900 x 560 box and a button in the box, open and settled.
  PopupBehaviour* OpenPopup(eng::GameObject& parent, bool needsAction = false) {
    eng::GameObject* root = ModalRoot(parent, "Popup", style);
    auto* popup = root->AddComponent<PopupBehaviour>();
    popup->SetNeedsAction(needsAction);
    eng::GameObject* box = Box(*root, {900, 560}, style);
    button =
        LabelledButton(*box, "Button", "", kButton, {440, 130}, nullptr, style.positive, style);
    ClickEvent(*button).AddListener([this] { ++clicks; });
    // Added before the root is activated, so the opening itself counts: fullyEnabled is already 1
    // when OpenPopup returns.
    popup->OnFullyEnabled.AddListener([this] { ++fullyEnabled; });
    root->SetActive(true);
    Wait(0.5);
    return popup;
  }
  static float ScaleOf(eng::GameObject& o) { return R(&o).localScale().x; }

  PopupButton* button = nullptr;
  int clicks = 0;
  int fullyEnabled = 0;
};

TEST_F(PopupBehaviourTest, OpeningPopsTheBoxInFromATenthWithItsSound) {
  eng::GameObject* root = ModalRoot(screen(), "Popup", style);
  auto* popup = root->AddComponent<PopupBehaviour>();
  eng::GameObject* box = Box(*root, {900, 560}, style);
  popup->OnFullyEnabled.AddListener([this] { ++fullyEnabled; });

  root->SetActive(true);
  EXPECT_FLOAT_EQ(ScaleOf(*box), 0.1f);
  EXPECT_EQ(sounds->played, std::vector<PopupSound>{PopupSound::Popup});
  // At 0.1 s the box is at 1.1, above its final size; by 0.21 s it is back at 1.0 and the event
  // has fired.
  engine.Step(0.1);
  EXPECT_NEAR(ScaleOf(*box), 1.1f, 1e-4f);
  EXPECT_EQ(fullyEnabled, 0);
  engine.Step(0.1);
  engine.Step(0.01);
  EXPECT_NEAR(ScaleOf(*box), 1.0f, 1e-4f);
  EXPECT_EQ(fullyEnabled, 1);
  EXPECT_FLOAT_EQ(ScaleOf(*root), 1.0f);  // the popup itself never scales while opening

  // Closed half-way up, it stays where it got to; the next opening starts again from 0.1.
  popup->ClosePopup();
  root->SetActive(true);
  engine.Step(0.05);
  popup->ClosePopup();
  float stopped = ScaleOf(*box);
  EXPECT_GT(stopped, 0.1f);
  EXPECT_LT(stopped, 1.1f);
  Wait(0.5);
  EXPECT_FLOAT_EQ(ScaleOf(*box), stopped);
  EXPECT_EQ(fullyEnabled, 1);
  root->SetActive(true);
  EXPECT_FLOAT_EQ(ScaleOf(*box), 0.1f);
  Wait(0.3);
  EXPECT_NEAR(ScaleOf(*box), 1.0f, 1e-4f);
  EXPECT_EQ(fullyEnabled, 2);

  // A scale target takes the place of the first child.
  popup->ClosePopup();
  popup->SetScaleTarget(eng::ui::RectTransform::Of(*root));
  root->SetActive(true);
  EXPECT_FLOAT_EQ(ScaleOf(*root), 0.1f);
  EXPECT_NEAR(ScaleOf(*box), 1.0f, 1e-4f);
}

TEST_F(PopupBehaviourTest, OnlyATapWhollyOnTheBackgroundClosesIt) {
  struct Case {
    const char* name;
    Vec2 press, release;
    bool staysOpen;
    int clicks;
  };
  const Case cases[] = {
      {"press and release on the background", kBackground, kBackground, false, 0},
      {"press and release on the box", kBox, kBox, true, 0},
      {"a tap on the button inside", kButton, kButton, true, 1},
      {"press on the background, release on the button", kBackground, kButton, true, 0},
      {"press on the background, release on the box", kBackground, kBox, true, 0},
      {"press on the box, release on the background", kBox, kBackground, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own layer, destroyed at the end, so that an earlier popup can't take the
    // next case's touches.
    eng::GameObject* layer = eng::ui::CreateUiObject(screen(), "Layer");
    eng::ui::RectTransform::Of(*layer)->Stretch();
    PopupBehaviour* popup = OpenPopup(*layer);
    clicks = 0;
    Press(c.press);
    Move(c.release);
    Release(c.release);
    Wait(0.5);
    EXPECT_EQ(popup->gameObject().activeSelf(), c.staysOpen);
    EXPECT_EQ(clicks, c.clicks);
    // A root still at full size shows that the touch set off no wobble.
    EXPECT_FLOAT_EQ(ScaleOf(popup->gameObject()), 1.0f);
    layer->Destroy();
    engine.Step(0.01);
  }
}

TEST_F(PopupBehaviourTest, APopupThatNeedsAnAnswerWobblesOnceWithTheErrorSound) {
  PopupBehaviour* popup = OpenPopup(screen(), /*needsAction=*/true);
  // Drops the opening's own sound, so that the list holds just what the tap plays.
  sounds->played.clear();
  Tap(kBackground);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(sounds->played, std::vector<PopupSound>{PopupSound::Error});
  engine.Step(0.2);
  // The wobble scales the root rather than the box: up to 1.1 in 0.2 s, then back in another 0.2
  // s.
  EXPECT_NEAR(ScaleOf(popup->gameObject()), 1.1f, 1e-4f);
  engine.Step(0.2);
  engine.Step(0.01);
  EXPECT_NEAR(ScaleOf(popup->gameObject()), 1.0f, 1e-4f);
  Wait(0.5);
  EXPECT_NEAR(ScaleOf(popup->gameObject()), 1.0f, 1e-4f);  // once, not looping
  EXPECT_EQ(fullyEnabled, 1);                              // the opening is not replayed

  // The wobble's timing is the popup's to set.
  popup->needActionAnimation = {0.5f, eng::EaseType::Linear};
  Tap(kBackground);
  // Half of the 0.5 s rise with linear easing: 1 + 0.1 * 0.25 / 0.5 = 1.05.
  engine.Step(0.25);
  EXPECT_NEAR(ScaleOf(popup->gameObject()), 1.05f, 1e-4f);

  // Once it no longer needs an answer, the same tap closes it.
  Wait(1);
  popup->SetNeedsAction(false);
  Tap(kBackground);
  EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(PopupBehaviourTest, DragsThatBeginOnThePopupStopAtIt) {
  eng::GameObject* pager = eng::ui::CreateUiObject(screen(), "Pager");
  eng::ui::RectTransform::Of(*pager)->Stretch();
  auto* catcher = pager->AddComponent<DragCatcher>();
  PopupBehaviour* popup = OpenPopup(*pager);
  Press(kBackground);
  Move(kBackground + Vec2{300, 0});
  Move(kBackground + Vec2{600, 0});
  // x = 600 lies beyond the screen's half width of 540, so the release misses the popup and can't
  // count as a tap.
  Release(kBackground + Vec2{600, 0});
  EXPECT_EQ(catcher->drags, 0);
  EXPECT_TRUE(popup->gameObject().activeSelf());  // released off the background
}

}  // namespace
}  // namespace brimble
