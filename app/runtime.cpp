/*
 * Creates and owns what the app needs for a whole run, then gives the start scene its managers.
 * Create reads one settings file for the app, cipher, analytics and ads settings, builds the local
 * store, preferences, HTTP client, device and ads in that order, and publishes some of them
 * through AppServices. A null return destroys whatever was built up to then. StartAnalytics comes
 * last in Create, so the sink exists before AddAppManagers passes it on through AddRunManagers.
 * The managers receive addresses of members, so the runtime must outlive them.
 */
#include "app/runtime.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/storage/sqlite_key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"
#include "foundation/net/http_pump.h"
#include "foundation/net/request_handler.h"
#include "foundation/services/analytics/revenue_analytics_activator.h"
#include "foundation/startup/scene_loader.h"
#include "foundation/startup/set_fps.h"
#include "foundation/startup/singleton.h"
#include "foundation/state/cipher_settings.h"
#include "foundation/state/device_identifier.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/errors/error_views.h"
#include "foundation/ui/loading_screen.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/panel_controller.h"
#include "platform/analytics/json_lines_sink.h"
#include "platform/analytics/recording_sink.h"
#include "platform/voice/voice_audio.h"

namespace brimble {
namespace {

constexpr const char* kAppName = "brimble";
// Appended to serverBase without a separator, so the base has to end in a slash.
constexpr const char* kLocalAdNetwork = "adnetwork/";

std::filesystem::path SettingsFile() {
  const char* env = std::getenv("BRIMBLE_CONFIG");
  // An empty BRIMBLE_CONFIG counts as unset and falls back to brimble.json in the configured
  // folder.
  return env && *env ? std::filesystem::path(env)
                     : std::filesystem::path(BRIMBLE_CONFIG_DIR) / "brimble.json";
}

}  // namespace

std::unique_ptr<AppRuntime> AppRuntime::Create(eng::Engine& engine, const AppOptions& options,
                                               const ConfigChange& change) {
  // The constructor is private, so std::make_unique cannot call it.
  std::unique_ptr<AppRuntime> rt(new AppRuntime());
  rt->art_ = std::make_unique<BuiltInArt>();
  std::filesystem::path settings = SettingsFile();
  rt->config_ = LoadAppConfig(settings);
  if (!options.serverUrl.empty() &&
      !ApplyCommandLine(rt->config_, std::vector<std::string>{"--server", options.serverUrl}))
    return nullptr;
  // Runs after the server option, so its values win over the command line. Both must come before
  // MakeApiData, which builds the addresses from the finished config.
  if (change) change(rt->config_);
  rt->apiData_ = MakeApiData(rt->config_);
  rt->analyticsSettings_ = platform::analytics::LoadAnalyticsSettings(settings);

  std::optional<CipherSettings> cipher = LoadCipherSettings(settings);
  // The preferences below cannot be built without these settings, so this ends the start instead
  // of falling back to a default.
  if (!cipher) {
    eng::Log::Error("the cipher settings in " + settings.string() + " cannot be read");
    return nullptr;
  }
  std::filesystem::path folder = eng::DefaultDataFolder(kAppName);
  rt->dataFolder_ = folder;
  if (folder.empty()) {
    eng::Log::Warning("no data folder for local state; nothing is kept after this run");
    rt->store_ = std::make_unique<eng::MemoryKeyValueStore>();
  } else {
    rt->store_ =
        std::make_unique<eng::SqliteKeyValueStore>(folder / eng::SqliteKeyValueStore::kFileName);
  }
  // The callback needs dataFolder_ and store_, which are both set by now. Its plain pointer to the
  // runtime holds because the runtime owns the preferences.
  rt->prefs_ = std::make_unique<PlayerPrefsManager>(*rt->store_, rt->localTime_, *cipher,
                                                    [rt = rt.get()] { return rt->InstallId(); });
  rt->http_ = std::make_unique<platform::HttpClient>();
  rt->spawner_ = std::make_unique<platform::device::PosixProcessSpawner>();
#ifdef BRIMBLE_DEVELOPMENT
  // A development build also opens the local stand-in's pages (its Google sign-in page).
  constexpr auto kLinkRule = platform::device::LinkRule::Development;
#else
  constexpr auto kLinkRule = platform::device::LinkRule::Release;
#endif
  // The device keeps working through the spawner, which is declared before device_ and is
  // therefore destroyed after it.
  auto device = std::make_unique<platform::device::DesktopDevice>(*rt->spawner_, kLinkRule);
  // The microphone is there when a capture device opens; a headless run's silent one always does.
  if (!options.headless) device->SetMicrophoneCheck(platform::voice::CanOpenCaptureDevice);
  rt->device_ = std::move(device);
  rt->headless_ = options.headless;
  rt->adsSettings_ = platform::ads::LoadAdsSettings(settings);
  // A local run plays against the stand-in, whose ad network answers at "adnetwork/".
  if (!options.serverUrl.empty() && IsLoopbackUrl(options.serverUrl))
    rt->adsSettings_.Server = rt->config_.serverBase + kLocalAdNetwork;
  // The server address goes into the options here, so the local override above has to come first.
  rt->ads_ = std::make_unique<platform::ads::DesktopRewardedAds>(
      engine, *rt->http_,
      platform::ads::DesktopRewardedAds::Options{
          rt->adsSettings_.Server, std::string(Names::AdSkip()), std::string(Names::AdClose())});
  rt->services_.emplace(AppServices{&engine, rt->prefs_.get(), &rt->localTime_, rt->http_.get()});
  rt->StartAnalytics();
  return rt;
}

void AppRuntime::StartAnalytics() {
  if (dataFolder_.empty()) {
    analyticsSink_ = std::make_unique<platform::analytics::RecordingAnalyticsSink>();
  } else {
    std::error_code ec;
    // The error code overload keeps a folder that cannot be created from throwing during start-up;
    // the result is not looked at.
    std::filesystem::create_directories(dataFolder_, ec);
    analyticsSink_ = std::make_unique<platform::analytics::JsonLinesAnalyticsSink>(
        dataFolder_ / platform::analytics::JsonLinesAnalyticsSink::kFileName);
  }
  // Once per run, before the first scene: it must see whether an earlier run completed a
  // first start, which scene 0 records.
  RevenueAnalyticsActivator::Activate(*analyticsSink_, analyticsSettings_.RevenueAppKey);
}

std::string AppRuntime::InstallId() {
  // Without a folder the identifier rests on the store alone, which is then the in-memory one, so
  // it lasts no longer than the run.
  if (dataFolder_.empty()) return DeviceIdentifier::Get(*store_);
  std::error_code ec;
  // Creates the folder itself because the preferences can ask for the identifier through their
  // callback, independently of StartAnalytics.
  std::filesystem::create_directories(dataFolder_, ec);
  return DeviceIdentifier::Get(*store_, dataFolder_ / DeviceIdentifier::kFileName);
}

// Members are destroyed in reverse order of declaration. services_ is declared last and goes
// first, so AppServices is emptied while the preferences, clock and HTTP client it points to still
// exist. Keep it last when adding members.
AppRuntime::~AppRuntime() = default;

void AppRuntime::AddAppManagers(eng::Scene& scene, const PopupStyle& style) {
  eng::GameObject* managers = scene.CreateObject("AppManagers");
  managers->AddComponent<ExternalCoroutineStarter>();
  auto* pump = managers->AddComponent<HttpPump>();
  pump->settings.apiData = &apiData_;
  pump->settings.connectivityProbeUrl = config_.connectivityProbeUrl;
  // The function is passed, not a sink, since the ErrorDisplayer is only added further down.
  pump->settings.errorSink = &ErrorDisplayer::CurrentErrorSink;
  auto* rest = managers->AddComponent<RequestHandler>();
  rest->apiData = &apiData_;
  rest->developerAccount = config_.developerAccount;
  managers->AddComponent<SetFPS>()->targetFrameRate = config_.targetFrameRate;
  managers->AddComponent<ErrorDisplayer>();
  managers->AddComponent<PanelController>();
  AddRunManagers(scene, style);

  // The curtains, touch blocker and loading screen survive reloads: build them once.
  if (SceneLoader::InstanceOrNull()) return;
  // The loader's curtains and touch blocker sit on a canvas of their own, above every screen.
  eng::GameObject* overlay = scene.CreateObject("SceneTransition");
  eng::ui::RectTransform::Of(*overlay);
  auto* canvas = overlay->AddComponent<eng::ui::Canvas>();
  canvas->SetSortingOrder(1000);
  eng::GameObject* blocker = eng::ui::CreateUiObject(*overlay, "RayCastBlocker");
  eng::ui::RectTransform::Of(*blocker)->Stretch();
  // Fully transparent but still a raycast target, so it stops touches without being seen. The
  // curtains are the reverse: visible, but they let touches through.
  blocker->AddComponent<eng::ui::Image>()->SetColor({0, 0, 0, 0});
  auto curtain = [&](const char* name) {
    eng::GameObject* o = eng::ui::CreateUiObject(*overlay, name);
    auto* image = o->AddComponent<eng::ui::Image>();
    image->SetColor({0.08f, 0.06f, 0.16f, 1});
    image->SetRaycastTarget(false);
    return image;
  };
  eng::ui::Image* left = curtain("LeftCurtain");
  eng::ui::Image* right = curtain("RightCurtain");
  // Each curtain spans the full height at its own edge: both x anchors are 0 on the left and 1 on
  // the right. With a size delta of 0 the width is 0, so neither shows until it is widened.
  auto* leftRect = eng::ui::RectTransform::Of(left->gameObject());
  leftRect->SetAnchorMin({0, 0});
  leftRect->SetAnchorMax({0, 1});
  leftRect->SetSizeDelta({0, 0});
  auto* rightRect = eng::ui::RectTransform::Of(right->gameObject());
  rightRect->SetAnchorMin({1, 0});
  rightRect->SetAnchorMax({1, 1});
  rightRect->SetSizeDelta({0, 0});
  auto* loader = overlay->AddComponent<SceneLoader>();
  loader->rayCastBlocker = blocker;
  loader->leftSideTransition = left;
  loader->rightSideTransition = right;
  scene.engine().DontDestroyOnLoad(overlay);

  // Built under the overlay, which is already marked to survive loads, so the loading screen stays
  // with it.
  BuildLoadingScreen(*overlay, style);
}

}  // namespace brimble
