#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/built_in_art.h"
#include "app/command_line.h"
#include "engine/storage/key_value_store.h"
#include "foundation/net/api_data.h"
#include "foundation/startup/app_config.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/popups/popup_style.h"
#include "match/engine/card_art_cache.h"
#include "platform/ads/ads_settings.h"
#include "platform/ads/desktop_ads.h"
#include "platform/analytics/analytics_settings.h"
#include "platform/analytics/analytics_sink.h"
#include "platform/device/desktop_device.h"
#include "platform/device/process_spawner.h"
#include "platform/http/http_client.h"

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace brimble {

// What the app owns for the whole run besides the engine: settings, addresses, local state,
// server time and the HTTP client. Creating it fills AppServices; destroying it empties them.
class AppRuntime {
 public:
  // Changes the settings after they are read and before anything uses them (tests point the
  // probe and the directory at a local server).
  using ConfigChange = std::function<void(AppConfig&)>;

  // Null, with the reason in the log, when the settings cannot be read or --server is wrong.
  static std::unique_ptr<AppRuntime> Create(eng::Engine& engine, const AppOptions& options,
                                            const ConfigChange& change = {});
  ~AppRuntime();

  const AppConfig& config() const { return config_; }
  ApiData& apiData() { return apiData_; }
  PlayerPrefsManager& prefs() { return *prefs_; }
  LocalTime& localTime() { return localTime_; }
  platform::device::Device& device() { return *device_; }
  // The rewarded videos' service and its settings.
  platform::ads::RewardedAds& ads() { return *ads_; }
  const platform::ads::AdsSettings& adsSettings() const { return adsSettings_; }
  // The user's data folder of this app; empty when the system gives none.
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  // Drawn offscreen: no window, and the voice chat's sound is silent.
  bool headless() const { return headless_; }
  // The pictures drawn in code for the shop and the badges, painted from the start of the run.
  const BuiltInArt& art() const { return *art_; }
  // The card pictures painted so far in this run, shared by every table the app builds.
  const std::shared_ptr<CardArtCache>& cardArt() const { return cardArt_; }

  // The app-wide managers of scene 0: built with the scene, they survive later loads.
  void AddAppManagers(eng::Scene& scene, const PopupStyle& style);

  // Writes the next frame as a screenshot named `name`; set by a run with --screenshot.
  std::function<void(const std::string& name)> captureScreen;

 private:
  AppRuntime() = default;
  // The analytics services' sink, and the revenue service's activation.
  void StartAnalytics();
  // The install's own identifier, kept beside the store.
  std::string InstallId();
  // Analytics, remote pictures, audio and wealth: built once per run.
  void AddRunManagers(eng::Scene& scene, const PopupStyle& style);

  AppConfig config_;
  ApiData apiData_;
  std::unique_ptr<eng::KeyValueStore> store_;
  LocalTime localTime_;
  std::unique_ptr<PlayerPrefsManager> prefs_;
  std::unique_ptr<platform::HttpClient> http_;
  std::filesystem::path dataFolder_;
  platform::analytics::AnalyticsSettings analyticsSettings_;
  std::unique_ptr<platform::analytics::AnalyticsSink> analyticsSink_;
  std::unique_ptr<platform::device::PosixProcessSpawner> spawner_;
  std::unique_ptr<platform::device::Device> device_;
  platform::ads::AdsSettings adsSettings_;
  std::unique_ptr<platform::ads::DesktopRewardedAds> ads_;
  std::shared_ptr<CardArtCache> cardArt_ = std::make_shared<CardArtCache>();
  // First thing made, so that the painting starts as early as it can.
  std::unique_ptr<BuiltInArt> art_;
  bool headless_ = false;
  std::optional<AppServices::Scope> services_;
};

}  // namespace brimble
