/*
 * Builds the gift request body, a map whose comparator fixes the order of its keys.
 */
#include "shop/catalogue/shop_models.h"

namespace brimble {

int GiftKeyOrder::Rank(std::string_view key) {
  if (key == "UserId") return 0;
  if (key == "Coins") return 1;
  if (key == "Gems") return 2;
  return 3;
}

// Keys of equal rank fall back to their names; otherwise two unknown keys would count as one map
// entry.
bool GiftKeyOrder::operator()(const std::string& a, const std::string& b) const {
  const int ra = Rank(a), rb = Rank(b);
  return ra != rb ? ra < rb : a < b;
}

GiftPostModel MakeGiftBody(std::optional<int32_t> coins, std::optional<int32_t> gems,
                           int64_t userId) {
  GiftPostModel body;
  body["UserId"] = userId;
  if (coins) body["Coins"] = *coins;
  if (gems) body["Gems"] = *gems;
  return body;
}

}  // namespace brimble
