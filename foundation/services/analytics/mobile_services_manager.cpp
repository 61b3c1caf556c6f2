#include "foundation/services/analytics/mobile_services_manager.h"

#include <memory>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/services/analytics/analytics_log_lines.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "platform/analytics/user_id.h"

namespace brimble {

using ::platform::analytics::DependencyStatus;

MobileServicesManager::MobileServicesManager(::platform::analytics::AnalyticsSink& sink,
                                             std::string appVersion,
                                             std::string_view deviceUniqueId,
                                             std::string_view userIdSalt)
    : sink_(sink),
      appVersion_(std::move(appVersion)),
      userId_(::platform::analytics::PseudonymousUserId(deviceUniqueId, userIdSalt)) {}

void MobileServicesManager::Start() {
  // A reload of scene 0 brings a new copy; the suite is set up once, by the instance.
  if (!IsInstance()) return;
  std::shared_ptr<eng::MainThreadQueue> queue = engine().mainThreadShared();
  // Bound here, on the main thread: the answer may come on the service's own.
  auto answer = eng::BindAlive(this, &MobileServicesManager::OnDependencies);
  sink_.CheckDependencies([queue, answer](DependencyStatus status) {
    queue->Post([answer, status] { answer(status); });
  });
}

void MobileServicesManager::OnDependencies(DependencyStatus status) {
  if (answered_) return;
  answered_ = true;
  if (status != DependencyStatus::Available) {
    eng::Log::Error(std::string(kDependenciesUnresolved) +
                    std::string(::platform::analytics::DependencyStatusName(status)));
    return;
  }
  isInitialized_ = true;

  // Tokens and messages may arrive on the suite's own thread: they are handed to the main
  // thread, where the token only goes into local state; it is never logged.
  std::shared_ptr<eng::MainThreadQueue> queue = engine().mainThreadShared();
  auto save = eng::BindAlive(this, [](MobileServicesManager*, const std::string& token) {
    Prefs().SaveNotificationToken(token);
  });
  sink_.SubscribeMessaging(
      [queue, save](std::string token) {
        queue->Post([save, token = std::move(token)] { save(token); });
      },
      [queue](std::string title) {
        queue->Post(
            [title = std::move(title)] { eng::Log::Info(std::string(kPushReceived) + title); });
      });

  sink_.SetAnalyticsCollectionEnabled(true);
  sink_.LogEvent("analytics_initialized", {});
  sink_.SetUserProperty("app_version", appVersion_);
  if (userId_.empty()) {
    eng::Log::Warning(kNoUserIdSalt);
  } else {
    sink_.SetUserId(userId_);
  }

  sink_.CrashLog("Crash reporting started");
  if (!userId_.empty()) sink_.SetCrashUserId(userId_);
  sink_.SetCrashCustomKey("App version", appVersion_);
  sink_.SetCrashCustomKey("platform", kPlatform);
}

}  // namespace brimble
