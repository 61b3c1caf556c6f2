#pragma once
#include <optional>
#include <string>
#include <vector>

namespace standin {

// A program run with an argument list (no shell), for driving outside clients such as the
// official JavaScript hub client against the stand-in. Killed if still running when dropped.
class ChildProcess {
 public:
  // Starts argv[0], looked up in PATH. With `captureOutput`, its standard output is kept for
  // Output(); otherwise it shares ours.
  static std::optional<ChildProcess> Spawn(const std::vector<std::string>& argv,
                                           bool captureOutput = false);
  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&&) = delete;
  ~ChildProcess();

  // Waits up to `timeoutSeconds` for the exit; the exit status, or nullopt when it had to be
  // killed (or died from a signal).
  std::optional<int> Wait(double timeoutSeconds);
  // Everything it wrote to standard output, once it has exited (with captureOutput).
  const std::string& output() const { return output_; }

 private:
  ChildProcess() = default;
  void Collect(bool block);

  int pid_ = -1;
  int outFd_ = -1;
  std::string output_;
};

// The full path of `program` in PATH, or nullopt.
std::optional<std::string> FindInPath(const std::string& program);

}  // namespace standin
