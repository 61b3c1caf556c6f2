/*
 * Converts between date-time values and ISO 8601 text. The parser walks one cursor over the text:
 * each helper checks what it expects at the cursor, moves past it on success and reports a
 * mismatch, and a mismatch in a required part ends the parse with an empty result. Once the text
 * is used up, the civil fields become ticks, and a time with an explicit offset goes through UTC
 * to the device's zone.
 */
#include "platform/json/iso_date_time.h"

#include <cstdio>

#include "platform/json/local_zone.h"

namespace platform {
namespace {

// Reads exactly `count` digits at `pos`.
bool Digits(std::string_view text, size_t& pos, int count, int& out) {
  // The cursor and `out` change only once all the digits have been read, so a failure leaves both
  // as they were.
  if (pos + count > text.size()) return false;
  int value = 0;
  for (int i = 0; i < count; ++i) {
    char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += count;
  out = value;
  return true;
}

bool Take(std::string_view text, size_t& pos, char c) {
  if (pos < text.size() && text[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

bool ReadFraction(std::string_view text, size_t& pos, int& fraction) {
  int scale = static_cast<int>(kTicksPerSecond);
  size_t start = pos;
  fraction = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    // The first digit counts tenths of a second, in ticks: ".12" gives 1,000,000 + 200,000. Once
    // the scale is down to 1, further digits add nothing but are still consumed, so the caller can
    // go on to the zone.
    if (scale > 1) {
      scale /= 10;
      fraction += (text[pos] - '0') * scale;
    }
  }
  return pos > start;
}

// "+HH:MM", "+HHMM" or "+HH" with its sign; at most 14 hours, as real zones are.
bool ReadOffset(std::string_view text, size_t& pos, int64_t& offset) {
  int sign = text[pos] == '-' ? -1 : 1;
  ++pos;
  int hours = 0, minutes = 0;
  if (!Digits(text, pos, 2, hours)) return false;
  // Anything after the hours must be full minutes: "+05:" and "+053" both fail.
  if (pos < text.size()) {
    Take(text, pos, ':');
    if (!Digits(text, pos, 2, minutes)) return false;
  }
  if (minutes > 59 || hours * 60 + minutes > 14 * 60) return false;
  offset = sign * (hours * kTicksPerHour + minutes * kTicksPerMinute);
  return true;
}

}  // namespace

std::string FormatIso8601(const DateTime& value) {
  const CivilDateTime c = value.Civil();
  char buffer[48];
  int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07d", c.year,
                        c.month, c.day, c.hour, c.minute, c.second, c.fraction);
  std::string text(buffer, n);
  if (value.Kind() == DateTimeKind::Utc) {
    text += 'Z';
  } else if (value.Kind() == DateTimeKind::Local) {
    int64_t minutes = value.UtcOffsetTicks() / kTicksPerMinute;
    char sign = minutes < 0 ? '-' : '+';
    // Made positive before splitting, so -210 minutes prints as -03:30 without a second minus
    // sign.
    if (minutes < 0) minutes = -minutes;
    std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", sign, static_cast<int>(minutes / 60),
                  static_cast<int>(minutes % 60));
    text += buffer;
  }
  return text;
}

std::optional<DateTime> ParseIso8601(std::string_view text) {
  CivilDateTime c;
  size_t pos = 0;
  if (!Digits(text, pos, 4, c.year) || !Take(text, pos, '-') || !Digits(text, pos, 2, c.month) ||
      !Take(text, pos, '-') || !Digits(text, pos, 2, c.day))
    return std::nullopt;
  DateTimeKind kind = DateTimeKind::Unspecified;
  int64_t offset = 0;
  bool hasOffset = false;
  if (pos < text.size()) {
    if (!Take(text, pos, 'T') && !Take(text, pos, 't')) return std::nullopt;
    if (!Digits(text, pos, 2, c.hour) || !Take(text, pos, ':') || !Digits(text, pos, 2, c.minute))
      return std::nullopt;
    if (Take(text, pos, ':')) {
      if (!Digits(text, pos, 2, c.second)) return std::nullopt;
      if ((Take(text, pos, '.') || Take(text, pos, ',')) && !ReadFraction(text, pos, c.fraction))
        return std::nullopt;
    }
    if (Take(text, pos, 'Z') || Take(text, pos, 'z')) {
      kind = DateTimeKind::Utc;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
      if (!ReadOffset(text, pos, offset)) return std::nullopt;
      hasOffset = true;
    }
  }
  if (pos != text.size() || !IsValidCivil(c)) return std::nullopt;
  int64_t ticks = TicksFromCivil(c);
  if (!hasOffset) return DateTime(ticks, kind);

  // 12:00+03:30 is 08:30 UTC. Near either end of the calendar this shift, or the device's own
  // offset, can leave the range of ticks, so both results are checked before a DateTime is made.
  const int64_t utc = ticks - offset;
  if (utc < 0 || utc > kMaxTicks) return std::nullopt;
  const int64_t local = LocalFromUtc(utc).ticks;
  if (local < 0 || local > kMaxTicks) return std::nullopt;
  return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

}  // namespace platform
