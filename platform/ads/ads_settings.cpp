/*
 * Takes the rewarded-video settings out of JSON text and checks each by itself, so one bad member
 * does not cost the others. LoadAdsSettings only fetches the file's text for ParseAdsSettings,
 * which starts from the defaults and overwrites a field once its value has passed. The caller
 * learns of a fault only through a field left at its default.
 */
#include "platform/ads/ads_settings.h"

#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "platform/json/json.h"

namespace platform::ads {
namespace {

bool AllOf(std::string_view text, size_t size, bool (*ok)(char)) {
  // The length must match exactly, so a key with a trailing line break fails here.
  if (text.size() != size) return false;
  for (char c : text)
    if (!ok(c)) return false;
  return true;
}

bool IsServerAddress(std::string_view url) {
  const bool scheme = url.starts_with("https://") || url.starts_with("http://");
  // The closing slash lets a path such as "v1/init" be appended as it stands.
  return scheme && url.ends_with("/") && url.find_first_of(" \t\r\n") == std::string_view::npos;
}

template <class Valid>
void ReadText(const nlohmann::json& section, std::string_view name, Valid valid, std::string& out) {
  const nlohmann::json* member = json::FindMember(section, name);
  // get_ptr gives null for a member that is not a string, so a number is reported like an absent
  // member.
  const std::string* text = member ? member->get_ptr<const std::string*>() : nullptr;
  if (!text || !valid(*text)) {
    eng::Log::Error("Ads setting \"" + std::string(name) + "\" is missing or malformed; ignored");
    return;
  }
  out = *text;
}

}  // namespace

bool IsValidAppKey(std::string_view key) {
  return AllOf(key, 70, [](char c) { return c >= 'a' && c <= 'z'; });
}

bool IsValidZoneId(std::string_view zone) {
  return AllOf(zone, 24, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

AdsSettings ParseAdsSettings(std::string_view settingsJson) {
  AdsSettings out;
  std::optional<nlohmann::json> root = json::Parse(settingsJson);
  const nlohmann::json* section =
      root && root->is_object() ? json::FindMember(*root, "ads") : nullptr;
  if (!section || !section->is_object()) {
    eng::Log::Error("Settings have no \"ads\" object; rewarded videos are off");
    return out;
  }
  ReadText(*section, "appKey", IsValidAppKey, out.AppKey);
  ReadText(*section, "zoneId", IsValidZoneId, out.ZoneId);
  ReadText(*section, "server", IsServerAddress, out.Server);
  const nlohmann::json* consent = json::FindMember(*section, "consent");
  // Only a JSON boolean counts: the text "true" or the number 1 leaves Consent false.
  if (consent && consent->is_boolean()) {
    out.Consent = consent->get<bool>();
  } else {
    eng::Log::Warning("Ads setting \"consent\" is not a true or false; no consent is given");
  }
  return out;
}

AdsSettings LoadAdsSettings(const std::filesystem::path& settingsFile) {
  std::ifstream in(settingsFile, std::ios::binary);
  if (!in) {
    eng::Log::Error("Settings file " + settingsFile.string() + " cannot be read; ads are off");
    return {};
  }
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ParseAdsSettings(text);
}

}  // namespace platform::ads
