#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/date_time.h"

namespace platform {

// ISO 8601 text in the round-trip form, always with seven fractional digits:
// "2024-03-20T12:34:56.1234567Z" for UTC, "...+03:30" (the device zone's offset then) for
// local, and no zone for unspecified.
std::string FormatIso8601(const DateTime& value);

// Reads "YYYY-MM-DD", optionally followed by "THH:MM", ":SS" and a fraction of any length
// (digits past the seventh are dropped), then "Z" (UTC), an offset "+HH:MM", "+HHMM" or "+HH"
// (converted to the device's local time), or nothing (unspecified). Empty on anything else,
// including days that do not exist and results outside the years 1-9999.
std::optional<DateTime> ParseIso8601(std::string_view text);

}  // namespace platform
