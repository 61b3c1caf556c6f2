/*
 * Starts child processes and keeps their pids in `running_` until waitpid has reaped them.
 * Spawning and destruction sweep out ended children without blocking. Only WaitForAll blocks, so
 * destroying the spawner does not end or wait for children still running.
 */
#include "platform/device/process_spawner.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace platform::device {

PosixProcessSpawner::~PosixProcessSpawner() {
  CollectEnded();
}

bool PosixProcessSpawner::Spawn(const std::vector<std::string>& argv) {
  CollectEnded();
  if (argv.empty() || argv.front().empty()) return false;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawnattr_t attr;
  if (posix_spawnattr_init(&attr) != 0) return false;
  sigset_t none;
  sigemptyset(&none);
  // A child would otherwise inherit the signals blocked in the calling thread. The empty mask
  // takes effect only with the flag set below.
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args.front(), nullptr, &attr, args.data(), environ);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return false;
  running_.push_back(pid);
  return true;
}

int PosixProcessSpawner::CollectEnded() {
  std::erase_if(running_, [](int pid) {
    int status = 0;
    pid_t r = waitpid(pid, &status, WNOHANG);
    // ECHILD means there is no such child left to reap, so its pid goes too; 0 means it still runs
    // and stays.
    return r == pid || (r < 0 && errno == ECHILD);
  });
  return static_cast<int>(running_.size());
}

void PosixProcessSpawner::WaitForAll() {
  for (int pid : running_) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  running_.clear();
}

}  // namespace platform::device
