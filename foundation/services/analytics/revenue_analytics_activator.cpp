/*
 * Hands the application key first to the revenue service and then to its reporter. An empty key
 * logs a warning and returns before either call, so neither service sees it.
 */
#include "foundation/services/analytics/revenue_analytics_activator.h"

#include "engine/core/log.h"
#include "foundation/services/analytics/analytics_log_lines.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"

namespace brimble {

void RevenueAnalyticsActivator::Activate(::platform::analytics::AnalyticsSink& sink,
                                         std::string_view appKey) {
  if (appKey.empty()) {
    eng::Log::Warning(kNoRevenueKey);
    return;
  }
  sink.ActivateRevenueAnalytics(appKey, !Prefs().IsFirstStart());
  sink.ActivateRevenueReporter(appKey);
}

}  // namespace brimble
