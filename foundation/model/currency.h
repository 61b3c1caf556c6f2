#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace brimble {

// Three enumerations over the same four currencies, with different numbers. They are converted
// into one another only through the one table in currency.cpp, by name, never by number.

// A balance kind: balance changes, analytics sources and sinks, event costs and prizes.
enum class AssetType : int32_t { GiftCoin = -2, GiftGem = -1, Coin = 0, Gem = 1 };

// A shop item kind: shop items, counter fly-ins, the not-enough-currency popup.
enum class ShopType : int32_t {
  GiftGem = -2,
  GiftCoin = -1,
  Coin = 0,
  Gem = 1,
  StarterPack = 2,
  SpecialOffer = 3,
  PersonalOffer = 4,
};

// The currency of a price.
enum class Currency : int32_t { GiftGem = -2, GiftCoin = -1, Gem = 0, Coin = 1 };

// Each gives no value for a number outside the currencies (an unknown wire value, or a shop item
// kind such as StarterPack that is not a currency).
std::optional<ShopType> ToShopType(AssetType asset);
std::optional<Currency> ToCurrency(AssetType asset);
std::optional<AssetType> ToAssetType(ShopType shop);
std::optional<Currency> ToCurrency(ShopType shop);
std::optional<AssetType> ToAssetType(Currency currency);
std::optional<ShopType> ToShopType(Currency currency);

// "Coin", "Gem", "GiftCoin" or "GiftGem"; empty for a number outside the currencies.
std::string_view CurrencyName(AssetType asset);
std::string_view CurrencyName(ShopType shop);
std::string_view CurrencyName(Currency currency);

}  // namespace brimble
