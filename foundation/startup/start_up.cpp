/*
 * Runs the start-up chain from the first request to a usable menu. Run awaits the start-up data,
 * the version gate and the token check in turn; from the asset start on, callbacks lead through
 * ContinueOtherStartUps, GameDataApplied, MainHubConnected and ShopLoaded to Finish, which comes
 * once the bar reaches 100. A step that cannot go on ends the chain with an error, a restart at
 * scene 0 or a hand-over to sign-in. Several helper coroutines answer through a reference to a
 * local of the caller, who must await them before reading it.
 */
#include "foundation/startup/start_up.h"

#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/net/api_data.h"
#include "foundation/net/api_result.h"
#include "foundation/net/http_request_service.h"
#include "foundation/net/net_records.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/net/server_address.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/services/assets/addressable_manager.h"
#include "foundation/services/audio/audio_clip_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/platform_version.h"
#include "foundation/startup/scene_loader.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/state/token_store.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/errors/error_handler.h"
#include "foundation/ui/errors/notice.h"
#include "foundation/ui/names.h"
#include "platform/json/json.h"

namespace brimble {
namespace {

// An access token that expires within this much server time is refreshed first.
constexpr int64_t kRefreshMarginTicks = 6LL * 3600 * platform::kTicksPerSecond;

// The reply's envelope with a payload that is really there: an absent or null `Model` would
// read as a default record and carry the chain on with empty values.
template <class T>
bool ReadWithModel(const std::string& body, ApiResultModel<T>& out) {
  std::optional<nlohmann::json> json = platform::json::Parse(body);
  if (!json || !json->is_object()) return false;
  const nlohmann::json* model = platform::json::FindMember(*json, "Model");
  if (!model || !model->is_object()) return false;
  platform::json::ReadError error;
  return ReadEnvelope(body, out, error);
}

// Server time as the device's local frame holds it.
int64_t LocalTicks(const platform::DateTime& time) {
  return time.Kind() == platform::DateTimeKind::Utc ? time.ToLocalTime().Ticks() : time.Ticks();
}

}  // namespace

// The end of one direct exchange: a reply body, a failure, or neither (the transport restarts
// the app on a refused access token).
struct StartUp::Exchange {
  bool replied = false;
  bool failed = false;
  std::string body;
  std::string failText;
  HttpErrorCode code = HttpErrorCode::UnknownError;
};

void StartUp::Start() {
  StartTask(Run());
}

void StartUp::EnableLoginPanel() {
  if (links.enableLoginPanel) links.enableLoginPanel();
}

ErrorSink* StartUp::Errors() const {
  // The screen's own handler comes first; the fallback may be missing, which is why RequestTokens
  // tests the result.
  if (ErrorHandler* handler = error.get()) return handler;
  return ErrorDisplayer::CurrentErrorSink();
}

void StartUp::ShowError(std::string_view text, ErrorType type) {
  RaiseError(Errors(), text, type);
}

// Shows the error but cannot end the coroutine that calls it; each caller has to return by itself.
void StartUp::Stop(std::string_view text, ErrorType type) {
  stage_ = Stage::Stopped;
  ShowError(text, type);
}

void StartUp::Restart() {
  stage_ = Stage::Restarting;
  ChangeScene(0);
}

void StartUp::Quit() {
  if (quit) {
    quit();
  } else {
    engine().RequestQuit();
  }
}

bool StartUp::AssetsInitialized() const {
  // Instance would report a missing manager and load scene 0; here its absence is an ordinary
  // answer.
  AddressableManager* assets = AddressableManager::InstanceOrNull();
  return assets && assets->Initialized;
}

void StartUp::PlayMenuMusic() {
  if (AudioClipManager* audio = AudioClipManager::Instance())
    audio->PlayAudio(AudioName::MainMenu, true, false);
}

// The callbacks write into the caller's Exchange through a plain pointer. That holds because the
// caller awaits this task while the Exchange lives in its own suspended frame; the service
// likewise lives in this frame until the call ends.
eng::Task StartUp::Get(std::string url, Exchange& out) {
  Exchange* o = &out;
  HttpRequestService service;
  service.response = [o](const std::string& body) {
    o->replied = true;
    o->body = body;
  };
  service.requestFailed = [o](const std::string& text, HttpErrorCode code) {
    o->failed = true;
    o->failText = text;
    o->code = code;
  };
  eng::Task call = service.GetHttpRequest(std::move(url));
  co_await std::move(call);
}

eng::Task StartUp::Post(std::string url, std::string body, Exchange& out) {
  Exchange* o = &out;
  HttpRequestService service;
  service.response = [o](const std::string& reply) {
    o->replied = true;
    o->body = reply;
  };
  service.requestFailed = [o](const std::string& text, HttpErrorCode code) {
    o->failed = true;
    o->failText = text;
    o->code = code;
  };
  eng::Task call = service.PostHttpRequest(std::move(url), std::move(body));
  co_await std::move(call);
}

namespace {
// Takes the handle by value, so the coroutine keeps its own copy while suspended. Without a bar it
// ends at once and the chain goes on.
eng::Task MoveBar(eng::Handle<LoadBar> bar, int32_t percent) {
  if (!bar) co_return;
  eng::Task move = bar->MoveTheBarAsync(percent);
  co_await std::move(move);
}
}  // namespace

eng::Task StartUp::Run() {
  stage_ = Stage::Running;
  // With the assets already initialized, the start-up data and the version gate are skipped below,
  // and the chain goes from 50 percent straight to the token check.
  const bool again = AssetsInitialized();
  if (again) {
    PlayMenuMusic();
    if (background) {
      if (screenLoading) background->SetSprite(screenLoading);
      for (const auto& child : background->gameObject().children()) child->SetActive(false);
    }
  }
  Prefs().FirstStartCompleted();
  if (auto* analytics = GameAnalyticsManager::InstanceOrNull()) analytics->Initialize();

  eng::Log::Info("start got called");
  // Set before the first move, since the move that ends at 100 is what calls Finish.
  if (loadBar) loadBar->Loaded = eng::BindAlive(this, &StartUp::Finish);
  eng::Task toFifty = MoveBar(loadBar, 50);
  co_await std::move(toFifty);

  if (!again) {
    if (!apiData) {
      eng::Log::Error("StartUp has no ApiData");
      Stop(Names::UnexpectedError(), ErrorType::Restart);
      co_return;
    }
    Exchange reply;
    const std::string url =
        apiData->CreateApi(startUpAPI) +
        ApiData::CreateHttpGet({{"platform", std::to_string(static_cast<int>(platform))}});
    eng::Task call = Get(url, reply);
    co_await std::move(call);
    if (reply.failed) {
      eng::Task find = FindServer();
      co_await std::move(find);
      co_return;
    }
    if (!reply.replied) co_return;  // the transport restarts the app

    eng::Task toSixty = MoveBar(loadBar, 60);
    co_await std::move(toSixty);
    ApiResultModel<StartupDataResponseModel> data;
    if (reply.body.empty() || !ReadWithModel(reply.body, data)) {
      if (!reply.body.empty()) eng::Log::Error("the start-up data reply carries no start-up data");
      Stop(Names::UnexpectedError(), ErrorType::Restart);
      co_return;
    }
    ApplyStartupData(data.Model);
    bool pass = false;
    eng::Task gate = VersionGate(data.Model, pass);
    co_await std::move(gate);
    if (!pass) co_return;
  }
  eng::Task tokens = CheckForTokens();
  co_await std::move(tokens);
}

void StartUp::ApplyStartupData(const StartupDataResponseModel& data) {
  LocalTime& clock = ServerClock();
  // The difference is server time minus the clock's local now: 12:05 against 12:00 stores plus
  // five minutes, in ticks.
  clock.SetLocalTimeDifference(LocalTicks(data.ServerTime) - clock.GetLocalNow().Ticks());
  // The stored access token is kept only when both platform and version match this build; a reply
  // without a token platform clears it too.
  if (!data.TokenPlatform || *data.TokenPlatform != platform || data.TokenVersion != appVersion)
    Prefs().ClearAccessToken();
}

// Each early return leaves pass false, which makes Run end there. With a minimum of 1.2.0 and a
// target of 1.4.0, build 1.1.9 must update, 1.3.0 is offered a choice and 1.4.0 passes unasked.
eng::Task StartUp::VersionGate(const StartupDataResponseModel& data, bool& pass) {
  std::string why;
  std::optional<bool> aboveMin = PlatformVersion::IsMinVersion(data.MinVersion, appVersion, &why);
  std::optional<bool> aboveTarget;
  if (aboveMin) aboveTarget = PlatformVersion::IsMinVersion(data.TargetVersion, appVersion, &why);
  if (!aboveMin || !aboveTarget) {
    // A gate that cannot be read must not let an old build through, nor stall the screen.
    eng::Log::Error("the version gate cannot be read: " + why);
    Stop(Names::UnexpectedError(), ErrorType::Restart);
    co_return;
  }
  if (!*aboveMin) {
    stage_ = Stage::Stopped;
    if (Notice* notice = noticeBoard.get()) {
      notice->ForceUpdate(data.UpdateMessage, data.UpdateLink);
    } else {
      eng::Log::Error("this build is below the minimum version and there is no notice board");
    }
    co_return;
  }
  // Without a notice board the optional update is passed over and the chain goes on.
  if (!*aboveTarget) {
    Notice* notice = noticeBoard.get();
    if (notice) {
      // The flag is shared because the notice may keep the callback longer than this coroutine
      // lives; the local copy keeps it alive during the wait, which has no time limit.
      auto passed = std::make_shared<bool>(false);
      notice->ChoiceUpdate(data.UpdateMessage, data.UpdateLink, [passed] { *passed = true; });
      // The wait holds a plain pointer: a temporary with a destructor inside co_await is not
      // safe with every compiler.
      const bool* done = passed.get();
      co_await eng::WaitUntil{[done] { return *done; }};
    }
  }
  pass = true;
}

// Looks for another server after the start-up request has failed. The directory's address is used
// only if it passes the address check and the request handler takes it; the app then restarts at
// scene 0. Otherwise control falls through to the probe, which picks the error to show.
eng::Task StartUp::FindServer() {
  Exchange directory;
  eng::Task call = Get(serverDirectoryUrl, directory);
  co_await std::move(call);
  if (directory.replied) {
    std::optional<GetNewApiModel> model =
        platform::json::FromJson<GetNewApiModel>(std::string_view(directory.body));
    if (model && !model->CurrentServer.empty()) {
      const std::string base = model->CurrentServer + "/";
      RequestHandler* handler = RequestHandler::InstanceOrNull();
      if (!IsAcceptedServerAddress(base)) {
        eng::Log::Warning("the server directory named a server that is not https; ignored");
      } else if (handler && handler->SetNewApi(base)) {
        Restart();
        co_return;
      }
    }
  }
  Exchange probe;
  eng::Task check = Get(connectivityProbeUrl, probe);
  co_await std::move(check);
  // A reply shows that the device is online, so the server is named as the cause; without one it
  // is the connection.
  if (probe.replied) {
    Stop(Names::ServerError(), ErrorType::Restart);
  } else {
    Stop(Names::ConnectionError(), ErrorType::Restart);
  }
}

eng::Task StartUp::CheckForTokens() {
  PlayerPrefsManager& prefs = Prefs();
  if (prefs.GetRefreshToken().empty()) {
    eng::Task login = StartLoggingIn();
    co_await std::move(login);
    co_return;
  }
  std::optional<platform::DateTime> expiry = prefs.GetAccessTokenActiveDuration();
  // An unknown expiry counts as about to expire. With an expiry of 18:00, the six-hour margin asks
  // for new tokens from 12:00 on.
  const bool aboutToExpire =
      !expiry || ServerClock().GetServerTime().Ticks() + kRefreshMarginTicks >= expiry->Ticks();
  if (prefs.GetAccessToken().empty() || aboutToExpire) {
    bool stop = false;
    eng::Task refresh = RequestTokens(stop);
    co_await std::move(refresh);
    if (stop) co_return;
  }
  eng::Task toSeventy = MoveBar(loadBar, 70);
  co_await std::move(toSeventy);

  AddressableManager* assets = AddressableManager::InstanceOrNull();
  if (!assets) {
    ContinueOtherStartUps();
    co_return;
  }
  // Set before the start, so that the callback is in place even if the assets are ready at once.
  assets->Started = eng::BindAlive(this, &StartUp::ContinueOtherStartUps);
  assets->StartAddressable();
}

eng::Task StartUp::StartLoggingIn() {
  if (links.getGuestAccount) {
    eng::Task lookup = links.getGuestAccount();
    co_await std::move(lookup);
  }
  PlayMenuMusic();
  // Without a lookup function the result is NotDone. Whatever the result, CheckForTokens returns
  // afterwards, so no later step of this chain runs.
  const GuestLookup found = links.guestLookup ? links.guestLookup() : GuestLookup::NotDone;
  switch (found) {
    case GuestLookup::Found:
      stage_ = Stage::Restarting;
      if (links.requestGuestLogin) links.requestGuestLogin();
      break;
    case GuestLookup::NotFound:
      // Only an answer of the server that this device has no guest makes a new one.
      stage_ = Stage::Restarting;
      if (links.requestNewGuestLogin) links.requestNewGuestLogin();
      break;
    case GuestLookup::Failed:
      // The sign-in panel shows its error with a way to try again.
      stage_ = Stage::Stopped;
      break;
    case GuestLookup::NotDone:
      eng::Log::Error("no guest sign-in is wired; the player cannot get tokens");
      stage_ = Stage::Stopped;
      break;
  }
}

// Sets stop when the chain must not go on: no answer at all, or a reply without a token record. A
// failed request or unusable tokens leave it false, and the caller continues with the stored
// tokens.
eng::Task StartUp::RequestTokens(bool& stop) {
  eng::Log::Info("RequestTokens");
  PlayerPrefsManager& prefs = Prefs();
  RequestTokensModel body(prefs.GetRefreshToken(), platform, appVersion, prefs.GetDeviceId());
  Exchange reply;
  eng::Task call = Post(apiData ? apiData->GetRefreshTokenApi() : std::string(),
                        platform::json::ToJson(body), reply);
  co_await std::move(call);
  if (reply.failed) {
    auto quitApp = eng::BindAlive(this, &StartUp::Quit);
    if (ErrorSink* sink = Errors()) {
      sink->ShowErrorMessage(reply.failText, reply.code, {}, quitApp);
    } else {
      eng::Log::Error("token refresh: " + reply.failText);
    }
    co_return;  // the chain goes on with what it has
  }
  if (!reply.replied) {
    stop = true;  // the transport restarts the app
    co_return;
  }
  ApiResultModel<Tokens> tokens;
  if (reply.body.empty() || !ReadWithModel(reply.body, tokens)) {
    Stop(Names::UnexpectedError(), ErrorType::Restart);
    stop = true;
    co_return;
  }
  if (!StoreTokens(prefs, ServerClock(), tokens.Code, tokens.Model))
    eng::Log::Warning("the token refresh gave no usable tokens; the stored ones are kept");
}

void StartUp::ContinueOtherStartUps() {
  eng::Log::Info("ContinueOtherStartUps");
  auto applied = eng::BindAlive(this, &StartUp::GameDataApplied);
  // Without a manager there is no data to request, and the step counts as done.
  if (!gameDataManager) {
    applied();
    return;
  }
  StartTask(gameDataManager->RequestGameData(applied));
}

void StartUp::GameDataApplied() {
  eng::Handle<StartUp> self(this);
  // This lambda is a coroutine that can outlive the function. Its handles are parameters, which
  // are copied into the coroutine's frame; captures would be gone with the lambda object once
  // GameDataApplied returns.
  auto startHub = [](eng::Handle<StartUp> self, eng::Handle<LoadBar> bar) -> eng::Task {
    eng::Task toEighty = MoveBar(bar, 80);
    co_await std::move(toEighty);
    // The component may have been destroyed while the bar moved.
    if (!self) co_return;
    if (!self->links.startSignalR) {
      self->MainHubConnected();
      co_return;
    }
    self->links.startSignalR(eng::BindAlive(self.get(), &StartUp::MainHubConnected));
  };
  StartTask(startHub(self, loadBar));
}

void StartUp::MainHubConnected() {
  // Not awaited: the shop loads while the bar moves. The handle is kept so that ShopLoaded can
  // stop the move.
  moveToNinety_ = StartTask(MoveBar(loadBar, 90));
  auto loaded = eng::BindAlive(this, &StartUp::ShopLoaded);
  if (links.initializeShop) {
    links.initializeShop(loaded);
  } else {
    loaded();
  }
}

void StartUp::ShopLoaded() {
  // Otherwise two moves would step the same slider, both towards the shared target of 100.
  StopTask(moveToNinety_);
  StartTask(MoveBar(loadBar, 100));
  // Finish normally comes from the bar's Loaded callback; with no bar nothing would raise it.
  if (!loadBar) Finish();
}

// tools/with_standin waits for it before it starts the next client of a run together, and the
// headless checks expect it.
constexpr std::string_view kStartUpFinished = "start-up finished: the menu is usable";

void StartUp::Finish() {
  // Loaded can be raised more than once, and the steps below must run a single time.
  if (finished_) return;
  finished_ = true;
  stage_ = Stage::Finished;
  eng::Log::Info(kStartUpFinished);
  if (auto* analytics = GameAnalyticsManager::InstanceOrNull()) analytics->LoadingEnded();
  PlayMenuMusic();
  gameObject().SetActive(false);
}

}  // namespace brimble
