/*
 * Takes the analytics keys out of JSON text and lets through only those of the right form.
 * ParseAnalyticsSettings finds the section once and passes it to ReadKey for each member, with
 * that member's own check; LoadAnalyticsSettings puts the reading of the file in front. One
 * rejected key does not affect the others.
 */
#include "platform/analytics/analytics_settings.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/log.h"
#include "platform/json/json.h"

namespace platform::analytics {
namespace {

bool IsHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Copies the text member `name` into `out` when `valid` accepts it; logs otherwise.
template <class Valid>
void ReadKey(const nlohmann::json& section, std::string_view name, Valid valid, std::string& out) {
  const nlohmann::json* member = json::FindMember(section, name);
  // An absent member is only a warning; one that is present with the wrong type or form is an
  // error.
  if (!member) {
    eng::Log::Warning("Analytics setting \"" + std::string(name) + "\" is not set");
    return;
  }
  const std::string* text = member->get_ptr<const std::string*>();
  // The null test comes first because get_ptr gives null for a value that is not a string.
  if (!text || !valid(*text)) {
    eng::Log::Error("Analytics setting \"" + std::string(name) + "\" is malformed; ignored");
    return;
  }
  out = *text;
}

}  // namespace

bool IsValidAttributionAppId(std::string_view id) {
  if (id.size() != 15) return false;
  for (char c : id)
    if (c < 'a' || c > 'z') return false;
  return true;
}

bool IsValidRevenueAppKey(std::string_view key) {
  if (key.size() != 36) return false;
  for (size_t i = 0; i < key.size(); ++i) {
    // The groups are 8, 4, 4, 4 and 12 digits long, so the dashes fall at 8, 8+1+4 = 13, 18 and
    // 23, and the last 12 digits fill 24 to 35.
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    // A dash position accepts nothing but '-', and the others reject it because it is no hex
    // digit. Either letter case passes.
    if (dash ? key[i] != '-' : !IsHex(key[i])) return false;
  }
  return true;
}

AnalyticsSettings ParseAnalyticsSettings(std::string_view settingsJson) {
  AnalyticsSettings out;
  std::optional<nlohmann::json> root = json::Parse(settingsJson);
  if (!root || !root->is_object()) {
    eng::Log::Error("Settings are not a JSON object; analytics keys are not set");
    return out;
  }
  const nlohmann::json* section = json::FindMember(*root, "analytics");
  if (!section || !section->is_object()) {
    eng::Log::Warning("Settings have no \"analytics\" object; analytics keys are not set");
    return out;
  }
  ReadKey(*section, "attributionAppId", IsValidAttributionAppId, out.AttributionAppId);
  ReadKey(*section, "revenueAppKey", IsValidRevenueAppKey, out.RevenueAppKey);
  // The salt has no fixed form; an empty one is logged as malformed, not as unset.
  ReadKey(
      *section, "userIdSalt", [](std::string_view s) { return !s.empty(); }, out.UserIdSalt);
  return out;
}

AnalyticsSettings LoadAnalyticsSettings(const std::filesystem::path& settingsFile) {
  std::ifstream in(settingsFile, std::ios::binary);
  if (!in) {
    eng::Log::Error("Settings file " + settingsFile.string() +
                    std::string(kAnalyticsSettingsUnreadable));
    return {};
  }
  // An empty file opens normally and is then reported by the parser as not being a JSON object.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ParseAnalyticsSettings(text);
}

}  // namespace platform::analytics
