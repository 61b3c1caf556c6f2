#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/analytics/record_sink.h"
#include "platform/json/date_time.h"

namespace platform::analytics {

// The analytics services of a desktop build: every call becomes one line of JSON appended to a
// file in the user's data folder, with the UTC time first ({"at":"...Z","service":...}).
// The services are local, so they are ready at once: initialisation and the dependency check
// answer inside the call. No push messaging exists here, so no token ever arrives.
//
// The file is opened once, owner-readable only, and each record is one write of one line.
// A file that cannot be opened or written is reported once in the log; its events are dropped.
// A line that would take the file past `maxBytes` first moves it aside to "<file>.1" (replacing
// the one there), so the events on disk stay within twice the cap.
class JsonLinesAnalyticsSink final : public RecordSink {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  static constexpr std::string_view kCannotBeOpened = " cannot be opened (";  // logged
  static constexpr size_t kDefaultMaxBytes = 4u << 20;
  using Clock = std::function<DateTime()>;  // UTC now

  explicit JsonLinesAnalyticsSink(std::filesystem::path file, Clock utcNow = {},
                                  size_t maxBytes = kDefaultMaxBytes);
  ~JsonLinesAnalyticsSink() override;
  JsonLinesAnalyticsSink(const JsonLinesAnalyticsSink&) = delete;
  JsonLinesAnalyticsSink& operator=(const JsonLinesAnalyticsSink&) = delete;

  const std::filesystem::path& file() const { return file_; }
  // Where the file goes when it is full.
  std::filesystem::path previousFile() const;
  bool open() const { return fd_ >= 0; }

 protected:
  void Write(Record record) override;
  void OnGameAnalyticsInitializing(std::function<void()> onInitialized) override;
  void OnDependencyCheck(std::function<void(DependencyStatus)> onAnswer) override;
  void OnMessagingSubscribed(std::function<void(std::string)> onToken,
                             std::function<void(std::string)> onMessage) override;

 private:
  void Open();
  void RotateFor(size_t lineBytes);

  std::filesystem::path file_;
  Clock utcNow_;
  size_t maxBytes_;
  size_t size_ = 0;  // of the open file
  int fd_ = -1;
  bool writeFailureReported_ = false;
};

}  // namespace platform::analytics
