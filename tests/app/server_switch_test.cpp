// The developer server switch on the real start-up screen: wired only in a development build,
// and, opened, filled with the app's server and refusing a bad address with its reason. The
// frames are drawn offscreen and kept in screens/server-switch under the test's folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app_version.h"
#include "app_run.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/ui_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "foundation/startup/build_changer.h"
#include "foundation/startup/version_displayer.h"

namespace brimble::testing {
namespace {

TEST(ServerSwitchTest, TheStartUpScreenCarriesTheSwitchAndTheVersionOfThisBuild) {
  AppRun run;
  std::string error;
  auto backend = eng::render::SdlBackend::Offscreen(1080, 2520, &error);
  ASSERT_TRUE(backend) << error;
  eng::render::UiRenderer renderer(*backend);
  run.engine.SetRenderHook([&] { renderer.Render(run.engine, {0, 0, 0, 255}); });
  eng::GameObject* ui = run.engine.CreateObject("UI");
  run.engine.DontDestroyOnLoad(ui);
  auto* events = ui->AddComponent<eng::ui::EventSystem>();
  run.SignedIn();  // no guest sign-in, whose restart would rebuild the screen
  run.Start();
  run.Frame();
  run.Frame();

  BuildChanger* changer = run.Find<BuildChanger>();
  ASSERT_NE(changer, nullptr);
  EXPECT_EQ(changer->enabled, kDevelopmentBuild);
  EXPECT_EQ(changer->defaultServer, run.runtime->config().serverBase);
  VersionDisplayer* version = run.Find<VersionDisplayer>();
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->gameObject().GetComponentInChildren<eng::ui::Text>()->text(),
            std::string("v ") + kAppVersion);
  EXPECT_FALSE(std::string(kAppCommit).empty());

  // What a development build does with the gesture, drawn.
  const std::filesystem::path shots = std::filesystem::current_path() / "screens" / "server-switch";
  std::filesystem::create_directories(shots);
  changer->enabled = true;
  const eng::ui::Graphic* targets[3] = {changer->firstObjectToHit.get(),
                                        changer->secondObjectToHit.get(),
                                        changer->thirdObjectToHit.get()};
  for (const eng::ui::Graphic* target : targets) ASSERT_NE(target, nullptr);
  for (int i = 0; i < 6; ++i) {
    eng::ui::Vec3 c[4];
    eng::ui::RectTransform::Of(const_cast<eng::GameObject&>(targets[i % 3]->gameObject()))
        ->GetWorldCorners(c);
    const eng::ui::Vec2 at{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    events->PointerDown(3, at);
    for (int f = 0; f < 20; ++f) run.engine.Step(1.0 / 60);
    events->PointerUp(3, at);
    run.engine.Step(1.0 / 60);
  }
  run.engine.Step(1.0 / 60);
  ASSERT_TRUE(changer->ipInput->activeSelf());
  EXPECT_EQ(changer->input->text(), run.runtime->config().serverBase);
  renderer.CaptureNextFrame((shots / "opened.png").string());
  run.engine.Step(1.0 / 60);
  EXPECT_TRUE(renderer.lastCaptureOk()) << renderer.lastCaptureError();

  changer->input->SetText("https://dev server.example.org/");
  changer->ChangeIpState();
  for (int f = 0; f < 30; ++f) run.engine.Step(1.0 / 60);
  EXPECT_EQ(run.ShownError(), BuildChanger::RefusalMessage(ServerAddressRefusal::Whitespace));
  renderer.CaptureNextFrame((shots / "refused.png").string());
  run.engine.Step(1.0 / 60);
  EXPECT_TRUE(renderer.lastCaptureOk()) << renderer.lastCaptureError();
  EXPECT_EQ(run.prefs().GetTestIp(), "");
}

}  // namespace
}  // namespace brimble::testing
