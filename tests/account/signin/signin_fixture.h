#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/signin/account_popup.h"
#include "account/signin/account_views.h"
#include "account/signin/google_login_handler.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"
#include "foundation/net/api_data.h"
#include "foundation/net/http_pump.h"
#include "foundation/net/request_handler.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/singleton.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/state/prefs_records.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_views.h"
#include "foundation/ui/errors/notice.h"
#include "foundation/ui/popups/popup_style.h"
#include "platform/analytics/recording_sink.h"
#include "platform/device/fake_device.h"
#include "platform/http/http_client.h"
#include "standin/server.h"
#include "standin/wait.h"
#include "standin/wire.h"
#include "standin/world/default_world.h"
#include "support/rest_rig.h"

namespace brimble::testing {

// A key-value store that remembers every value ever written, so a test can tell that a secret
// was never kept, not even for a moment.
class RecordingStore final : public eng::KeyValueStore {
 public:
  std::vector<std::string> written;

 protected:
  std::optional<Value> Load(std::string_view key) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  bool Store(std::string_view key, const Value& value) override {
    if (const auto* text = std::get_if<std::string>(&value)) written.push_back(*text);
    values_[std::string(key)] = value;
    return true;
  }
  bool Erase(std::string_view key) override {
    values_.erase(std::string(key));
    return true;
  }

 private:
  std::map<std::string, Value, std::less<>> values_;
};

// The menu's account popups against the in-process stand-in's default world: the REST client
// and the shared starter, the analytics facade, the player data store, the notice, the Google
// handler with a development device (so the stand-in's own sign-in page opens), and a signed-in
// guest of the world. Every secret the world prints (codes) or issues (tokens, states) and
// every password a test types is collected; after each test no log line and no stored value
// may hold one.
class SigninFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::WorldOptions options;
    options.mailOut = [this](const std::string& line) { OnMail(line); };
    world = standin::RegisterDefaultWorld(server, std::move(options));
    ASSERT_TRUE(server.Start());
    const RestRoad road =
        StartRestRoad(engine, api, server.url(), errors,
                      {.maximumDelta = 3600,
                       .loadingScreen = false,
                       .beforeLoad = [this](eng::GameObject& managers) {
                         analytics = managers.AddComponent<GameAnalyticsManager>(sink, "");
                       }});
    pump = road.pump;
    handler = road.handler;
    shared = road.runner;
    analytics->Initialize();
    ASSERT_TRUE(sink.CompleteGameAnalyticsInitialization());
    sink.Clear();

    guestId = SignInAs(world.state->AddAccount(standin::WorldAccount{}));
    StoreGameData();

