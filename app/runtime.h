#pragma once
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "engine/storage/key_value_store.h"
#include "foundation/net/api_data.h"
#include "foundation/startup/app_config.h"
#include "foundation/startup/app_services.h"
#include "foundation/ui/popups/popup_style.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"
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
  // Null, with the reason in the log, when the settings cannot be read or --server is wrong.
  static std::unique_ptr<AppRuntime> Create(eng::Engine& engine, const AppOptions& options);
  ~AppRuntime();

  const AppConfig& config() const { return config_; }
  ApiData& apiData() { return apiData_; }

  // The app-wide managers of scene 0: built with the scene, they survive later loads.
  void AddAppManagers(eng::Scene& scene, const PopupStyle& style);

 private:
  AppRuntime() = default;

  AppConfig config_;
  ApiData apiData_;
  std::unique_ptr<eng::KeyValueStore> store_;
  LocalTime localTime_;
  std::unique_ptr<PlayerPrefsManager> prefs_;
  std::unique_ptr<plat::HttpClient> http_;
  std::optional<AppServices::Scope> services_;
};

}  // namespace brimble
