/*
 * Builds the whole widget gallery, draws it through the UI renderer into an offscreen frame and
 * plays a user session on it. Input enters through the event system at points taken from the
 * widgets' own world rectangles, and results are read from the parts the gallery builder returned.
 * Drawing happens in the engine's render hook, so renderer statistics exist only after frames have
 * been stepped.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/shapes.h"
#include "engine/render/ui_renderer.h"
#include "engine/text/text_engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/widget_gallery.h"

namespace eng::ui {
namespace {

// The developer screen on an offscreen 1080 x 2520 frame, driven by pointer and key input.
class GalleryTest : public ::testing::Test {
 protected:
  GalleryTest() {
    events = engine.CreateObject("EventSystem")->AddComponent<EventSystem>();
    events->SetScreen(ScreenInfo::Full(1080, 2520));
    events->SetTextEngine(text::TextEngine::CreateDefault());
    GameObject* root = engine.CreateObject("Canvas");
    RectTransform::Of(*root);
    root->AddComponent<Canvas>();
    GalleryStyle style;
    style.background = Color::FromRgba(0x24174Aff);
    style.surface = Color::FromRgba(0x35266Bff);
    style.surfaceRaised = Color::FromRgba(0x47358Aff);
    style.panel = render::RoundedRectSprite(40);
    style.button = render::RoundedRectSprite(28);
    style.pill = render::RoundedRectSprite(60);
    style.circle = render::CircleSprite(128);
    style.outline = render::RoundedOutlineSprite(28, 4);
    parts = BuildWidgetGallery(*root, style);
    std::string error;
    backend = render::SdlBackend::Offscreen(1080, 2520, &error);
    EXPECT_TRUE(backend) << error;
    // Without a backend there is no renderer and no hook; the test then stops at its first
    // assertion instead of using a null renderer.
    if (backend) {
      renderer = std::make_unique<render::UiRenderer>(*backend);
      engine.SetRenderHook([this] { renderer->Render(engine, {0, 0, 0, 255}); });
    }
  }
  Vec2 CentreOf(Component* c) {
    return c->gameObject().GetComponent<RectTransform>()->WorldRect().center();
  }

  Engine engine;
  EventSystem* events = nullptr;
  GalleryParts parts;
  std::unique_ptr<render::SdlBackend> backend;
  // Declared after the backend it draws with, so it is destroyed before it.
  std::unique_ptr<render::UiRenderer> renderer;
};

TEST_F(GalleryTest, RendersWithoutComplaintsAndAnswersInput) {
  ASSERT_TRUE(backend);
  // Capture starts before the first frame, so the check at the end covers the drawing and input of
  // this test, but not the building of the gallery.
  LogCapture log;
  engine.StepFrames(3);
  EXPECT_GT(renderer->stats().graphics, 60);
  EXPECT_GT(renderer->stats().culled, 0);  // list rows hidden below the viewport

  std::string before = parts.clickCount->text();
  Vec2 button = CentreOf(parts.button);
  events->PointerDown(0, button);
  events->PointerUp(0, button);
  EXPECT_NE(parts.clickCount->text(), before);

  // The slider runs right to left: near its left end is near the top of the range.
  Rect slider = parts.slider->gameObject().GetComponent<RectTransform>()->WorldRect();
  events->PointerDown(0, {slider.xMin() + 40, slider.center().y});
  events->PointerUp(0, {slider.xMin() + 40, slider.center().y});
  EXPECT_GT(parts.slider->value(), 90);
  EXPECT_EQ(parts.sliderValue->text().empty(), false);

  Vec2 field = CentreOf(parts.input);
  events->PointerDown(0, field);
  events->PointerUp(0, field);
  // The tap before this gave the field focus. The text mixes both writing directions and Persian
  // digits, and the two frames after it draw the result.
  events->TextInput("سلام Hello ۱۲");
  engine.StepFrames(2);
  EXPECT_EQ(parts.input->text(), "سلام Hello ۱۲");

  Vec2 list = CentreOf(parts.list);
  events->PointerDown(0, list);
  // Ten moves of 30 units, one per frame, end at 300, the same point where the pointer is
  // released.
  for (int i = 1; i <= 10; ++i) {
    events->PointerMove(0, list + Vec2{0, 30.0f * i});
    engine.Step(1.0 / 60);
  }
  events->PointerUp(0, list + Vec2{0, 300});
  // Half a minute's worth of nothing is not needed: thirty frames let the list move on after the
  // release before its position is read.
  engine.StepFrames(30);
  EXPECT_LT(parts.list->verticalNormalizedPosition(), 1);

  for (const auto& line : log.lines()) EXPECT_LT(line.level, LogLevel::Warning) << line.text;
}

}  // namespace
}  // namespace eng::ui
