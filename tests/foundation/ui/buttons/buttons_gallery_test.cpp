/*
 * Runs the developer screen end to end: a render hook draws the menu to an offscreen 1080 x 2520
 * frame while taps and the back key go in through the event system. The checks read the current
 * page, the counter's text and the tooltip, and at the end the log captured over the whole run.
 */
#include "foundation/ui/buttons/buttons_gallery.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/shapes.h"
#include "engine/render/ui_renderer.h"
#include "engine/text/text_engine.h"
#include "foundation/ui/buttons/menu_fixture.h"

namespace brimble {
namespace {

using eng::ui::Vec2;
using testing::Menu;

// The developer screen drawn on an offscreen frame and driven by a finger and the back key.
TEST(ButtonsGalleryTest, DrawsCleanlyAndAnswersInput) {
  eng::Engine engine;
  Menu menu(engine);
  menu.events->SetTextEngine(eng::text::TextEngine::CreateDefault());
  std::string error;
  auto backend = eng::render::SdlBackend::Offscreen(1080, 2520, &error);
  ASSERT_TRUE(backend) << error;
  eng::render::UiRenderer renderer(*backend);
  engine.SetRenderHook([&] { renderer.Render(engine, {0, 0, 0, 255}); });
  // The capture starts before the first frame, so warnings from layout and first drawing count in
  // the check at the end.
  eng::LogCapture log;
  menu.Start();
  EXPECT_GT(renderer.stats().graphics, 40);

  // A frame runs between press and release, and another after it, so the menu sees them as
  // separate moments.
  auto tap = [&](eng::Component* c) {
    Vec2 at = c->gameObject().GetComponent<eng::ui::RectTransform>()->WorldRect().center();
    menu.events->PointerDown(0, at);
    menu.Frames(1);
    menu.events->PointerUp(0, at);
    menu.Frames(1);
  };
  tap(menu.parts.icons[3]);
  menu.Settle();
  EXPECT_EQ(menu.Page(), 3);
  tap(menu.parts.icons[1]);
  menu.Settle();
  EXPECT_EQ(menu.Page(), 1);
  menu.events->KeyDown(eng::ui::Key::Back);
  menu.Settle();
  EXPECT_EQ(menu.Page(), 2);

  // Holding the plus button for 1.35 s: three repeats, then the click of the release.
  Vec2 plus =
      menu.parts.plus->gameObject().GetComponent<eng::ui::RectTransform>()->WorldRect().center();
  menu.events->PointerDown(0, plus);
  // 27 steps of 0.05 s make 1.35 s, with the repeats at 0.8, 1.2 and 1.3 s.
  for (int i = 0; i < 27; ++i) engine.Step(0.05);
  menu.events->PointerUp(0, plus);
  EXPECT_EQ(menu.parts.count->text(), "۸");

  tap(menu.parts.tooltip->profile.get());
  EXPECT_TRUE(menu.parts.tooltip->tooltip->activeSelf());
  tap(menu.parts.tooltip->avatarHolder.get());
  EXPECT_FALSE(menu.parts.tooltip->tooltip->activeSelf());

  for (const auto& line : log.lines()) EXPECT_LT(line.level, eng::LogLevel::Warning) << line.text;
}

}  // namespace
}  // namespace brimble