    eng::Engine::ConstructionScope building(engine);
    eng::GameObject* root = engine.CreateObject("Canvas");
    eng::ui::RectTransform::Of(*root)->SetSizeDelta({1080, 2520});
    root->AddComponent<eng::ui::Canvas>();
    data = eng::ui::CreateUiObject(*root, "TopBar")->AddComponent<GameDataManager>();
    data->GameData.AccountDetails.Coins = 1000;
    data->GameData.AccountDetails.Gems = 20;
    google = eng::ui::CreateUiObject(*root, "Google")->AddComponent<GoogleLoginHandler>();
    google->errorSink = [this] { return &errors; };
    google->platformVersion = "1.4.0";
    device.rule = platform::device::LinkRule::Development;
    google->openUrl = [this](std::string_view url) { return device.OpenUrl(url); };
    google->appMetricaUuid = [] { return std::string("uuid-of-this-install"); };
    popups = BuildAccountPopups(*root, PopupStyle{});
    account = popups.account;
    input = popups.input;
    account->googleLoginHandler = google;
    account->gameDataManager = data;
    account->platformVersion = "1.4.0";
    account->errorSink = [this] { return &errors; };
    account->loadScene = [this](int scene) { scenesLoaded.push_back(scene); };
    notice = BuildNotice(*root, PopupStyle{});
    account->notice = [this] { return notice; };
    Frame();
  }

  void TearDown() override {
    for (const std::string& secret : Secrets()) {
      for (const auto& line : log.lines())
        EXPECT_EQ(line.text.find(secret), std::string::npos) << "a secret reached the log";
    }
    for (const std::string& secret : typed) {
      for (const std::string& value : store.written)
        EXPECT_EQ(value.find(secret), std::string::npos) << "a typed secret was stored";
    }
  }

  // --- The world ---

  // Signs the device in as `id` (as an earlier sign-in would have left it).
  int64_t SignInAs(int64_t id) {
    const standin::WorldTokens tokens = world.state->SignIn(id, standin::kBazaar, "1.4.0");
    issued.push_back(tokens.accessToken);
    issued.push_back(tokens.refreshToken);
    prefs.SetAccessToken(tokens.accessToken);
    prefs.SetRefreshToken(tokens.refreshToken);
    return id;
  }
  // The account the stored access token belongs to in the world; 0 for none.
  int64_t SignedInAccount() const {
    std::optional<standin::WorldSession> session = world.state->SessionOf(prefs.GetAccessToken());
    return session ? session->accountId : 0;
  }
  standin::WorldAccount Account(int64_t id) const { return world.state->Account(id).value(); }
  // Another account with `number` bound and `password` chosen.
  int64_t AccountWithNumber(const std::string& number, const std::string& password);
  // The account data the popup reads when it is first shown.
  void StoreGameData(std::optional<int32_t> mobileCoins = 500,
                     std::optional<int32_t> mobileGems = std::nullopt,
                     std::optional<int32_t> googleCoins = std::nullopt,
                     std::optional<int32_t> googleGems = 20) {
    GameDataResponseModel stored;
    stored.Settings.RegisterMobileCoinReward = mobileCoins;
    stored.Settings.RegisterMobileGemReward = mobileGems;
    stored.Settings.RegisterEmailCoinReward = googleCoins;
    stored.Settings.RegisterEmailGemReward = googleGems;
    if (std::optional<standin::WorldAccount> a = world.state->Account(guestId)) {
      stored.AccountDetails.PhoneNumber = a->phoneNumber;
      stored.AccountDetails.Gmail = a->gmail;
    }
    prefs.StoreGameData(stored);
  }
  // The last SMS code the world printed.
  std::string LastCode() const { return codes.empty() ? std::string() : codes.back(); }

  // --- The popups ---

  void Frame(double seconds = 1.0 / 60.0) { engine.Step(seconds); }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) Frame(0.05);
  }
  // Pumps frames against the real sockets until `condition` holds (bounded).
  bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 10) {
    return testing::RunUntil(engine, http, condition, timeoutSeconds);
  }
  // Runs until no request is in flight and the input popup's window has settled.
  bool Settle() {
    const bool done = RunUntil([this] {
      return handler->ActiveRequestCount() == 0 && shared->RunningTaskCount() == 0 &&
             google->RunningTaskCount() == 0;
    });
    Run(1.0);  // the window's close and open
    return done;
  }
  void OpenAccountPopup() {
    account->gameObject().SetActive(true);
    Frame();
  }
  void Click(const eng::Handle<CustomButton>& button) { button->onClick().Invoke(); }
  void Click(eng::ui::Button* button) { button->onClick().Invoke(); }
  void Type(const eng::Handle<eng::ui::InputField>& field, const std::string& text,
            bool secret = false) {
    field->SetText(text);
    if (secret) typed.push_back(text);
  }
  bool Shown(const eng::Handle<eng::GameObject>& o) const { return o && o->activeInHierarchy(); }
  std::optional<LoginState> State() const {
    return input->gameObject().activeSelf() ? input->state() : std::nullopt;
  }
  // The visible panel's error line; empty when none shows.
  std::string ErrorLine() const {
    for (const auto& line : input->errors)
      if (line && line->gameObject().activeInHierarchy()) return line->text();
    return {};
  }
  std::string Announced() const {
    return notice->notice && notice->notice->activeSelf() && notice->announcement
               ? notice->announcement->text()
               : std::string();
  }
  std::vector<std::string> DesignEvents() const {
    std::vector<std::string> names;
    for (const auto& r : sink.Calls("game", "design")) {
      std::string name = r.value("name", "");
      if (name.rfind("Startup:", 0) != 0) names.push_back(std::move(name));
    }
    return names;
  }
  static std::string Path(std::string_view route) { return "api/v1/" + std::string(route); }
  std::vector<nlohmann::json> Bodies(std::string_view route) const {
    std::vector<nlohmann::json> out;
    for (const auto& r : server.requests("POST", Path(route)))
      out.push_back(nlohmann::json::parse(r.body, nullptr, false));
    return out;
  }

  // The binding flow up to the code panel, for `number`.
  void RequestCodeFor(const std::string& number) {
    Click(account->submitPhoneButton);
    Type(input->newPhoneNumber, number);
    Click(input->submitPhoneNumber);
    ASSERT_TRUE(Settle());
  }

  // One exchange with the stand-in outside the client (another device, a browser).
  platform::HttpResponse Send(std::string method, std::string_view path, std::string body,
                              std::string contentType, std::string bearer = {});

  // Codes, tokens and states of this test, and the passwords it typed.
  std::vector<std::string> Secrets() const {
    std::vector<std::string> all = codes;
    all.insert(all.end(), typed.begin(), typed.end());
    all.insert(all.end(), issued.begin(), issued.end());
    if (!prefs.GetAccessToken().empty()) all.push_back(prefs.GetAccessToken());
    if (!prefs.GetRefreshToken().empty()) all.push_back(prefs.GetRefreshToken());
    all.insert(all.end(), states.begin(), states.end());
    return all;
  }

  eng::LogCapture log;
  standin::Server server;
  standin::DefaultWorld world;
  platform::HttpClient http;
  platform::HttpClient client;  // of the other device and the browser
  RecordingStore store;
  // The device clock follows the engine's, so stepping the engine moves countdowns too.
  platform::DateTime start_ =
      *platform::DateTime::FromCivil({2025, 3, 20, 10, 0, 0}, platform::DateTimeKind::Local);
  LocalTime localTime{[this] {
    return platform::DateTime(start_.Ticks() + static_cast<int64_t>(engine.clock().unscaledTime() *
                                                                    platform::kTicksPerSecond),
                              platform::DateTimeKind::Local);
  }};
  PlayerPrefsManager prefs{store, localTime,
                           CipherSettings{"abcdefgh12345678", "ijklmnop87654321", "Alpha_Bravos"},
                           [] { return std::string("raw-device"); }};
  ErrorLog errors;
  platform::analytics::RecordingAnalyticsSink sink;
  platform::device::FakeDevice device;
  ApiData api;
  eng::Engine engine;
  AppServices::Scope services{AppServices{&engine, &prefs, &localTime, &http}};
  HttpPump* pump = nullptr;
  RequestHandler* handler = nullptr;
  ExternalCoroutineStarter* shared = nullptr;
  GameAnalyticsManager* analytics = nullptr;
  GameDataManager* data = nullptr;
  GoogleLoginHandler* google = nullptr;
  Notice* notice = nullptr;
  AccountPopups popups;
  AccountPopup* account = nullptr;
  SubmitPhoneNumberPopup* input = nullptr;
  int64_t guestId = 0;
  std::vector<int> scenesLoaded;
  std::vector<std::string> mail, codes, typed, issued, states;

 private:
  void OnMail(const std::string& line) {
    mail.push_back(line);
    static constexpr std::string_view kCode = ": ";
    if (line.find("SMS code") != std::string::npos)
      codes.push_back(line.substr(line.rfind(kCode) + kCode.size()));
  }
};

