#pragma once
#include <string>
#include <string_view>

namespace platform {

// What the hub client logs about the messages it drops or reads in part; checks read these.
inline constexpr std::string_view kHubMessageLine = "Hub message '";
inline constexpr std::string_view kHubNoHandler = "' has no handler; ignored.";
inline constexpr std::string_view kHubDoesNotRead = "' does not read: ";
inline constexpr std::string_view kHubArgumentsReadFirst = " arguments; the first ";
inline constexpr std::string_view kHubArgumentsAreRead = " are read.";
inline constexpr std::string_view kHubUnknownInvocation = "Hub completion for unknown invocation ";
inline constexpr std::string_view kHubStreamRefused = "Hub stream message (type ";

inline std::string HubNoHandlerLine(std::string_view target) {
  return std::string(kHubMessageLine).append(target).append(kHubNoHandler);
}
// Without an error: the start of the line, which a check can look for.
inline std::string HubDoesNotReadLine(std::string_view target, std::string_view error = {}) {
  return std::string(kHubMessageLine).append(target).append(kHubDoesNotRead).append(error);
}
inline std::string HubExtraArgumentsLine(std::string_view target, size_t count, size_t read) {
  return std::string(kHubMessageLine)
      .append(target)
      .append("' has ")
      .append(std::to_string(count))
      .append(kHubArgumentsReadFirst)
      .append(std::to_string(read))
      .append(kHubArgumentsAreRead);
}

}  // namespace platform
