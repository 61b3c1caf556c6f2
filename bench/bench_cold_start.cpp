// Cold start to the usable menu against the stand-in's default world: a new engine, runtime and
// scene 0 each iteration, on a device that signed in before and whose picture cache is filled
// (the first download is primed before timing). Reports wall time per start and the process's
// peak resident memory (getrusage maxrss).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/runtime.h"
#include "app/scenes.h"
#include "app/theme.h"
#include "engine/core/engine.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/text/text_engine.h"
#include "engine/ui/event_system.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/start_up.h"
#include "foundation/ui/errors/notice.h"
#include "foundation/ui/popups/popup_button.h"
#include "platform/http/http_client.h"
#include "standin/server.h"
#include "standin/wait.h"
#include "standin/world/default_world.h"

namespace {

using namespace brimble;

// One run of the client up to its usable menu; false when it did not get there. The UI root
// with its event system and fonts is there as the app makes it, so text lays out and the
// app-wide systems are found where the app finds them.
bool ColdStart(const std::string& serverUrl) {
  Theme theme = MakeTheme();
  std::unique_ptr<AppRuntime> runtime;
  eng::Engine engine;
  AppOptions options;
  options.headless = true;
  options.serverUrl = serverUrl;
  runtime = AppRuntime::Create(engine, options);
  if (!runtime) return false;
  engine.clock().SetMaximumDelta(5);
  eng::GameObject* ui = engine.CreateObject("UI");
  engine.DontDestroyOnLoad(ui);
  ui->AddComponent<eng::ui::EventSystem>()->SetTextEngine(eng::text::TextEngine::CreateDefault());
  RegisterScenes(engine, theme, *runtime);
  engine.scenes().LoadScene(kStartScene);
  // Looked up once the scene is built, not by a walk of the menu every frame.
  eng::Handle<StartUp> startUp;
  const bool usable = standin::WaitUntil(
      [&] {
        if (!startUp) startUp = engine.FindObjectOfType<StartUp>(true);
        return startUp && startUp->stage() == StartUp::Stage::Finished;
      },
      20,
      [&] {
        AppServices::Current().http->WaitForActivity(1);
        // The download prompt of a first start; a primed cache never shows it.
        Notice* notice = engine.FindObjectOfType<Notice>();
        if (notice && notice->notice && notice->notice->activeInHierarchy() && notice->okButton &&
            notice->okButton->gameObject().activeInHierarchy())
          ClickEvent(*notice->okButton).Invoke();
        engine.Step(1.0 / 60.0);
      });
  engine.Quit();
  return usable;
}

void BM_ColdStartToMenu(benchmark::State& state) {
  eng::Log::SetMinimumLevel(eng::LogLevel::Warning);
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("brimble-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(home);
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  standin::Server server;
  standin::RegisterDefaultWorld(server);
  if (!server.Start()) {
    state.SkipWithError("the stand-in did not start");
    return;
  }
  // The first start signs a new guest in and downloads the pictures: not timed.
  if (!ColdStart(server.url()) || !ColdStart(server.url())) {
    state.SkipWithError("the first start did not reach the menu");
    return;
  }
  for (auto _ : state) {
    if (!ColdStart(server.url())) {
      state.SkipWithError("a start did not reach the menu");
      break;
    }
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  server.Stop();
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
}
BENCHMARK(BM_ColdStartToMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
