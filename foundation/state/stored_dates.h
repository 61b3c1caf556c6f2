#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/date_time.h"

namespace brimble {

// The text forms in which local state keeps instants.

// The 64-bit binary form (ticks and kind) as decimal text; a local time keeps its instant
// across a change of time zone.
std::string FormatBinaryDateText(const platform::DateTime& value);
std::optional<platform::DateTime> ParseBinaryDateText(std::string_view text);

// A local date and time as "MM/dd/yyyy HH:mm:ss", the general form of the invariant culture.
// Reading also takes single-digit month, day and hour, and a 12-hour clock with " AM"/" PM",
// which older installs on an English culture wrote. Ticks are local; seconds are whole.
std::string FormatLocalDateText(int64_t localTicks);
std::optional<int64_t> ParseLocalDateText(std::string_view text);

}  // namespace brimble
