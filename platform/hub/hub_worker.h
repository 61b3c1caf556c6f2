#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/hub/hub_types.h"

namespace platform::detail {

// What the worker reports. Called on the worker thread, so they must only hand work on.
struct HubEvents {
  std::function<void(std::string target, nlohmann::json arguments)> invocation;
  std::function<void(std::optional<std::string> error)> closed;
  std::function<void(eng::LogLevel level, std::string text)> log;
  // Runs after each batch of received records (for work best done on the worker thread).
  std::function<void()> afterRecords;
};

// One hub connection's socket work on a thread of its own. Every method may be called from
// any thread; the callbacks run on the worker thread. Start and Stop are carried out in the
// order they were asked for; a Stop cuts short a Start that is still under way.
class HubWorker {
 public:
  HubWorker(std::string url, HubOptions options, HubEvents events);
  // Closes the connection and joins the thread; no event or callback runs afterwards.
  ~HubWorker();
  HubWorker(const HubWorker&) = delete;
  HubWorker& operator=(const HubWorker&) = delete;

  void Start(std::function<void(std::optional<std::string> error)> done);
  void Stop(std::function<void()> done);
  void Invoke(std::string target, nlohmann::json arguments, std::function<void(InvokeResult)> done);
  void Send(std::string target, nlohmann::json arguments,
            std::function<void(std::optional<std::string> error)> done);
  HubState state() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::detail
