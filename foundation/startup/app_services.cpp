#include "foundation/startup/app_services.h"

#include <cstdlib>
#include <string>

#include "engine/core/log.h"

namespace brimble {

AppServices& AppServices::Current() {
  static AppServices current;
  return current;
}

AppServices::Scope::Scope(const AppServices& services) : previous_(Current()) {
  Current() = services;
}

AppServices::Scope::~Scope() {
  Current() = previous_;
}

namespace {
template <class T>
T& Require(T* p, const char* what) {
  if (!p) {
    // A missing facade is a wiring fault of the app or a test fixture, never of the player.
    eng::Log::Error(std::string("app service missing: ") + what);
    std::abort();
  }
  return *p;
}
}  // namespace

eng::Engine& AppEngine() {
  return Require(AppServices::Current().engine, "engine");
}
PlayerPrefsManager& Prefs() {
  return Require(AppServices::Current().prefs, "local state");
}
LocalTime& ServerClock() {
  return Require(AppServices::Current().localTime, "server time");
}
platform::HttpClient& Http() {
  return Require(AppServices::Current().http, "HTTP client");
}

}  // namespace brimble
