/*
 * Checks the card description box and the side decorations of the background on a real engine with
 * a canvas. The box tests set a description first, then start and interrupt fades and step frames,
 * reading the text's alpha and the object's active flag. The art group comes from a fixture field
 * through a reader function, so a test can change it before or after the box first needs it. The
 * background test builds a new engine for each screen size and looks at the anchors after one
 * frame.
 */
#include "match/engine/card_info_box.h"

#include <gtest/gtest.h>

#include "foundation/ui/names.h"
#include "match/engine/background_objects.h"
#include "match/engine/match_view_fixture.h"

namespace brimble {
namespace {

class InfoBox : public ::testing::Test {
 protected:
  InfoBox() {
    // Lasts until the constructor ends, so the colours and the group reader are in place before
    // the scope closes.
    eng::Engine::ConstructionScope scope(engine);
    eng::GameObject* es = engine.CreateObject("EventSystem");
    es->AddComponent<eng::ui::EventSystem>()->SetScreen(eng::ui::ScreenInfo::Full(1080, 2520));
    eng::GameObject* root = engine.CreateObject("Canvas");
    eng::ui::RectTransform::Of(*root);
    root->AddComponent<eng::ui::Canvas>()->Refresh();
    box = BuildCardInfoBox(*root, testing::TestStyle());
    box->CardColors = MakeCardArtColors();
    // Reads the field when called and not now, so a test may still choose the group before its
    // first description.
    box->readArtGroup = [this] { return group; };
  }
  // The alpha of the description text stands for the progress of the whole fade.
  float Alpha() { return box->CardInfo->color().a; }

  eng::Engine engine;
  CardInfoBox* box = nullptr;
  std::optional<AbTestGroup> group = AbTestGroup::A;
};

TEST_F(InfoBox, DescriptionAndColourFollowTheArtGroupReadOnce) {
  box->ChangeCardInfo(CardType::Shuffle);
  EXPECT_EQ(box->CardInfo->text(), Names::GetCardInfo(CardType::Shuffle));
  EXPECT_EQ(box->Image->color(), CardArtColor(CardType::Shuffle, true));
  group = AbTestGroup::B;  // kept for the life of the box
  box->ChangeCardInfo(CardType::Spy);
  EXPECT_EQ(box->Image->color(), CardArtColor(CardType::Spy, true));
}

TEST_F(InfoBox, NewArtGroupUsesTheNewColours) {
  group = AbTestGroup::B;
  box->ChangeCardInfo(CardType::Favor);
  EXPECT_EQ(box->Image->color(), CardArtColor(CardType::Favor, false));
}

TEST_F(InfoBox, FadesInterruptEachOther) {
  box->ChangeCardInfo(CardType::Attack);
  box->MoveToPosition(300, 900, 0);
  EXPECT_TRUE(box->IsVisible());
  EXPECT_TRUE(box->gameObject().activeSelf());
  EXPECT_NEAR(eng::ui::RectTransform::Of(box->gameObject())->position().x, 300, 1e-3);
  engine.StepFrames(40);
  EXPECT_FLOAT_EQ(Alpha(), 1);

  // Out, then back in while the fade-out runs: the box does not end hidden.
  box->Disappear();
  EXPECT_FALSE(box->IsVisible());
  // Ten frames leave the fade-out unfinished; the alpha below 1 proves that it had begun when it
  // is interrupted.
  engine.StepFrames(10);
  float midway = Alpha();
  EXPECT_LT(midway, 1);
  box->MoveToPosition(300, 900, 0);
  engine.StepFrames(40);
  // Two more frames give a late hide from the interrupted fade-out time to show itself, if it were
  // still pending.
  engine.StepFrames(2);
  EXPECT_TRUE(box->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(Alpha(), 1);

  // In, then out while the fade-in runs: it fades out from where it was and hides.
  box->Disappear();
  engine.StepFrames(40);
  engine.StepFrames(2);
  EXPECT_FALSE(box->gameObject().activeSelf());
  box->MoveToPosition(300, 900, 0);
  engine.StepFrames(6);
  float rising = Alpha();
  EXPECT_GT(rising, 0);
  EXPECT_LT(rising, 1);
  box->Disappear();
  engine.StepFrames(1);
  // One frame after the turn the alpha must be below `rising`; a fade-out that restarted from full
  // alpha would be above it.
  EXPECT_LT(Alpha(), rising);
  engine.StepFrames(40);
  engine.StepFrames(2);
  EXPECT_FALSE(box->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(InfoBox, FadingBeforeTheFirstDescriptionDoesNothing) {
  // Activated by hand, so that an inactive object cannot be the reason why no fade starts.
  box->gameObject().SetActive(true);
  box->Appear();
  box->Disappear();
  EXPECT_EQ(box->activeTweenCount(), 0);
  EXPECT_FALSE(box->IsVisible());
}

TEST(BackGroundObjects, PinsSideDecorationsOnlyOnShortScreens) {
  struct Case {
    int width, height;
    bool pinned;
  };
  // Height over width decides: 1920/1080 is 1.78 and 2520/1080 is 2.33, both left alone, while
  // 1440/1080 is 1.33 and 1920/1200 is 1.6, both pinned. The limit therefore lies between 1.6 and
  // 1.78.
  for (Case c : {Case{1080, 1920, false}, Case{1080, 2520, false}, Case{1080, 1440, true},
                 Case{1200, 1920, true}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    eng::Engine engine;
    eng::ui::RectTransform* left = nullptr;
    eng::ui::RectTransform* right = nullptr;
    {
      eng::Engine::ConstructionScope scope(engine);
      eng::GameObject* root = engine.CreateObject("Canvas");
      eng::ui::RectTransform::Of(*root);
      root->AddComponent<eng::ui::Canvas>()->SetScreen(
          eng::ui::ScreenInfo::Full(c.width, c.height));
      left = eng::ui::RectTransform::Of(eng::ui::CreateUiObject(*root, "Left"));
      right = eng::ui::RectTransform::Of(eng::ui::CreateUiObject(*root, "Right"));
      // Neither offset has a zero part, so the checks can tell an x that was reset from a y that
      // was kept.
      left->SetAnchoredPosition({120, 40});
      right->SetAnchoredPosition({-90, -30});
      auto* objects = root->AddComponent<BackGroundObjects>();
      objects->leftSideObjects = {left};
      objects->rightSideObjects = {right};
    }
    engine.StepFrames(1);
    if (c.pinned) {
      // Pinning moves the anchor to the screen's side edge and sets x to 0; the height of 40 stays
      // as it was.
      EXPECT_EQ(left->anchorMin(), (eng::ui::Vec2{0, 0.5f}));
      EXPECT_EQ(left->anchorMax(), (eng::ui::Vec2{0, 0.5f}));
      EXPECT_EQ(left->anchoredPosition(), (eng::ui::Vec2{0, 40}));
      EXPECT_EQ(right->anchorMin(), (eng::ui::Vec2{1, 0.5f}));
      EXPECT_EQ(right->anchoredPosition(), (eng::ui::Vec2{0, -30}));
    } else {
      EXPECT_EQ(left->anchorMin(), (eng::ui::Vec2{0.5f, 0.5f}));
      EXPECT_EQ(left->anchoredPosition(), (eng::ui::Vec2{120, 40}));
      EXPECT_EQ(right->anchoredPosition(), (eng::ui::Vec2{-90, -30}));
    }
  }
}

}  // namespace
}  // namespace brimble
