#pragma once
#include <functional>
#include <string>

#include "foundation/net/restart_guard.h"
#include "foundation/startup/singleton.h"

namespace brimble {

struct ApiData;
class ErrorSink;

// What every HTTP exchange takes from the app.
struct TransportSettings {
  // The shared addresses: the bearer token goes only to URLs under its `mainUrl`.
  const ApiData* apiData = nullptr;
  // The outside web site that tells "offline" from "server down"; its replies are not envelopes.
  std::string connectivityProbeUrl;
  std::string userAgent;  // device model, "; ", operating system
  double getTimeoutSeconds = 10;
  double postTimeoutSeconds = 13;
  // Loads a scene for the restart on a refused access token; empty: the engine loads it.
  std::function<void(int)> loadScene;
  // The scene's error popup; empty or null: such errors only reach the log.
  std::function<ErrorSink*()> errorSink;
};

// The app-wide side of the HTTP transport: polls the app's HTTP client once per frame, before
// the stepped tasks that wait on its replies run, and holds what the exchanges share.
class HttpPump : public Singleton<HttpPump> {
 public:
  HttpPump();

  TransportSettings settings;
  RestartGuard& invalidTokenRestarts() { return invalidTokenRestarts_; }

  void Update() override;

 private:
  RestartGuard invalidTokenRestarts_;
};

}  // namespace brimble
