#pragma once
#include <cstdint>
#include <functional>
#include <optional>

namespace brimble {

// The account's group in the card-art test: A sees the classic art, every other value the new.
// It belongs with the account records once the player data store carries them.
enum class AbTestGroup : int32_t { A = 0, B = 1 };

// Reads the art group of the stored account data; no value while none is stored.
using ArtGroupReader = std::function<std::optional<AbTestGroup>()>;

}  // namespace brimble
