/*
 * Finds which accounts the connections of a hub are signed in as, and runs a repeated step on a
 * thread of its own. A connection's headers are put into a request for WorldState's own bearer
 * check, so the answer holds for the moment of asking: once the access token expires, the
 * connection counts as nobody's. StepTimer's thread and Stop share a flag under a mutex, and the
 * condition variable cuts the wait short when it is set.
 */
#include "standin/world/world_hubs.h"

#include <chrono>
#include <utility>

#include "standin/hub.h"
#include "standin/world/world_state.h"

namespace standin {
namespace {

std::optional<int64_t> AccountOf(const HubConnectionInfo& c, const WorldState& state) {
  if (!c.open || !c.handshaken) return std::nullopt;
  Request upgrade;
  upgrade.headers = c.headers;
  std::optional<WorldSession> session = state.Authorized(upgrade);
  if (!session) return std::nullopt;
  return session->accountId;
}

}  // namespace

std::vector<std::string> ConnectionsOf(const Hub& hub, const WorldState& state, int64_t accountId) {
  std::vector<std::string> ids;
  for (const HubConnectionInfo& c : hub.connections())
    if (AccountOf(c, state) == accountId) ids.push_back(c.connectionId);
  return ids;
}

std::optional<int64_t> AccountOf(const Hub& hub, const WorldState& state,
                                 std::string_view connectionId) {
  std::optional<HubConnectionInfo> c = hub.connection(connectionId);
  if (!c) return std::nullopt;
  return AccountOf(*c, state);
}

void StepTimer::Run(double seconds, std::function<void()> step) {
  // The old thread must be joined before thread_ is assigned again: assigning over a joinable
  // std::thread terminates the process.
  Stop();
  if (seconds <= 0) return;
  stopping_ = false;
  thread_ = std::thread([this, seconds, step = std::move(step)] {
    const auto period = std::chrono::duration<double>(seconds);
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      // The wait starts afresh after each step, so a 2 s period with a step taking 0.5 s gives
      // steps about 2.5 s apart, the first one 2 s after Run.
      wake_.wait_for(lock, period, [this] { return stopping_; });
      if (stopping_) break;
      // Released so that Stop can set the flag during a step. Stop then waits for that step to
      // return, so a step must not call Stop or Run: the thread would join itself.
      lock.unlock();
      step();
      lock.lock();
    }
  });
}

void StepTimer::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

}  // namespace standin
