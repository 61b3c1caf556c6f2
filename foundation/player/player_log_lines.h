#pragma once
#include <string_view>

namespace brimble {

// What the player's managers log when a call cannot be carried out.
inline constexpr std::string_view kNoBalanceForCurrency = "No balance for currency ";  // and its id
inline constexpr std::string_view kStartPosIsNull = "Start pos is null";
inline constexpr std::string_view kNoObjectToSpawn = "object is not assigned";
inline constexpr std::string_view kNoSpawnLocation = "couldn't find a suitable location to spawn";

}  // namespace brimble
