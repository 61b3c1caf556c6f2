#pragma once
#include <string>

#include "foundation/model/currency.h"
#include "foundation/model/game_enums.h"

namespace brimble {

// Member names of the enumerations that analytics events carry ("Beginner", "weekly", "Soda").
// A number that names no member is written as the number, so an unknown value from the server
// still reaches the event.
std::string EnumName(TableType value);
std::string EnumName(LeagueTab value);
std::string EnumName(GiftType value);
std::string EnumName(PublishPlatform value);
std::string EnumName(AssetType value);

}  // namespace brimble
