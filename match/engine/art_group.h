#pragma once
#include <functional>
#include <optional>

#include "foundation/player/game_data_models.h"

namespace brimble {

// The account's group in the card-art test (`AbTestGroup`): A sees the classic art, every
// other value the new.
// Reads the art group of the stored account data; no value while none is stored.
using ArtGroupReader = std::function<std::optional<AbTestGroup>()>;

}  // namespace brimble
