/*
 * Routes log lines through one process-wide state: a sink, a minimum level and the registered
 * watches, all under one mutex. Write passes a line to the sink if there is one, otherwise filters
 * it by level, then shows it to the watches and prints it. LogWatch and LogCapture hook in on
 * construction and unhook in their destructors. The mutex isn't recursive, so a sink must not log
 * or swap sinks while it is being called.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "engine/core/log_watch.h"

namespace eng {
namespace {

// The hub's worker thread may log too, so the sink is guarded.
struct LogState {
  std::mutex mutex;
  Log::Sink sink;
  LogLevel minimum = LogLevel::Info;
  std::vector<LogWatch*> watches;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "[debug] ";
    case LogLevel::Info:
      return "[info] ";
    case LogLevel::Warning:
      return "[warn] ";
    case LogLevel::Error:
      return "[error] ";
  }
  return "";
}

}  // namespace

// The level filter applies only without a sink; with one set, the sink and the watches get Debug
// lines as well.
void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.sink) {
    s.sink(level, text);
  } else if (level < s.minimum) {
    return;
  }
  for (LogWatch* watch : s.watches) watch->See(text);
  if (s.sink) return;
  std::string line = Prefix(level);
  line.append(text);
  line.push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);
}

Log::Sink Log::SetSink(Sink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  Sink previous = std::move(s.sink);
  s.sink = std::move(sink);
  return previous;
}

void Log::SetMinimumLevel(LogLevel level) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.minimum = level;
}

LogWatch::LogWatch(std::vector<std::string> fragments) : missing_(std::move(fragments)) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.watches.push_back(this);
}

// Waits for the lock, so no Write is still walking the list when this watch goes away.
LogWatch::~LogWatch() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase(s.watches, this);
}

std::vector<std::string> LogWatch::Missing() const {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  return missing_;
}

void LogWatch::See(std::string_view line) {
  std::erase_if(missing_,
                [&](const std::string& fragment) { return line.find(fragment) != line.npos; });
}

LogCapture::LogCapture() {
  // The sink holds `this`, so nested captures must end in reverse order, or an inner one would
  // restore a sink into a dead object.
  previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() {
  Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view fragment) const {
  return Count(fragment) > 0;
}

int LogCapture::Count(std::string_view fragment) const {
  int n = 0;
  for (const Line& l : lines_)
    if (l.text.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace eng
