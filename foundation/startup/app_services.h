#pragma once

namespace eng {
class Engine;
}

namespace platform {
class HttpClient;
}

namespace brimble {

class LocalTime;
class PlayerPrefsManager;

// The app-wide facades that plain objects and components reach without being handed them:
// the engine, local state, server time and the HTTP client. The app fills it once at start; a test
// fills it for its own fixture through a Scope, which puts back what was there before.
struct AppServices {
  eng::Engine* engine = nullptr;
  PlayerPrefsManager* prefs = nullptr;
  LocalTime* localTime = nullptr;
  platform::HttpClient* http = nullptr;

  static AppServices& Current();
  class Scope;
};

class AppServices::Scope {
 public:
  explicit Scope(const AppServices& services);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  AppServices previous_;
};

// Short forms; each logs and aborts the call chain's assumptions loudly when unset.
eng::Engine& AppEngine();
PlayerPrefsManager& Prefs();
LocalTime& ServerClock();
platform::HttpClient& Http();

}  // namespace brimble
