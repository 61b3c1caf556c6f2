#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/hub/hub_handler.h"
#include "platform/hub/hub_types.h"

namespace platform::detail {

// What the worker reports. Called on the worker thread, so they must only hand work on.
struct HubEvents {
  // An invocation's arguments decoded into what the caller's context runs: from simdjson (null
  // gives up, and the record is read again with nlohmann), or from nlohmann's parse (never null).
  // Nothing decoded is handed on before its whole record has read well. In a burst decodeFast
  // runs on several of the worker's threads at once; everything else on the worker thread.
  std::function<std::unique_ptr<HubDelivery>(std::string_view target,
                                             simdjson::ondemand::array& arguments)>
      decodeFast;
  std::function<std::unique_ptr<HubDelivery>(std::string_view target, nlohmann::json& arguments)>
      decodeSlow;
  std::function<void(std::unique_ptr<HubDelivery> delivery)> deliver;
  std::function<void(std::optional<std::string> error)> closed;
  std::function<void(eng::LogLevel level, std::string text)> log;
  // Around each batch of records received at once (for work best done on the worker thread,
  // and to hand the batch on as one).
  std::function<void()> beforeRecords;
  std::function<void()> afterRecords;
};

// One hub connection's socket work on a thread of its own. Every method may be called from
// any thread; the callbacks run on the worker thread. Start and Stop are carried out in the
// order they were asked for; a Stop cuts short a Start that is still under way.
class HubWorker {
 public:
  HubWorker(std::string url, HubOptions options, HubEvents events);
  // Starts closing the connection and returns at once; the worker finishes the close on its
  // own, within the close wait. No event or callback runs afterwards.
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
  std::shared_ptr<Impl> impl_;
};

// How many times the certificate store has been loaded for TLS hubs (at most once).
size_t TlsContextLoads();

}  // namespace platform::detail
