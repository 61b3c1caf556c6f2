#pragma once
#include <string>

#include "foundation/model/records.h"

namespace brimble {

// The price as the purchase popups show it: "free" for 0, else the cost with its thousands
// separated by commas, followed by the currency's icon tag. The wealth manager's price text
// takes its place once it lands.
std::string PriceText(const PriceModel& price);

}  // namespace brimble
