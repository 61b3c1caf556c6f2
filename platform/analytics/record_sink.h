#pragma once
#include <nlohmann/json_fwd.hpp>

#include "platform/analytics/analytics_sink.h"

namespace platform::analytics {

// A sink that turns every call into one JSON record, {"service":..., "call":..., fields...},
// and hands it to Write. Application keys are not part of any record: a record only says
// whether one was given. Callbacks are left to the subclass.
class RecordSink : public AnalyticsSink {
 public:
  using Record = nlohmann::ordered_json;

  void InitializeGameAnalytics(std::function<void()> onInitialized) override;
  void SetCustomDimension(int slot, std::string_view value) override;
  void SetCustomUserId(std::string_view id) override;
  void DesignEvent(std::string_view name, std::optional<double> value) override;
  void ResourceEvent(ResourceFlow flow, std::string_view currency, double amount,
                     std::string_view itemType, std::string_view itemId) override;
  void BusinessEvent(std::string_view currency, int64_t amountInCents, std::string_view itemType,
                     std::string_view itemId, std::string_view cartType) override;
  void ErrorEvent(int severity, std::string_view message) override;

  void CheckDependencies(std::function<void(DependencyStatus)> onAnswer) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void SetUserId(std::string_view id) override;
  void CrashLog(std::string_view line) override;
  void SetCrashUserId(std::string_view id) override;
  void SetCrashCustomKey(std::string_view key, std::string_view value) override;
  void SubscribeMessaging(std::function<void(std::string)> onToken,
                          std::function<void(std::string)> onMessage) override;

  void ActivateRevenueAnalytics(std::string_view appKey, bool firstActivationAsUpdate) override;
  void ActivateRevenueReporter(std::string_view appKey) override;
  void ReportAdRevenue(int64_t micros, std::string_view currency) override;

  void InitializeAttribution(std::string_view appId) override;
  void SetAttributionUserId(std::string_view id) override;
  void AttributionRevenueEvent(std::string_view name, double amount) override;

 protected:
  virtual void Write(Record record) = 0;
  // What the service does with the callbacks once the call is recorded.
  virtual void OnGameAnalyticsInitializing(std::function<void()> onInitialized) = 0;
  virtual void OnDependencyCheck(std::function<void(DependencyStatus)> onAnswer) = 0;
  virtual void OnMessagingSubscribed(std::function<void(std::string)> onToken,
                                     std::function<void(std::string)> onMessage) = 0;
};

}  // namespace platform::analytics
