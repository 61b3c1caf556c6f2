#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// What the shop world sells, written from the wire tables of the shop catalogue.
namespace standin::shop_stock {

inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerHour = 3600 * kTicksPerSecond;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

// A date as the servers write it: ISO 8601 in UTC.
std::string Date(int64_t utcTicks);
// Reads one back; 0 for anything else.
int64_t Ticks(const nlohmann::ordered_json& date);

// Every list of the catalogue but the rotating avatars and emotes, dated around `nowUtc`.
nlohmann::ordered_json Stock(int64_t nowUtc);
// What the daily rotation shows a window of.
nlohmann::ordered_json AvatarPool();
nlohmann::ordered_json EmotePool();
inline constexpr int kAvatarsShown = 6;
inline constexpr int kEmotesShown = 4;

}  // namespace standin::shop_stock
