/*
 * Runs a program through posix_spawnp, optionally catching its standard output in a pipe, and
 * waits for it under a deadline. A pid_ or outFd_ of -1 means nothing is left to reap or close;
 * the destructor, the move and Wait all rely on that. Wait keeps emptying the pipe while it polls
 * for the exit, since a child blocked on a full pipe could not finish.
 */
#include "standin/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace standin {

std::optional<std::string> FindInPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return std::nullopt;
  std::string dirs(path);
  size_t start = 0;
  while (start <= dirs.size()) {
    // The last entry has no colon, so the end is capped at the length. For "/a:/b" the ends are 2
    // and 5, and start goes 0, 3, 6, which stops the loop.
    const size_t end = std::min(dirs.find(':', start), dirs.size());
    std::string candidate = dirs.substr(start, end - start) + "/" + program;
    if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<ChildProcess> ChildProcess::Spawn(const std::vector<std::string>& argv,
                                                bool captureOutput) {
  if (argv.empty()) return std::nullopt;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  int pipeFds[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (captureOutput) {
    // Close-on-exec keeps both pipe ends out of the new program; the copy made onto its standard
    // output lacks the flag and stays open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  }
  ChildProcess child;
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While our own copy of the write end were open, reading would never reach end of file.
  if (captureOutput) close(pipeFds[1]);
  if (rc != 0) {
    if (captureOutput) close(pipeFds[0]);
    return std::nullopt;
  }
  child.pid_ = pid;
  child.outFd_ = captureOutput ? pipeFds[0] : -1;
  return child;
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(other.pid_), outFd_(other.outFd_), output_(std::move(other.output_)) {
  // Otherwise the moved-from object's destructor would kill the child and close the pipe under its
  // new owner.
  other.pid_ = -1;
  other.outFd_ = -1;
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (outFd_ >= 0) close(outFd_);
}

void ChildProcess::Collect(bool block) {
  if (outFd_ < 0) return;
  char buffer[4096];
  for (;;) {
    pollfd p{outFd_, POLLIN, 0};
    if (poll(&p, 1, block ? 100 : 0) <= 0) return;
    const ssize_t n = read(outFd_, buffer, sizeof buffer);
    if (n <= 0) {
      close(outFd_);
      outFd_ = -1;
      return;
    }
    output_.append(buffer, static_cast<size_t>(n));
  }
}

std::optional<int> ChildProcess::Wait(double timeoutSeconds) {
  if (pid_ <= 0) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(timeoutSeconds));
  for (;;) {
    Collect(false);
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      // The child is reaped and its pid may be reused, so the destructor must not signal it.
      // Output still in the pipe is then read to its end.
      pid_ = -1;
      while (outFd_ >= 0) Collect(true);
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      return std::nullopt;
    }
    // Tested after the exit check, so even a timeout of 0 notices a child that has already ended.
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace standin
