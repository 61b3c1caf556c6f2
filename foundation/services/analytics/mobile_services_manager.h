#pragma once
#include <string>
#include <string_view>

#include "foundation/startup/singleton.h"
#include "platform/analytics/analytics_sink.h"

namespace brimble {

// Sets up the mobile services suite when scene 0 starts: analytics collection, the crash
// reporter and push messaging. Until the suite reports its dependencies available no suite
// event is sent; when it reports anything else, the suite stays off for the whole run.
//
// The suite and the crash reporter know the device only by its pseudonymous id (a salted hash
// of the device's identifier); the identifier itself is never handed to them.
class MobileServicesManager : public Singleton<MobileServicesManager> {
 public:
  static constexpr const char* kPlatform = "Bazaar";

  // `deviceUniqueId` is hashed here with `userIdSalt` and not kept. Without a salt the suite
  // runs without a user id.
  MobileServicesManager(::platform::analytics::AnalyticsSink& sink, std::string appVersion,
                        std::string_view deviceUniqueId, std::string_view userIdSalt);

  bool IsInitialized() const { return isInitialized_; }
  const std::string& analyticsUserId() const { return userId_; }

  void Start() override;

 private:
  void OnDependencies(::platform::analytics::DependencyStatus status);

  ::platform::analytics::AnalyticsSink& sink_;
  std::string appVersion_;
  std::string userId_;
  bool isInitialized_ = false;
  bool answered_ = false;
};

}  // namespace brimble
