#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Watches the log, while alive, for lines that contain each of some fragments; the lines still
// go where they went. Any thread may log; the fragments are read on the watcher's thread.
class LogWatch {
 public:
  explicit LogWatch(std::vector<std::string> fragments);
  ~LogWatch();
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;

  // The fragments that no line has contained yet, in the order given.
  std::vector<std::string> Missing() const;

 private:
  friend class Log;
  void See(std::string_view line);  // under the log's lock

  std::vector<std::string> missing_;
};

}  // namespace eng
