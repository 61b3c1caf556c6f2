#pragma once
#include <string>
#include <vector>

namespace platform::device {

// Starts a program with an argument list, never through a shell, and does not wait for it.
class ProcessSpawner {
 public:
  virtual ~ProcessSpawner() = default;
  // argv[0] is the program, looked up on PATH. False when it could not be started.
  virtual bool Spawn(const std::vector<std::string>& argv) = 0;
};

// posix_spawnp with the parent's environment and a clear signal mask. Children that have
// ended are collected at each spawn and on destruction, so none is left as a zombie for long.
class PosixProcessSpawner final : public ProcessSpawner {
 public:
  PosixProcessSpawner() = default;
  ~PosixProcessSpawner() override;
  PosixProcessSpawner(const PosixProcessSpawner&) = delete;
  PosixProcessSpawner& operator=(const PosixProcessSpawner&) = delete;

  bool Spawn(const std::vector<std::string>& argv) override;
  // Collects the children that have ended; returns how many are still running.
  int CollectEnded();
  // Waits for every child to end.
  void WaitForAll();

 private:
  std::vector<int> running_;
};

}  // namespace platform::device
