/*
 * Checks a panel's opening slide, its effect on the menu behind it and the controller's list of
 * open panels. Activating the panel's object puts it one height below its place, adds it to the
 * list and starts the slide; the menu is hidden once the slide ends. Close shows the menu again
 * and takes the panel off the list, even in mid-slide.
 */
#include "foundation/ui/popups/panel_behaviour.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_tree.h"
#include "foundation/startup/app_services.h"
#include "foundation/ui/popups/panel_controller.h"
#include "tests/foundation/ui/popups/popup_fixture.h"

namespace brimble {
namespace {

class PanelTest : public testing::PopupFixture {
 protected:
  PanelTest() { controller = engine.CreateObject("Managers")->AddComponent<PanelController>(); }

  // A hidden panel over the whole screen, covering its own menu.
  PanelBehaviour* MakePanel(const char* name) {
    eng::GameObject* menu = eng::ui::CreateUiObject(screen(), "Menu");
    eng::GameObject* o = eng::ui::CreateUiObject(screen(), name);
    eng::ui::RectTransform::Of(*o)->Stretch();
    // Deactivated before the component is added, so that nothing opens until a test activates the
    // object.
    o->SetActive(false);
    auto* panel = o->AddComponent<PanelBehaviour>();
    panel->menu = menu;
    return panel;
  }
  static float Y(PanelBehaviour* p) { return R(&p->gameObject()).anchoredPosition().y; }
  size_t open() const { return controller->activePanels().size(); }

  AppServices::Scope services{AppServices{&engine}};
  PanelController* controller = nullptr;
};

TEST_F(PanelTest, SlidesUpFromOneHeightBelowThenHidesTheMenuBehind) {
  PanelBehaviour* panel = MakePanel("Shop");
  panel->gameObject().SetActive(true);
  eng::ui::RectTransform& rect = R(&panel->gameObject());
  // The stretched anchors have become a single centre point, so the panel can be moved by its
  // position while sizeDelta now holds the full size.
  EXPECT_EQ(rect.anchorMin(), eng::ui::Vec2(0.5f, 0.5f));
  EXPECT_EQ(rect.anchorMax(), eng::ui::Vec2(0.5f, 0.5f));
  EXPECT_EQ(rect.sizeDelta(), eng::ui::Vec2(1080, 2520));  // the size it had stretched
  EXPECT_FLOAT_EQ(Y(panel), -2520);
  EXPECT_EQ(open(), 1u);
  engine.Step(0.2);
  EXPECT_LT(Y(panel), 0);
  EXPECT_GT(Y(panel), -2520);
  EXPECT_TRUE(panel->menu->activeSelf());
  // 0.2 + 0.15 + 0.01 s makes 0.36 s, enough for the slide to have ended.
  engine.Step(0.15);
  engine.Step(0.01);
  EXPECT_FLOAT_EQ(Y(panel), 0);
  EXPECT_FALSE(panel->menu->activeSelf());
  EXPECT_FALSE(panel->IsSliding());

  panel->Close();
  EXPECT_TRUE(panel->menu->activeSelf());
  EXPECT_EQ(open(), 0u);

  // Closed during its slide: the slide stops there, and the menu stays shown.
  panel->gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(Y(panel), -2520);
  engine.Step(0.1);
  panel->Close();
  float stopped = Y(panel);
  // A slide left running would move the panel on and hide the menu at its end, with the panel
  // already closed.
  engine.Step(0.5);
  EXPECT_FLOAT_EQ(Y(panel), stopped);
  EXPECT_TRUE(panel->menu->activeSelf());
  EXPECT_EQ(open(), 0u);
}

TEST_F(PanelTest, CloseAllClosesEveryOpenPanelAndShowsTheirMenus) {
  PanelBehaviour* first = MakePanel("Shop");
  PanelBehaviour* second = MakePanel("Item");
  first->gameObject().SetActive(true);
  Wait(0.5);
  second->gameObject().SetActive(true);
  Wait(0.5);
  ASSERT_EQ(open(), 2u);
  // The list is in opening order, first opened first.
  EXPECT_EQ(controller->activePanels()[0].get(), first);
  EXPECT_FALSE(first->menu->activeSelf());
  EXPECT_FALSE(second->menu->activeSelf());

  controller->CloseAll();
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_FALSE(second->gameObject().activeSelf());
  EXPECT_TRUE(first->menu->activeSelf());
  EXPECT_TRUE(second->menu->activeSelf());
  EXPECT_EQ(open(), 0u);

  // A panel closed on its own leaves the list; a destroyed one too.
  first->gameObject().SetActive(true);
  second->gameObject().SetActive(true);
  first->Close();
  ASSERT_EQ(open(), 1u);
  EXPECT_EQ(controller->activePanels()[0].get(), second);
  // Destroyed without Close; after one engine step the list must no longer hold it.
  second->gameObject().Destroy();
  engine.Step(0.01);
  EXPECT_EQ(open(), 0u);
  controller->CloseAll();  // nothing left to close
}

}  // namespace
}  // namespace brimble
