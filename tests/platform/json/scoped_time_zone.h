#pragma once
#include <stdlib.h>

#include <ctime>
#include <optional>
#include <string>

namespace platform::testing {

// Sets the process's time zone (a POSIX TZ rule, so no zone files are needed) while alive.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* rule) {
    if (const char* old = getenv("TZ")) previous_ = old;
    setenv("TZ", rule, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> previous_;
};

// UTC+03:30 all year; five hours behind UTC all year; and a zone that goes forward on the
// second Sunday of March and back on the first Sunday of November at 02:00.
inline constexpr const char* kPlus0330 = "<+0330>-3:30";
inline constexpr const char* kMinus5 = "<-05>5";
inline constexpr const char* kEasternUs = "EST5EDT,M3.2.0,M11.1.0";

}  // namespace platform::testing
