#include "app/client.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <string_view>

#include "app/runtime.h"
#include "app/scenes.h"
#include "app/scripted_presses.h"
#include "app/theme.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/log_watch.h"
#include "engine/render/display.h"
#include "engine/render/ui_renderer.h"
#include "engine/text/text_engine.h"
#include "engine/ui/event_system.h"
#include "foundation/startup/app_services.h"
#include "platform/http/http_client.h"

namespace brimble {
namespace {

using namespace eng;
using Clock = std::chrono::steady_clock;

// Read by people and by the checks that run the client.
constexpr std::string_view kRunEnded = "the run has what it waited for; ending";
constexpr std::string_view kTimeLimitPassed = "time limit passed";
// How long a run that ends on its lines stays settled (steps taken, lines seen, no transfer in
// flight) before it ends, in frame time: a tap's request may start a frame or two after it.
constexpr double kSettleSeconds = 0.5;
// A window whose screen has not changed for kIdleAfterSeconds runs a frame every
// kIdleFrameSeconds only, woken at once by input: an idle menu or a waiting match costs
// almost nothing, and what a server sends shows within that time.
constexpr double kIdleAfterSeconds = 0.25;
constexpr double kIdleFrameSeconds = 0.05;

std::string Listed(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "\"" : ", \"") + item + "\"";
  return out.empty() ? "nothing" : out;
}

}  // namespace

