/*
 * Builds one app run for the analytics tests on a store and sink supplied by the caller. The
 * constructor registers and loads scene 0 and steps one frame, so the facade and the suite manager
 * exist when a test first asks for them. From then on the test drives everything by hand: it steps
 * frames, sets the clock and lets the sink answer.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/storage/key_value_store.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/services/analytics/mobile_services_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"
#include "platform/analytics/analytics_sink.h"

namespace brimble::testing {

// Distinctive text that tests search for in the output to prove that the raw identifier stays out
// of it.
inline constexpr const char* kRawDeviceId = "android-3f2b8c1e5d7a9b04";
inline constexpr const char* kSalt = "test-salt-1";
inline constexpr const char* kAttributionAppId = "abcdefghijklmno";
inline constexpr const char* kAppVersion = "1.4.0";

// One run of the app over a store that outlives it: an engine whose scene 0 holds the
// analytics facade and the suite manager, local state and a device clock the test sets.
class AnalyticsRun {
 public:
  // The scene recipe keeps a reference to the sink, so the sink must outlive the run. A reload of
  // scene 0 runs the same recipe again with its own copy of the attribution id.
  AnalyticsRun(eng::KeyValueStore& store, ::platform::analytics::AnalyticsSink& sink,
               std::string attributionAppId = kAttributionAppId)
      : prefs_(store, time_, CipherSettings{"abcdefgh12345678", "ijklmnop87654321", "Alpha_Bravos"},
               [] { return std::string(kRawDeviceId); }),
        services_(AppServices{&engine_, &prefs_, &time_}) {
    engine_.scenes().Register(0, [&sink, attributionAppId](eng::Scene& s) {
      eng::GameObject* managers = s.CreateObject("managers");
      managers->AddComponent<GameAnalyticsManager>(sink, attributionAppId);
      managers->AddComponent<MobileServicesManager>(sink, kAppVersion, kRawDeviceId, kSalt);
    });
    engine_.scenes().LoadScene(0);
    Frame();
  }

  void Frame() { engine_.Step(1.0 / 60.0); }
  eng::Engine& engine() { return engine_; }
  PlayerPrefsManager& prefs() { return prefs_; }
  LocalTime& time() { return time_; }
  // The clock stands still between calls: frames do not move it, and LocalTime reads the new value
  // through its callback.
  void SetDeviceNow(platform::DateTime now) { now_ = now; }

  // Looks the instance up on each call, so no pointer is kept across a scene reload.
  GameAnalyticsManager& facade() { return *GameAnalyticsManager::Instance(); }
  MobileServicesManager& suite() { return *MobileServicesManager::Instance(); }

 private:
  // The order of these members matters. time_ reads now_, prefs_ takes time_, and services_ points
  // at the engine, prefs and time; being last, it is destroyed before the objects it points to.
  platform::DateTime now_ =
      *platform::DateTime::FromCivil({2025, 3, 20, 10, 0, 0}, platform::DateTimeKind::Local);
  eng::Engine engine_;
  LocalTime time_{[this] { return now_; }};
  PlayerPrefsManager prefs_;
  AppServices::Scope services_;
};

}  // namespace brimble::testing
