/*
 * Turns each analytics call into a small JSON record and passes it to the subclass through Write.
 * Make starts a record with its service and call names, and each method then adds its own fields
 * in a fixed order, which the ordered record type preserves. Calls that carry callbacks write
 * their record first and then hand the callbacks to a subclass hook. This class keeps no state of
 * its own, so the order and lifetime of records depend on what Write does with them.
 */
#include "platform/analytics/record_sink.h"

#include <string>
#include <utility>

#include "platform/json/json.h"

namespace platform::analytics {
namespace {

using Record = RecordSink::Record;

// Both names come first in the record. RecordingAnalyticsSink::Calls looks records up by these two
// keys, so renaming either one breaks that lookup.
Record Make(std::string_view service, std::string_view call) {
  Record r;
  r["service"] = service;
  r["call"] = call;
  return r;
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::Missing:
      return "Missing";
    case DependencyStatus::Disabled:
      return "Disabled";
    case DependencyStatus::UpdateRequired:
      return "UpdateRequired";
    case DependencyStatus::Other:
      // Leaves the switch to share the final return, which also covers a value outside the
      // enumeration.
      break;
  }
  return "Other";
}

void RecordSink::InitializeGameAnalytics(std::function<void()> onInitialized) {
  // Recorded before the hook because a subclass may run the callback at once, as
  // JsonLinesAnalyticsSink does. Events sent from inside the callback then follow this record
  // instead of preceding it.
  Write(Make("game", "initialize"));
  OnGameAnalyticsInitializing(std::move(onInitialized));
}

void RecordSink::SetCustomDimension(int slot, std::string_view value) {
  Record r = Make("game", "dimension");
  r["slot"] = slot;
  r["value"] = value;
  Write(std::move(r));
}

void RecordSink::SetCustomUserId(std::string_view id) {
  Record r = Make("game", "userId");
  r["id"] = id;
  Write(std::move(r));
}

void RecordSink::DesignEvent(std::string_view name, std::optional<double> value) {
  Record r = Make("game", "design");
  r["name"] = name;
  // The key is left out when there is no value, so a reader can tell a missing value from a real
  // 0.
  if (value) r["value"] = *value;
  Write(std::move(r));
}

void RecordSink::ResourceEvent(ResourceFlow flow, std::string_view currency, double amount,
                               std::string_view itemType, std::string_view itemId) {
  Record r = Make("game", "resource");
  // Any flow other than Source is written as "Sink", so a new enumerator would need its own case
  // here.
  r["flow"] = flow == ResourceFlow::Source ? "Source" : "Sink";
  r["currency"] = currency;
  r["amount"] = amount;
  r["itemType"] = itemType;
  r["itemId"] = itemId;
  Write(std::move(r));
}

void RecordSink::BusinessEvent(std::string_view currency, int64_t amountInCents,
                               std::string_view itemType, std::string_view itemId,
                               std::string_view cartType) {
  Record r = Make("game", "business");
  r["currency"] = currency;
  // Stays an integer count of cents, so 4.99 is written as 499. ResourceEvent uses the same key
  // for a floating-point amount, and a reader must check "call" to know which it has.
  r["amount"] = amountInCents;
  r["itemType"] = itemType;
  r["itemId"] = itemId;
  r["cartType"] = cartType;
  Write(std::move(r));
}

void RecordSink::ErrorEvent(int severity, std::string_view message) {
  Record r = Make("game", "error");
  // Written as the number given, with no range check or name lookup.
  r["severity"] = severity;
  r["message"] = message;
  Write(std::move(r));
}

void RecordSink::CheckDependencies(std::function<void(DependencyStatus)> onAnswer) {
  Write(Make("suite", "checkDependencies"));
  // The answer may arrive inside this call or much later, depending on the subclass; callers
  // cannot rely on either.
  OnDependencyCheck(std::move(onAnswer));
}

void RecordSink::SetAnalyticsCollectionEnabled(bool enabled) {
  Record r = Make("suite", "collection");
  // Only records the choice: later calls are still written after collection is set to false.
  r["enabled"] = enabled;
  Write(std::move(r));
}

void RecordSink::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  Record r = Make("suite", "event");
  r["name"] = name;
  // An event without parameters has no "parameters" key at all, rather than an empty object.
  if (!parameters.empty()) {
    Record values = Record::object();
    // The visit assigns whichever type the parameter holds, so a number is not turned into text.
    // Values are keyed by name, so if a name occurs twice the later value replaces the earlier
    // one.
    for (const Parameter& p : parameters)
      std::visit([&](const auto& v) { values[p.name] = v; }, p.value);
    r["parameters"] = std::move(values);
  }
  Write(std::move(r));
}

