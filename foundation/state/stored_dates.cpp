/*
 * Writes and reads the two text forms of stored instants. Parsing is strict: the whole text must
 * match, and a mismatch gives no value instead of a partial date. The local form is read left to
 * right by Number and Expect, which share one position that moves past what they accept.
 */
#include "foundation/state/stored_dates.h"

#include <charconv>
#include <cstdio>

#include "platform/json/civil_time.h"

namespace brimble {
namespace {

// Reads 1 to `maxDigits` digits at `at`, moving it on.
std::optional<int> Number(std::string_view text, size_t& at, int minDigits, int maxDigits) {
  // Stops after maxDigits even if more digits follow, leaving them for the next step to refuse.
  // Callers ask for at most four digits, so the value cannot overflow.
  int value = 0, digits = 0;
  while (at < text.size() && digits < maxDigits && text[at] >= '0' && text[at] <= '9') {
    value = value * 10 + (text[at] - '0');
    ++at;
    ++digits;
  }
  if (digits < minDigits) return std::nullopt;
  return value;
}

bool Expect(std::string_view text, size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

}  // namespace

std::string FormatBinaryDateText(const platform::DateTime& value) {
  return std::to_string(value.ToBinary());
}

std::optional<platform::DateTime> ParseBinaryDateText(std::string_view text) {
  int64_t data = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), data);
  // Requiring the end of the text refuses trailing characters such as "12x"; a number too large
  // for 64 bits fails through ec.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return platform::DateTime::FromBinary(data);
}

std::string FormatLocalDateText(int64_t localTicks) {
  platform::CivilDateTime c = platform::CivilFromTicks(localTicks);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year,
                c.hour, c.minute, c.second);
  return buffer;
}

std::optional<int64_t> ParseLocalDateText(std::string_view text) {
  size_t at = 0;
  platform::CivilDateTime c;
  auto month = Number(text, at, 1, 2);
  if (!month || !Expect(text, at, '/')) return std::nullopt;
  auto day = Number(text, at, 1, 2);
  if (!day || !Expect(text, at, '/')) return std::nullopt;
  auto year = Number(text, at, 4, 4);
  if (!year || !Expect(text, at, ' ')) return std::nullopt;
  auto hour = Number(text, at, 1, 2);
  if (!hour || !Expect(text, at, ':')) return std::nullopt;
  auto minute = Number(text, at, 2, 2);
  if (!minute || !Expect(text, at, ':')) return std::nullopt;
  auto second = Number(text, at, 2, 2);
  if (!second) return std::nullopt;
  std::string_view rest = text.substr(at);
  int h = *hour;
  if (rest == " AM" || rest == " PM") {
    if (h < 1 || h > 12) return std::nullopt;
    // Hour 12 wraps to 0 before the PM half is added, so 12 AM is 0, 12 PM is 12 and 9 PM is 21.
    h = h % 12 + (rest == " PM" ? 12 : 0);
  } else if (!rest.empty()) {
    return std::nullopt;
  }
  c.year = *year;
  c.month = *month;
  c.day = *day;
  c.hour = h;
  c.minute = *minute;
  c.second = *second;
  // Parsing limits just the digit counts, so month 99 gets this far and must be refused before
  // ticks are computed.
  if (!platform::IsValidCivil(c)) return std::nullopt;
  return platform::TicksFromCivil(c);
}

}  // namespace brimble
