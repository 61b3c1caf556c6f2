#pragma once
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/http/http_client.h"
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

}  // namespace standin::testing
