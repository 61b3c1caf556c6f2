#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brimble {

// A version text of three dot-separated numbers ("1.2.3"), as the version gate compares them.
struct PlatformVersion {
  int32_t Major = 0;
  int32_t Minor = 0;
  int32_t Patch = 0;

  PlatformVersion() = default;
  PlatformVersion(int32_t major, int32_t minor, int32_t patch)
      : Major(major), Minor(minor), Patch(patch) {}

  // The version in `version`: three dot-separated numbers must appear somewhere in it, and the
  // first three pieces of the whole text split at "." must each be a plain integer. No value,
  // with the reason in `error`, otherwise (an empty text counts as missing).
  static std::optional<PlatformVersion> FromString(std::string_view version,
                                                   std::string* error = nullptr);
  // True when `version` is at least `minVersion`.
  static bool IsMinVersion(const PlatformVersion& minVersion, const PlatformVersion& version);
  // The same for two texts; no value, with the reason in `error`, when either does not parse.
  static std::optional<bool> IsMinVersion(std::string_view minVersion, std::string_view version,
                                          std::string* error = nullptr);

  std::string ToString() const;

  friend bool operator==(const PlatformVersion&, const PlatformVersion&) = default;
};

}  // namespace brimble
