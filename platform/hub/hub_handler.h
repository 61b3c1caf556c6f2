#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/hub/hub_log_lines.h"
#include "platform/json/json.h"
#include "platform/json/ondemand.h"

namespace platform::detail {

// What the worker hands to the caller's context: a decoded message, a completion, a close.
class HubDelivery {
 public:
  virtual ~HubDelivery() = default;
  virtual void Run() = 0;
  // Ends a delivery that has run, on the worker thread: a pooled one goes back to its pool.
  static void Retire(std::unique_ptr<HubDelivery> delivery) {
    HubDelivery* d = delivery.get();
    if (d) d->Recycle(std::move(delivery));
  }

 protected:
  // `self` owns this delivery; by default it is freed.
  virtual void Recycle(std::unique_ptr<HubDelivery> self) { self.reset(); }
};

template <class F>
class ActionDelivery final : public HubDelivery {
 public:
  explicit ActionDelivery(F action) : action_(std::move(action)) {}
  void Run() override { action_(); }

 private:
  F action_;
};

template <class F>
std::unique_ptr<HubDelivery> Deliver(F action) {
  return std::make_unique<ActionDelivery<F>>(std::move(action));
}

inline std::unique_ptr<HubDelivery> LogDelivery(eng::LogLevel level, std::string text) {
  return Deliver([level, text = std::move(text)] { eng::Log::Write(level, text); });
}

// A handler of one target, asked on the worker's threads to decode the message's arguments into
// what runs later on the caller's context.
class HubHandler : public std::enable_shared_from_this<HubHandler> {
 public:
  virtual ~HubHandler() = default;
  // From simdjson; null when that reader gives up, and the JSON one is asked instead.
  virtual std::unique_ptr<HubDelivery> Decode(simdjson::ondemand::array& arguments) const = 0;
  // From the parsed JSON; always a delivery (an error log when the arguments do not read).
  virtual std::unique_ptr<HubDelivery> Decode(nlohmann::json& arguments) const = 0;
};

// Gets the whole argument list as JSON.
template <class F>
class JsonHubHandler final : public HubHandler {
 public:
  explicit JsonHubHandler(F handler) : handler_(std::move(handler)) {}
  std::unique_ptr<HubDelivery> Decode(simdjson::ondemand::array&) const override { return {}; }
  std::unique_ptr<HubDelivery> Decode(nlohmann::json& arguments) const override {
    return Deliver(
        [self = Self(), arguments = std::move(arguments)] { self->handler_(arguments); });
  }

 private:
  std::shared_ptr<const JsonHubHandler> Self() const {
    return std::static_pointer_cast<const JsonHubHandler>(shared_from_this());
  }
  mutable F handler_;  // called on the caller's context only
};

// Reads the arguments by position with the wire models' JSON rules; a missing one reads as null.
template <class F, class... Args>
class TypedHubHandler final : public HubHandler {
 public:
  TypedHubHandler(std::string target, F handler)
      : target_(std::move(target)), handler_(std::move(handler)) {}

  std::unique_ptr<HubDelivery> Decode(simdjson::ondemand::array& arguments) const override {
    std::unique_ptr<Message> message = Spare();
    message->handler = Self();
    size_t count = 0;
    if (!json::fast::ReadArguments(arguments, message->values, &count)) {
      message->handler.reset();
      Keep(std::move(message));
      return {};
    }
    message->note = ExtraArguments(count);
    return message;
  }

  std::unique_ptr<HubDelivery> Decode(nlohmann::json& arguments) const override {
    auto message = std::make_unique<Message>();
    message->handler = Self();
    std::string error;
    if (!ReadAll(arguments, message->values, error))
      return LogDelivery(eng::LogLevel::Error, HubDoesNotReadLine(target_, error));
    message->note = ExtraArguments(arguments.size());
    return message;
  }

 private:
  // Messages that have run go back to their handler and are read into again, so that their
  // strings and lists are reused: a steady stream of messages allocates nothing.
  struct Message final : HubDelivery {
    void Run() override {
      if (!note.empty()) eng::Log::Warning(note);
      std::apply(handler->handler_, std::move(values));
    }
    void Recycle(std::unique_ptr<HubDelivery> self) override {
      // The handler holds no reference to what it keeps, so that nothing keeps it alive.
      const std::shared_ptr<const TypedHubHandler> h = std::move(handler);
      self.release();
      h->Keep(std::unique_ptr<Message>(this));
    }
    std::shared_ptr<const TypedHubHandler> handler;
    std::tuple<std::decay_t<Args>...> values;
    std::string note;  // logged before the handler runs
  };

  // A server newer than this client may send more arguments than it reads: the declared ones
  // are read, and the first such message of each target says so.
  std::string ExtraArguments(size_t count) const {
    if (count <= sizeof...(Args) || extraSaid_.exchange(true)) return {};
    return HubExtraArgumentsLine(target_, count, sizeof...(Args));
  }

  // As many as a burst's batches hold at once (one decoding, one read into, those waiting on
  // the caller's context); beyond that they are freed.
  static constexpr size_t kSpareMessages = 128;
  void Keep(std::unique_ptr<Message> message) const {
    std::lock_guard lock(spareMutex_);
    if (spare_.size() < kSpareMessages) spare_.push_back(std::move(message));
  }
  std::unique_ptr<Message> Spare() const {
    {
      std::lock_guard lock(spareMutex_);
      if (!spare_.empty()) {
        std::unique_ptr<Message> message = std::move(spare_.back());
        spare_.pop_back();
        return message;
      }
    }
    return std::make_unique<Message>();
  }

  std::shared_ptr<const TypedHubHandler> Self() const {
    return std::static_pointer_cast<const TypedHubHandler>(shared_from_this());
  }

  static bool ReadAll(const nlohmann::json& arguments, std::tuple<std::decay_t<Args>...>& out,
                      std::string& error) {
    if (!arguments.is_array()) {
      error = "the arguments are not a list";
      return false;
    }
    static const nlohmann::json kNull;
    [[maybe_unused]] auto read = [&](const nlohmann::json& value, auto& into, size_t index) {
      if (json::FromJson(value, into, &error)) return true;
      error = "argument " + std::to_string(index) + ": " + error;
      return false;
    };
    return [&]<size_t... I>(std::index_sequence<I...>) {
      return (read(I < arguments.size() ? arguments[I] : kNull, std::get<I>(out), I) && ...);
    }
    (std::index_sequence_for<Args...>{});
  }

  std::string target_;
  mutable F handler_;  // called on the caller's context only
  // Decoding runs on the worker's threads, several at once in a burst.
  mutable std::mutex spareMutex_;
  mutable std::vector<std::unique_ptr<Message>> spare_;
  mutable std::atomic<bool> extraSaid_{false};
};

}  // namespace platform::detail