void RecordSink::SetUserProperty(std::string_view name, std::string_view value) {
  Record r = Make("suite", "userProperty");
  r["name"] = name;
  r["value"] = value;
  Write(std::move(r));
}

void RecordSink::SetUserId(std::string_view id) {
  Record r = Make("suite", "userId");
  // The game, crash and attribution services have "userId" calls too; only "service" tells these
  // records apart.
  r["id"] = id;
  Write(std::move(r));
}

void RecordSink::CrashLog(std::string_view line) {
  Record r = Make("crash", "log");
  r["line"] = line;
  Write(std::move(r));
}

void RecordSink::SetCrashUserId(std::string_view id) {
  Record r = Make("crash", "userId");
  r["id"] = id;
  Write(std::move(r));
}

void RecordSink::SetCrashCustomKey(std::string_view key, std::string_view value) {
  Record r = Make("crash", "key");
  // The key is stored as a value under "key", not used as a field name, so a caller's key cannot
  // overwrite "service" or "call".
  r["key"] = key;
  r["value"] = value;
  Write(std::move(r));
}

void RecordSink::SubscribeMessaging(std::function<void(std::string)> onToken,
                                    std::function<void(std::string)> onMessage) {
  Write(Make("suite", "messaging"));
  // Neither handler appears in the record; both go to the subclass, which decides whether they are
  // ever called.
  OnMessagingSubscribed(std::move(onToken), std::move(onMessage));
}

void RecordSink::ActivateRevenueAnalytics(std::string_view appKey, bool firstActivationAsUpdate) {
  Record r = Make("revenue", "activate");
  // Only whether a key was supplied is kept, so the key itself does not reach the file or the log
  // of calls.
  r["keyGiven"] = !appKey.empty();
  r["firstActivationAsUpdate"] = firstActivationAsUpdate;
  Write(std::move(r));
}

void RecordSink::ActivateRevenueReporter(std::string_view appKey) {
  Record r = Make("revenue", "activateReporter");
  r["keyGiven"] = !appKey.empty();
  Write(std::move(r));
}

void RecordSink::ReportAdRevenue(int64_t micros, std::string_view currency) {
  Record r = Make("revenue", "adRevenue");
  // Kept as an integer, with no scaling or rounding on the way.
  r["micros"] = micros;
  r["currency"] = currency;
  Write(std::move(r));
}

void RecordSink::InitializeAttribution(std::string_view appId) {
  Record r = Make("attribution", "initialize");
  // The application id is treated like the keys above: only its presence is recorded.
  r["keyGiven"] = !appId.empty();
  Write(std::move(r));
}

void RecordSink::SetAttributionUserId(std::string_view id) {
  Record r = Make("attribution", "userId");
  r["id"] = id;
  Write(std::move(r));
}

void RecordSink::AttributionRevenueEvent(std::string_view name, double amount) {
  Record r = Make("attribution", "revenue");
  r["name"] = name;
  // A floating-point amount with no currency beside it, unlike the ad revenue record.
  r["amount"] = amount;
  Write(std::move(r));
}

}  // namespace platform::analytics
