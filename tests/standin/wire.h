#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/http/http_client.h"
#include "platform/hub/hub_connection.h"
#include "standin/wait.h"

namespace standin::testing {

// One HTTP exchange with the stand-in, waited for on the real socket (bounded).
inline std::optional<platform::HttpResponse> Exchange(platform::HttpClient& client,
                                                      const platform::HttpRequest& request) {
  std::optional<platform::HttpResponse> got;
  client.Start(request, [&](const platform::HttpResponse& r) { got = r; });
  WaitUntil([&] { return got.has_value(); }, 10,
            [&] {
              client.WaitForActivity(5);
              client.Poll();
            });
  return got;
}

// A request with a JSON body (none when null), signed in as `bearer` unless that is empty; the
// reply's body as JSON (discarded when it is not JSON; null when no reply came, a failure).
inline nlohmann::json JsonExchange(platform::HttpClient& client, const std::string& method,
                                   const std::string& url, const nlohmann::json& body,
                                   const std::string& bearer) {
  platform::HttpRequest request;
  request.method = method;
  request.url = url;
  if (!body.is_null()) request.body = body.dump();
  if (!bearer.empty()) request.headers.push_back({"Authorization", "Bearer " + bearer});
  request.timeoutSeconds = 5;
  std::optional<platform::HttpResponse> got = Exchange(client, request);
  EXPECT_TRUE(got.has_value()) << method << " " << url;
  return got ? nlohmann::json::parse(got->body, nullptr, false) : nlohmann::json();
}

// The main thread of a hub client under test: what the connection posts from its own thread
// runs, in order, while the test pumps.
class PostedActions {
 public:
  std::function<void(std::function<void()>)> Executor() {
    return [this](std::function<void()> action) {
      std::lock_guard lock(mutex_);
      posted_.push_back(std::move(action));
    };
  }
  // Runs posted actions until `condition` holds (bounded); false when it never did.
  bool PumpUntil(const std::function<bool()>& condition) {
    return WaitUntil(condition, 10, [this] {
      std::vector<std::function<void()>> run;
      {
        std::lock_guard lock(mutex_);
        run.swap(posted_);
      }
      for (auto& action : run) action();
    });
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
};

// A started hub connection to `url`, signed in as `bearer`, that hands each message for one of
// `targets` to `hear` while `actions` pump; null when it did not start (a failure).
inline std::unique_ptr<platform::HubConnection> StartListening(
    const std::string& url, const std::string& bearer, PostedActions& actions,
    const std::vector<const char*>& targets,
    std::function<void(const char* target, const nlohmann::json& args)> hear) {
  platform::HubOptions options;
  options.headers = {{"Authorization", "Bearer " + bearer}};
  auto hub = std::make_unique<platform::HubConnection>(url, options, actions.Executor());
  for (const char* target : targets)
    hub->On(target, [hear, target](const nlohmann::json& args) { hear(target, args); });
  bool started = false;
  hub->Start([&](std::optional<std::string> error) { started = !error; });
  if (!actions.PumpUntil([&] { return started; })) {
    ADD_FAILURE() << "the hub at " << url << " did not start";
    return nullptr;
  }
  return hub;
}

}  // namespace standin::testing
