#pragma once
#include <string>
#include <vector>

#include "platform/analytics/record_sink.h"
#include "platform/json/json.h"

namespace platform::analytics {

// A sink for tests: keeps every record in order and holds the services' callbacks until the
// test answers them, so a test decides when each service becomes ready.
class RecordingAnalyticsSink final : public RecordSink {
 public:
  const std::vector<Record>& records() const { return records_; }
  // Each record as compact JSON text.
  std::vector<std::string> Lines() const;
  // The records of one service and call, e.g. ("game", "design").
  std::vector<Record> Calls(std::string_view service, std::string_view call) const;
  void Clear() { records_.clear(); }

  // Each returns false when nothing is waiting for the answer. A callback runs at most once.
  bool CompleteGameAnalyticsInitialization();
  bool AnswerDependencies(DependencyStatus status);
  // Every subscriber hears each token and message.
  int DeliverMessagingToken(const std::string& token);
  int DeliverMessage(const std::string& title);

 protected:
  void Write(Record record) override { records_.push_back(std::move(record)); }
  void OnGameAnalyticsInitializing(std::function<void()> onInitialized) override;
  void OnDependencyCheck(std::function<void(DependencyStatus)> onAnswer) override;
  void OnMessagingSubscribed(std::function<void(std::string)> onToken,
                             std::function<void(std::string)> onMessage) override;

 private:
  std::vector<Record> records_;
  std::vector<std::function<void()>> initialized_;
  std::vector<std::function<void(DependencyStatus)>> dependencyAnswers_;
  std::vector<std::function<void(std::string)>> tokenHandlers_;
  std::vector<std::function<void(std::string)>> messageHandlers_;
};

}  // namespace platform::analytics
