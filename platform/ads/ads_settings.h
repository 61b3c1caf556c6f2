#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::ads {

// The rewarded-video service's settings, from the settings file's "ads" object: the
// application key ("appKey"), the zone of the shop's videos ("zoneId"), the ad server
// ("server", an http(s) address ending in "/") and whether personalised ads are consented to
// ("consent"). A key, zone or address that is missing or malformed is left empty; the service
// then fails its initialisation and the shop's video cards report that no ad can be loaded.
struct AdsSettings {
  std::string AppKey;  // 70 lower-case letters
  std::string ZoneId;  // 24 lower-case hexadecimal digits
  std::string Server;
  bool Consent = false;
};

bool IsValidAppKey(std::string_view key);
bool IsValidZoneId(std::string_view zone);

// Each fault is logged once by the member's name, never with its value.
AdsSettings ParseAdsSettings(std::string_view settingsJson);
AdsSettings LoadAdsSettings(const std::filesystem::path& settingsFile);

}  // namespace platform::ads
