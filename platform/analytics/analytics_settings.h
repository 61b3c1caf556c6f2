#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::analytics {

// The end of the line that says the settings file cannot be read.
inline constexpr std::string_view kAnalyticsSettingsUnreadable =
    " cannot be read; analytics keys are not set";

// The services' application keys and the salt of the pseudonymous user id. They live in the
// settings file's "analytics" object ("attributionAppId", "revenueAppKey", "userIdSalt"), not
// in code. A key that is missing or malformed is left empty, and the service it belongs to is
// not set up.
struct AnalyticsSettings {
  std::string AttributionAppId;  // 15 lower-case letters
  std::string RevenueAppKey;     // a UUID in its 36-character text form
  std::string UserIdSalt;        // any non-empty text
};

bool IsValidAttributionAppId(std::string_view id);
bool IsValidRevenueAppKey(std::string_view key);

// Reads the "analytics" object of the settings text. Each fault is logged once by the member's
// name, never with its value.
AnalyticsSettings ParseAnalyticsSettings(std::string_view settingsJson);
// The same for a settings file; a file that cannot be read gives empty settings after a log.
AnalyticsSettings LoadAnalyticsSettings(const std::filesystem::path& settingsFile);

}  // namespace platform::analytics
