#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/fields.h"

namespace brimble {

// A rating of the game: the stars, and the player's feedback when they wrote some.
struct RatePostModel {
  std::optional<std::string> Description;
  int32_t Stars = 0;
};
BRIMBLE_JSON(RatePostModel, Description, Stars)

}  // namespace brimble
