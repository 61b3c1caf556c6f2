/*
 * Appends analytics records to a local file as JSON lines and moves the file aside once it is
 * full. The constructor makes the folder and opens the file; after that Write stamps a record,
 * lets RotateFor make room and writes the bytes out. The descriptor links these steps: while it is
 * negative, Write drops the record before doing any work. The byte count kept beside it decides
 * when to rotate.
 */
#include "platform/analytics/json_lines_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "platform/json/iso_date_time.h"
#include "platform/json/json.h"

namespace platform::analytics {
namespace {

DateTime SystemUtcNow() {
  using namespace std::chrono;
  int64_t micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  // A tick is a tenth of a microsecond, hence the factor: 1,500,000 microseconds after the epoch
  // add 15,000,000 ticks.
  return DateTime(kUnixEpochTicks + micros * 10, DateTimeKind::Utc);
}

}  // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path file, Clock utcNow,
                                               size_t maxBytes)
    : file_(std::move(file)),
      utcNow_(utcNow ? std::move(utcNow) : Clock(SystemUtcNow)),
      maxBytes_(maxBytes) {
  // The error code keeps create_directories from throwing; if the folder is still missing, the
  // open that follows fails and logs it.
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  Open();
}

std::filesystem::path JsonLinesAnalyticsSink::previousFile() const {
  std::filesystem::path previous = file_;
  // Appends to the name itself; "/=" would name a child of the file instead.
  previous += ".1";
  return previous;
}

void JsonLinesAnalyticsSink::Open() {
  fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    eng::Log::Warning("Analytics file " + file_.string() + std::string(kCannotBeOpened) +
                      std::strerror(errno) + "); analytics events are dropped");
    return;
  }
  struct stat st {};
  // The file may hold lines from earlier runs, and they count towards the cap.
  size_ = ::fstat(fd_, &st) == 0 ? static_cast<size_t>(st.st_size) : 0;
}

// A file that is empty stays, however long the line: one line is never split across files.
void JsonLinesAnalyticsSink::RotateFor(size_t lineBytes) {
  // With a cap of 100 and 90 bytes used, a 10-byte line still fits and an 11-byte line rotates.
  if (size_ == 0 || size_ + lineBytes <= maxBytes_) return;
  ::close(fd_);
  // Cleared before the rename, so a failed rename leaves the sink closed and the destructor does
  // not close the descriptor twice.
  fd_ = -1;
  if (::rename(file_.c_str(), previousFile().c_str()) != 0) {
    eng::Log::Warning("Analytics file " + file_.string() + " cannot be moved aside (" +
                      std::strerror(errno) + "); analytics events are dropped");
    return;
  }
  Open();
}

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink() {
  if (fd_ >= 0) ::close(fd_);
}

void JsonLinesAnalyticsSink::Write(Record record) {
  if (fd_ < 0) return;
  Record line;
  // Set before the merge because the record type keeps insertion order.
  line["at"] = FormatIso8601(utcNow_());
  line.update(record);
  // Dump escapes control characters, so a record is always exactly one line.
  std::string text = json::Dump(line) + "\n";
  RotateFor(text.size());
  // RotateFor may have closed the file without getting a new one.
  if (fd_ < 0) return;
  const char* p = text.data();
  size_t left = text.size();
  // A write may take only part of the line, so the loop resumes at the first unwritten byte.
  while (left > 0) {
    ssize_t n = ::write(fd_, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The flag is never reset, so a sink logs this once in its lifetime.
      if (!writeFailureReported_) {
        writeFailureReported_ = true;
        eng::Log::Warning("Analytics file " + file_.string() + " cannot be written (" +
                          std::strerror(errno) + ")");
      }
      return;
    }
    p += n;
    left -= static_cast<size_t>(n);
    size_ += static_cast<size_t>(n);
  }
}

void JsonLinesAnalyticsSink::OnGameAnalyticsInitializing(std::function<void()> onInitialized) {
  if (onInitialized) onInitialized();
}

void JsonLinesAnalyticsSink::OnDependencyCheck(std::function<void(DependencyStatus)> onAnswer) {
  if (onAnswer) onAnswer(DependencyStatus::Available);
}

void JsonLinesAnalyticsSink::OnMessagingSubscribed(std::function<void(std::string)>,
                                                   std::function<void(std::string)>) {}

}  // namespace platform::analytics
