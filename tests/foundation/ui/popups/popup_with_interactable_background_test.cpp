#include "foundation/ui/popups/popup_with_interactable_background.h"

#include <gtest/gtest.h>

#include "foundation/ui/popups/popup_parts.h"
#include "tests/foundation/ui/popups/popup_fixture.h"

namespace brimble {
namespace {

using eng::ui::Vec2;
using namespace popup_parts;

constexpr Vec2 kOutside{0, 1000};
constexpr Vec2 kInside{-100, 100};  // on the popup's picture, which has no handler of its own
constexpr Vec2 kButton{100, -100};

class InteractableBackgroundTest : public testing::PopupFixture {
 protected:
  InteractableBackgroundTest() {
    eng::GameObject* root = popup_parts::Node(screen(), "Chooser", {0, 0}, {600, 600});
    root->SetActive(false);
    popup = root->AddComponent<PopupWithInteractableBackground>();
    Paint(*root, style.box, nullptr);
    eng::GameObject* picture = popup_parts::Node(*root, "Picture", {-100, 100}, {200, 200});
    Paint(*picture, style.boxRaised, nullptr);
    button = LabelledButton(*root, "Gift", "", kButton, {200, 100}, nullptr, style.positive, style);
  }
  // Opens the popup from a quick tap elsewhere, as a button would.
  void OpenByTap() {
    Tap({-400, -1100});
    popup->gameObject().SetActive(true);
    Wait(0.1);
  }
  bool open() const { return popup->gameObject().activeSelf(); }

  PopupWithInteractableBackground* popup = nullptr;
  PopupButton* button = nullptr;
};

TEST_F(InteractableBackgroundTest, ATouchEndingOutsideClosesItAndOneOnItKeepsIt) {
  OpenByTap();
  EXPECT_TRUE(open()) << "the tap that opened it is not a touch beside it";

  Tap(kInside);
  Wait(0.1);
  EXPECT_TRUE(open());
  EXPECT_FALSE(popup->thisObjectIsTouched());  // cleared for the next touch

  // A held touch outside closes it only when it ends.
  Press(kOutside);
  Wait(0.5);
  EXPECT_TRUE(open());
  EXPECT_TRUE(popup->isTouching());
  Release(kOutside);
  engine.Step(1.0 / 60);
  EXPECT_FALSE(open());
  EXPECT_FALSE(popup->isTouching());

  // A button inside takes its own press: the popup counts it as a touch beside it.
  int gifts = 0;
  ClickEvent(*button).AddListener([&] { ++gifts; });
  OpenByTap();
  Tap(kButton);
  Wait(0.1);
  EXPECT_EQ(gifts, 1);
  EXPECT_FALSE(open());
}

}  // namespace
}  // namespace brimble