inline platform::HttpResponse SigninFixture::Send(std::string method, std::string_view path,
                                                  std::string body, std::string contentType,
                                                  std::string bearer) {
  platform::HttpRequest request;
  request.method = std::move(method);
  request.url = server.url(path);
  request.headers = {{"Content-Type", std::move(contentType)}};
  if (!bearer.empty()) request.headers.push_back({"Authorization", "Bearer " + bearer});
  request.body = std::move(body);
  return standin::testing::Exchange(client, request).value_or(platform::HttpResponse{});
}

inline int64_t SigninFixture::AccountWithNumber(const std::string& number,
                                                const std::string& password) {
  const int64_t id = world.state->AddAccount(standin::WorldAccount{});
  // Through the world's own routes, as that account's device would have done it.
  const standin::WorldTokens tokens = world.state->SignIn(id, standin::kBazaar, "1.4.0");
  issued.push_back(tokens.accessToken);
  issued.push_back(tokens.refreshToken);
  typed.push_back(password);
  auto post = [&](std::string_view route, const nlohmann::json& body) {
    const platform::HttpResponse reply =
        Send("POST", Path(route), body.dump(), "application/json", tokens.accessToken);
    return nlohmann::json::parse(reply.body, nullptr, false);
  };
  const auto registered = post("Auth/RegisterMobile",
                               {{"EncryptedDeviceId", "other-device"}, {"MobileNumber", number}});
  const auto verified = post("Auth/VerifyMobileRegistrationCode",
                             {{"Code", LastCode()}, {"LoginId", registered["Model"]["LoginId"]}});
  post("Auth/SetNewPassword",
       {{"NewPassword", password}, {"ResetPasswordKey", verified["Model"]["ResetPasswordKey"]}});
  EXPECT_EQ(world.state->Account(id)->phoneNumber, number);
  return id;
}

}  // namespace brimble::testing
