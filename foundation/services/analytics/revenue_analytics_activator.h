#pragma once
#include <string_view>

#include "platform/analytics/analytics_sink.h"

namespace brimble {

// Activates the revenue-analytics service and its reporter. The app runs it once when it
// loads, before the first scene. A device that already completed a first start counts its
// first activation as an update. Without an application key nothing is activated.
class RevenueAnalyticsActivator {
 public:
  RevenueAnalyticsActivator() = delete;

  static void Activate(::platform::analytics::AnalyticsSink& sink, std::string_view appKey);
};

}  // namespace brimble
