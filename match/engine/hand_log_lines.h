#pragma once
#include <string_view>

namespace brimble {

// What the hands log when the server's cards and the views disagree; checks read these.
inline constexpr std::string_view kHandPoolEmpty = "too much cards";
inline constexpr std::string_view kCardNotInHand = "can not remove a card that is not in hand: ";
inline constexpr std::string_view kBurnMoreThanHeld =
    "in method: BurnCards the card count is larger than total cards";
inline constexpr std::string_view kCardCannotBeHidden = "Card Can Not Be Hidden";
inline constexpr std::string_view kNoSimilarCard = "playingCard is null. no similar card found";
inline constexpr std::string_view kWrongCardId = "Card id is wrong. This shouldn't happen";

}  // namespace brimble
