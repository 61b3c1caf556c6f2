#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The product-analytics services the app reports to, behind one interface: the game-analytics
// service (design, resource, business and error events, custom dimensions, a custom user id),
// the mobile services suite (named events with typed parameters, user property and id, crash
// keys, push messaging), the revenue-analytics service and the attribution service.
//
// Callbacks may run inside the call that registers them or later; an implementation backed by
// an outside library may run them on another thread, so receivers hand them to the main thread.
namespace platform::analytics {

// A suite event parameter: text, a whole number or a decimal.
using ParameterValue = std::variant<std::string, int64_t, double>;
struct Parameter {
  std::string name;
  ParameterValue value;
};

enum class ResourceFlow { Source, Sink };

// The suite's answer to its dependency check.
enum class DependencyStatus { Available, Missing, Disabled, UpdateRequired, Other };
std::string_view DependencyStatusName(DependencyStatus status);

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;

  // Game-analytics service. `onInitialized` runs once, when the service is ready.
  virtual void InitializeGameAnalytics(std::function<void()> onInitialized) = 0;
  virtual void SetCustomDimension(int slot, std::string_view value) = 0;  // slots 1 and 2
  virtual void SetCustomUserId(std::string_view id) = 0;
  virtual void DesignEvent(std::string_view name, std::optional<double> value) = 0;
  virtual void ResourceEvent(ResourceFlow flow, std::string_view currency, double amount,
                             std::string_view itemType, std::string_view itemId) = 0;
  // A purchase for real money; `amountInCents` of `currency` (ISO 4217).
  virtual void BusinessEvent(std::string_view currency, int64_t amountInCents,
                             std::string_view itemType, std::string_view itemId,
                             std::string_view cartType) = 0;
  // Severity 1 debug, 2 info, 3 warning, 4 error, 5 critical.
  virtual void ErrorEvent(int severity, std::string_view message) = 0;

  // Mobile services suite.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> onAnswer) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void SetUserId(std::string_view id) = 0;
  virtual void CrashLog(std::string_view line) = 0;
  virtual void SetCrashUserId(std::string_view id) = 0;
  virtual void SetCrashCustomKey(std::string_view key, std::string_view value) = 0;
  // A new messaging token, and the notification title of each incoming message.
  virtual void SubscribeMessaging(std::function<void(std::string token)> onToken,
                                  std::function<void(std::string title)> onMessage) = 0;

  // Revenue-analytics service.
  virtual void ActivateRevenueAnalytics(std::string_view appKey, bool firstActivationAsUpdate) = 0;
  virtual void ActivateRevenueReporter(std::string_view appKey) = 0;
  virtual void ReportAdRevenue(int64_t micros, std::string_view currency) = 0;

  // Attribution service.
  virtual void InitializeAttribution(std::string_view appId) = 0;
  virtual void SetAttributionUserId(std::string_view id) = 0;
  virtual void AttributionRevenueEvent(std::string_view name, double amount) = 0;
};

}  // namespace platform::analytics