int RunClient(const AppOptions& options) {
  int scene = kStartScene;
  if (!options.scene.empty()) {
    scene = DeveloperScene(options.scene);
    if (scene < 0) {
      Log::Error("there is no scene called \"" + options.scene + "\"");
      return 2;
    }
  }
  std::filesystem::path shots;
  if (!options.screenshotDir.empty()) {
    shots = options.screenshotDir;
    std::error_code ec;
    std::filesystem::create_directories(shots, ec);
    if (ec) {
      Log::Error("cannot make the screenshot folder " + shots.string() + ": " + ec.message());
      return 1;
    }
  }

  render::DisplayOptions displayOptions;
  displayOptions.headless = options.headless;
  if (options.headless) {
    // Offscreen frames at the reference resolution, one canvas unit to a pixel.
    displayOptions.width = 1080;
    displayOptions.height = 2520;
  }
  std::unique_ptr<render::Display> display;  // outlives everything that draws
  Theme theme = MakeTheme();
  // Declared before the engine so that local state and HTTP outlive its shut-down calls.
  std::unique_ptr<AppRuntime> runtime;
  Engine engine;
  // Before the display: the pictures the runtime paints on its workers go on beside the
  // display's setup.
  runtime = AppRuntime::Create(engine, options);
  if (!runtime) return 1;
  Log::Info("game server: " + runtime->apiData().mainUrl);
  // The display opens on a worker while this thread builds the start scene, which needs no
  // display. Xlib and SDL's video serve one thread at a time, not a fixed one: nothing here
  // touches video until the join. (Android's SDL wants video on its own thread.)
  std::string error;
#if defined(__ANDROID__)
  display = render::Display::Open(displayOptions, &error);
  std::future<std::unique_ptr<render::Display>> opening;
#else
  std::future<std::unique_ptr<render::Display>> opening =
      std::async(std::launch::async, [&] { return render::Display::Open(displayOptions, &error); });
#endif
  GameObject* ui = engine.CreateObject("UI");
  engine.DontDestroyOnLoad(ui);
  auto* events = ui->AddComponent<ui::EventSystem>();
  std::shared_ptr<text::TextEngine> fonts = text::TextEngine::CreateDefault();
  if (!fonts) Log::Error("the default fonts cannot be opened; text will not show");
  events->SetTextEngine(std::move(fonts));
  theme.RegisterIcons(events->sprites());
  auto* audio = ui->AddComponent<audio::AudioSystem>();
  RegisterScenes(engine, theme, *runtime);
  engine.scenes().LoadScene(scene);
  engine.scenes().ProcessPending();
  if (opening.valid()) display = opening.get();
  if (!display) {
    Log::Error("cannot open the display: " + error);
    return 1;
  }
  events->SetScreen(display->screen());
  // After the join: the mixer's worker starts SDL's audio, which must not race its video start.
  if (!options.headless) audio->SetDevice(audio::AudioDevice::OpenMixer());
  render::UiRenderer renderer(display->backend());
  // Nobody sees a headless frame that is not captured: those go nowhere, which leaves a headless
  // frame the cost of its logic and layout instead of software drawing of the whole screen.
  render::NullBackend nowhere(display->backend().width(), display->backend().height());
  if (options.headless) renderer.DrawBetweenCapturesOn(&nowhere);
  engine.SetRenderHook([&] { renderer.Render(engine, theme.background.To32()); });
  if (!shots.empty())
    runtime->captureScreen = [&renderer, shots](const std::string& name) {
      std::string path = (shots / (name + ".png")).string();
      renderer.CaptureNextFrame(path);
      Log::Info("capturing " + path);
    };

  ScriptedPresses presses(options.presses);
  LogWatch awaited(options.until);
  const bool endsOnLines = !options.until.empty() || options.timeLimit > 0;
  bool ending = false;  // the next frame is the last
  double settledFor = 0;
  double unchangedFor = 0;  // the screen has not been drawn again for this long
  int exitCode = 0;
  const auto started = Clock::now();
  auto last = started;
  for (int frame = 1; !engine.quitRequested(); ++frame) {
    display->PumpEvents(engine, events);
    if (engine.quitRequested()) break;
    presses.Step(engine, *events);
    auto now = Clock::now();
    // The frame rate the app set (SetFPS); headless frames last exactly one frame of it.
    const double frameSeconds = engine.clock().targetFrameSeconds();
    double dt = options.headless ? frameSeconds : std::chrono::duration<double>(now - last).count();
    last = now;
    bool capture =
        !shots.empty() && (frame == 1 || frame == options.frames || ending ||
                           (options.screenshotEvery > 0 && frame % options.screenshotEvery == 0));
    std::string shot;
    if (capture) {
      std::string name = options.scene.empty() ? "start" : options.scene;
      shot = (shots / (name + "-frame" + std::to_string(frame) + ".png")).string();
      renderer.CaptureNextFrame(shot);
    }
    engine.Frame(dt);
    if (capture) {
      if (renderer.lastCaptureOk()) {
        Log::Info("wrote " + shot);
      } else {
        Log::Error("cannot write " + shot + ": " + renderer.lastCaptureError());
        exitCode = 1;
      }
    }
    if (ending) break;
    if (options.frames > 0 && frame >= options.frames) break;
    platform::HttpClient* http = AppServices::Current().http;
    // A request the frame started (the start-up chain's, at the end of a frame) goes out now
    // rather than at the next frame's poll, so that a quick reply is there for that frame.
    if (http) http->Poll();
    const bool settled = endsOnLines && presses.Done() && (!http || http->inFlight() == 0) &&
                         awaited.Missing().empty();
    settledFor = settled ? settledFor + dt : 0;
    if (settledFor >= kSettleSeconds) {
      Log::Info(std::string(kRunEnded) + " after frame " + std::to_string(frame));
      ending = true;
      continue;
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();
    if (options.timeLimit > 0 && elapsed > options.timeLimit) {
      char limit[32];
      std::snprintf(limit, sizeof limit, "%g", options.timeLimit);
      Log::Error(std::string(kTimeLimitPassed) + " (" + limit + " s) at frame " +
                 std::to_string(frame) + "; still waiting for lines: " + Listed(awaited.Missing()));
      exitCode = 1;
      break;
    }
    unchangedFor = renderer.stats().redrawn ? 0 : unchangedFor + dt;
    if (!options.headless && unchangedFor >= kIdleAfterSeconds) {
      const double spent = std::chrono::duration<double>(Clock::now() - now).count();
      display->WaitForEvent(kIdleFrameSeconds - spent);
    } else if (!options.headless || options.realTime) {
      // Vsync paces most displays; this caps every display at the app's frame rate. Meanwhile
      // what other threads hand over (a hub connection that has opened, a message) and what the
      // network answers are dealt with as they come, not a frame later: a start-up chain
      // waiting on the hub or on a reply goes on at once.
      auto next = now + std::chrono::duration_cast<Clock::duration>(
                            std::chrono::duration<double>(frameSeconds));
      for (;;) {
        if (!http || http->inFlight() == 0) {
          if (!engine.mainThread().WaitUntil(next)) break;
        } else {
          // A post waits at most a millisecond behind a transfer.
          const double left = std::chrono::duration<double>(next - Clock::now()).count();
          if (left <= 0) break;
          http->WaitForActivity(left < 0.001 ? 0 : 1);
        }
        engine.mainThread().Drain();
        if (http) http->Poll();
      }
    }
  }
  engine.Quit();
  for (const std::string& label : presses.Missed()) {
    Log::Error("never pressed \"" + label + "\": no button showed it");
    exitCode = 1;
  }
  runtime->captureScreen = nullptr;
  return exitCode;
}

}  // namespace brimble
