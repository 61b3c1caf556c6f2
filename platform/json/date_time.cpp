/*
 * Moves times between UTC and the device's zone and packs them into 64 bits. Zone shifts can carry
 * ticks past either end of the years 1 to 9999, so the conversions clamp, wrap or reject such
 * results. The flag for a repeated hour stays with a local time, so that its way back to UTC picks
 * the same pass.
 */
#include "platform/json/date_time.h"

#include "platform/json/local_zone.h"

namespace platform {
namespace {

constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
constexpr uint64_t kLocalBit = uint64_t{1} << 63;
constexpr int64_t kTicksCeiling = int64_t{1} << 62;

}  // namespace

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return DateTime(UtcFromLocal(ticks_, earlierOfRepeated_), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  LocalTicks local = LocalFromUtc(ticks_);
  // The constructor taking a kind clamps, while the one taking the flag stores ticks as they are,
  // so out-of-range results must go through this one.
  if (local.ticks < 0 || local.ticks > kMaxTicks) return DateTime(local.ticks, DateTimeKind::Local);
  return DateTime(local.ticks, local.earlierOfRepeated);
}

int64_t DateTime::UtcOffsetTicks() const {
  if (kind_ == DateTimeKind::Utc) return 0;
  return ticks_ - UtcFromLocal(ticks_, earlierOfRepeated_);
}

int64_t DateTime::ToBinary() const {
  if (kind_ != DateTimeKind::Local) {
    return static_cast<int64_t>(static_cast<uint64_t>(ticks_) |
                                (static_cast<uint64_t>(kind_) << 62));
  }
  int64_t utc = UtcFromLocal(ticks_, earlierOfRepeated_);
  // A negative value would spill into the kind bits; -1 becomes 2^62 - 1, which FromBinary turns
  // back into -1.
  if (utc < 0) utc += kTicksCeiling;
  return static_cast<int64_t>(static_cast<uint64_t>(utc) | kLocalBit);
}

std::optional<DateTime> DateTime::FromBinary(int64_t data) {
  const uint64_t bits = static_cast<uint64_t>(data);
  int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
  if (!(bits & kLocalBit)) {
    if (ticks > kMaxTicks) return std::nullopt;
    // With the top bit clear the shift gives 0 or 1, Unspecified or Utc.
    return DateTime(ticks, DateTimeKind(bits >> 62));
  }
  // Both kinds with the top bit set are local; UTC ticks just below zero were wrapped.
  if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
  LocalTicks local;
  if (ticks < 0) {
    local.ticks = ticks + LocalOffsetAtUtc(0);
  } else if (ticks > kMaxTicks) {
    local.ticks = ticks + LocalOffsetAtUtc(kMaxTicks);
  } else {
    // The binary form has no bit for the repeated hour; the flag comes back from the UTC ticks
    // here.
    local = LocalFromUtc(ticks);
  }
  // A local time just before year 1 wraps into its first day, keeping the time of day.
  if (local.ticks < 0) local.ticks += kTicksPerDay;
  if (local.ticks < 0 || local.ticks > kMaxTicks) return std::nullopt;
  return DateTime(local.ticks, local.earlierOfRepeated);
}

}  // namespace platform
