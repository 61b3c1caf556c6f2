/*
 * Keeps records in memory and queues service callbacks until a test releases them. The hooks only
 * store what they are given; the public methods run it later. Initialisation and dependency
 * callbacks are used up by one answer, while messaging handlers stay subscribed for every
 * delivery.
 */
#include "platform/analytics/recording_sink.h"

#include <utility>

#include "platform/json/json.h"

namespace platform::analytics {

std::vector<std::string> RecordingAnalyticsSink::Lines() const {
  std::vector<std::string> out;
  out.reserve(records_.size());
  for (const Record& r : records_) out.push_back(json::Dump(r));
  return out;
}

std::vector<RecordSink::Record> RecordingAnalyticsSink::Calls(std::string_view service,
                                                              std::string_view call) const {
  std::vector<Record> out;
  // The lookup falls back to an empty string, so a record lacking either field does not throw.
  for (const Record& r : records_)
    if (r.value("service", "") == service && r.value("call", "") == call) out.push_back(r);
  return out;
}

bool RecordingAnalyticsSink::CompleteGameAnalyticsInitialization() {
  // An empty callback still counts as waiting: the result is then true although nothing runs.
  if (initialized_.empty()) return false;
  // The queue is emptied before any callback runs, so one that initialises again is queued for the
  // next answer instead of changing the list being walked.
  auto waiting = std::move(initialized_);
  initialized_.clear();
  for (auto& f : waiting)
    if (f) f();
  return true;
}

bool RecordingAnalyticsSink::AnswerDependencies(DependencyStatus status) {
  if (dependencyAnswers_.empty()) return false;
  auto waiting = std::move(dependencyAnswers_);
  dependencyAnswers_.clear();
  for (auto& f : waiting)
    if (f) f(status);
  return true;
}

int RecordingAnalyticsSink::DeliverMessagingToken(const std::string& token) {
  int n = 0;
  // Handlers stay in the list, so two deliveries to one subscriber call it twice. The result
  // counts only non-empty handlers.
  for (auto& f : tokenHandlers_) {
    if (!f) continue;
    f(token);
    ++n;
  }
  return n;
}

int RecordingAnalyticsSink::DeliverMessage(const std::string& title) {
  int n = 0;
  for (auto& f : messageHandlers_) {
    if (!f) continue;
    f(title);
    ++n;
  }
  return n;
}

void RecordingAnalyticsSink::OnGameAnalyticsInitializing(std::function<void()> onInitialized) {
  initialized_.push_back(std::move(onInitialized));
}

void RecordingAnalyticsSink::OnDependencyCheck(std::function<void(DependencyStatus)> onAnswer) {
  dependencyAnswers_.push_back(std::move(onAnswer));
}

void RecordingAnalyticsSink::OnMessagingSubscribed(std::function<void(std::string)> onToken,
                                                   std::function<void(std::string)> onMessage) {
  // Each handler is stored even when empty; delivery skips those.
  tokenHandlers_.push_back(std::move(onToken));
  messageHandlers_.push_back(std::move(onMessage));
}

}  // namespace platform::analytics
