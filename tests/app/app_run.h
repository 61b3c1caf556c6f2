#pragma once
#include <gtest/gtest.h>

#include <stdlib.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/runtime.h"
#include "app/scenes.h"
#include "app/theme.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/model/records.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/startup/start_up.h"
#include "foundation/state/token_store.h"
#include "foundation/ui/errors/error_handler.h"
#include "foundation/ui/errors/notice.h"
#include "foundation/ui/popups/popup_button.h"
#include "platform/http/http_client.h"
#include "standin/server.h"
#include "standin/wait.h"
#include "standin/world/default_world.h"
#include "support/temp_folder.h"

namespace brimble::testing {

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = getenv(name)) previous_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (previous_) {
      setenv(name_, previous_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

// One run of the client on a fresh device against the stand-in's default world: the app's own
// runtime, settings and scenes, its data folder in a temporary folder. Set the world and the
// device up, then Start() loads scene 0; Pump() runs frames against the real sockets.
class AppRun {
  // First, so that the data folder outlives everything that writes into it.
  eng::testing::TempFolder folder_;
  ScopedEnv dataHome_;

 public:
  // `change` adjusts the app's settings (the probe, the directory, the base) after the
  // command line's --server has pointed them at the world.
  explicit AppRun(AppRuntime::ConfigChange change = {}, standin::WorldOptions world = {})
      : dataHome_("XDG_DATA_HOME", folder_.path().string()) {
    this->world = standin::RegisterDefaultWorld(server, std::move(world));
    EXPECT_TRUE(server.Start());
    AppOptions options;
    options.headless = true;
    options.serverUrl = server.url();
    runtime = AppRuntime::Create(engine, options, change);
    EXPECT_TRUE(runtime);
    if (!runtime) return;
    engine.clock().SetMaximumDelta(5);
    RegisterScenes(engine, theme, *runtime);
    // Stand-ins for the match and the tutorial where those scenes are not built.
    for (int scene : {1, 2})
      if (!engine.scenes().IsRegistered(scene)) engine.scenes().Register(scene, [](eng::Scene&) {});
  }
  ~AppRun() { engine.Quit(); }

  PlayerPrefsManager& prefs() { return runtime->prefs(); }
  standin::WorldState& state() { return *world.state; }

  // An account of the world signed in on this device, as a later run finds it.
  int64_t SignedIn(standin::WorldAccount account = {}, std::string version = "1.0.0") {
    if (account.displayName.empty()) account.displayName = "Sara";
    account.deviceId = prefs().GetDeviceId();
    const int64_t id = state().AddAccount(account);
    standin::WorldTokens tokens = state().SignIn(id, standin::kBazaar, std::move(version));
    StoreTokens(prefs(), runtime->localTime(), ResultCode::Ok,
                Tokens(tokens.accessToken, tokens.refreshToken, tokens.expire));
    return id;
  }

  void Start() { engine.scenes().LoadScene(kStartScene); }

  // One frame after waiting briefly for the sockets. The picture download prompt is accepted.
  void Frame() {
    if (runtime) AppServices::Current().http->WaitForActivity(2);
    AcceptDownloadPrompt();
    engine.Step(1.0 / 60.0);
  }
  bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 20) {
    return standin::WaitUntil(condition, timeoutSeconds, [this] { Frame(); });
  }
  // Runs `seconds` of engine time.
  void RunFor(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) Frame();
  }
  // Runs frames until the app's HTTP client holds no transfer: what the app has sent by now has
  // reached the stand-in and been answered, so a check that something was not sent ends here.
  bool RunTransfers() {
    return RunUntil([] { return AppServices::Current().http->inFlight() == 0; });
  }

  template <class T>
  T* Find(bool includeInactive = true) {
    return engine.FindObjectOfType<T>(includeInactive);
  }
  StartUp::Stage Stage() {
    StartUp* s = Find<StartUp>();
    return s ? s->stage() : StartUp::Stage::NotStarted;
  }
  bool MenuUsable() { return Stage() == StartUp::Stage::Finished; }
  std::string TopBarName() {
    GameDataManager* data = Find<GameDataManager>();
    return data && data->nameText ? data->nameText->text() : "";
  }
  // The error popup's text while it is shown, else empty.
  std::string ShownError() {
    ErrorHandler* errors = Find<ErrorHandler>();
    return errors && errors->IsShown() && errors->textBox ? errors->textBox->text() : "";
  }
  bool RestartOffered() {
    ErrorHandler* errors = Find<ErrorHandler>();
    return errors && errors->restartButton && errors->restartButton->activeInHierarchy();
  }
  Notice* ShownNotice() {
    Notice* notice = Find<Notice>();
    return notice && notice->notice && notice->notice->activeInHierarchy() ? notice : nullptr;
  }
  static bool Shows(const eng::Handle<PopupButton>& button) {
    return button && button->gameObject().activeInHierarchy();
  }
  static void Click(const eng::Handle<PopupButton>& button) {
    if (button) ClickEvent(*button).Invoke();
  }

  standin::Server server;
  standin::DefaultWorld world;
  Theme theme = MakeTheme();
  // Declared before the engine, as the app does, so that local state and HTTP outlive it.
  std::unique_ptr<AppRuntime> runtime;
  eng::Engine engine;

 private:
  void AcceptDownloadPrompt() {
    Notice* notice = ShownNotice();
    if (notice && Shows(notice->okButton)) Click(notice->okButton);
  }
};

}  // namespace brimble::testing
