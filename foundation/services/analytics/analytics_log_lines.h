#pragma once
#include <string_view>

namespace brimble {

// What the analytics services log when a key or a dependency is missing; checks read these.
inline constexpr std::string_view kNoAttributionAppId =
    "No attribution application id is set; attribution stays off";
inline constexpr std::string_view kNoRevenueKey =
    "No revenue analytics key is set; revenue analytics stays off";
inline constexpr std::string_view kNoUserIdSalt =
    "No analytics user id salt is set; the suite runs without a user id";
inline constexpr std::string_view kGiftWithoutSink =
    " has no resource sink; only gems and coins are reported";
inline constexpr std::string_view kDependenciesUnresolved = "Could not resolve all dependencies: ";
inline constexpr std::string_view kPushReceived = "Received message: ";  // and its title

}  // namespace brimble
