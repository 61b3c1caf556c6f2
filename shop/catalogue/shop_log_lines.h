#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace brimble {

// What the shop logs about catalogue rows it leaves out; checks read these lines.
inline std::string UnpricedRowLine(std::string_view kind, int32_t id) {
  return std::string("shop: the ")
      .append(kind)
      .append(" row ")
      .append(std::to_string(id))
      .append(" has no price; it is left out");
}
// The start of the line; the address and why it was skipped follow.
inline std::string OfferPictureSkippedLine(int32_t id) {
  return "shop: special offer " + std::to_string(id) + ": the picture address \"";
}

}  // namespace brimble
