/*
 * Converts between three currency enumerations and gives their names by looking each value up in
 * one table. The public functions only choose a column; the search and the handling of unknown
 * values sit in the shared templates.
 */
#include "foundation/model/currency.h"

#include <array>

namespace brimble {
namespace {

struct CurrencyRow {
  std::string_view name;
  AssetType asset;
  ShopType shop;
  Currency currency;
};

// One row per currency, with the same currency in every column. A new currency needs a row here
// and a larger array size, or all its lookups come back empty.
constexpr std::array<CurrencyRow, 4> kCurrencies{{
    {"Coin", AssetType::Coin, ShopType::Coin, Currency::Coin},
    {"Gem", AssetType::Gem, ShopType::Gem, Currency::Gem},
    {"GiftCoin", AssetType::GiftCoin, ShopType::GiftCoin, Currency::GiftCoin},
    {"GiftGem", AssetType::GiftGem, ShopType::GiftGem, Currency::GiftGem},
}};

const CurrencyRow* Find(AssetType v) {
  for (const auto& row : kCurrencies)
    if (row.asset == v) return &row;
  return nullptr;
}
const CurrencyRow* Find(ShopType v) {
  for (const auto& row : kCurrencies)
    if (row.shop == v) return &row;
  return nullptr;
}
const CurrencyRow* Find(Currency v) {
  for (const auto& row : kCurrencies)
    if (row.currency == v) return &row;
  return nullptr;
}

// The type of `from` picks the Find overload and the member pointer picks the column to read.
// AssetType::Gem is 1 and gives Currency::Gem, which is 0; a cast by number would have given Coin.
template <class From, class To>
std::optional<To> Convert(From from, To CurrencyRow::*field) {
  const CurrencyRow* row = Find(from);
  if (!row) return std::nullopt;
  return row->*field;
}

template <class From>
std::string_view NameOf(From from) {
  const CurrencyRow* row = Find(from);
  // The names are string literals, so the returned view stays valid for the whole run.
  return row ? row->name : std::string_view{};
}

}  // namespace

std::optional<ShopType> ToShopType(AssetType asset) {
  return Convert(asset, &CurrencyRow::shop);
}
std::optional<Currency> ToCurrency(AssetType asset) {
  return Convert(asset, &CurrencyRow::currency);
}
std::optional<AssetType> ToAssetType(ShopType shop) {
  return Convert(shop, &CurrencyRow::asset);
}
std::optional<Currency> ToCurrency(ShopType shop) {
  return Convert(shop, &CurrencyRow::currency);
}
std::optional<AssetType> ToAssetType(Currency currency) {
  return Convert(currency, &CurrencyRow::asset);
}
std::optional<ShopType> ToShopType(Currency currency) {
  return Convert(currency, &CurrencyRow::shop);
}

std::string_view CurrencyName(AssetType asset) {
  return NameOf(asset);
}
std::string_view CurrencyName(ShopType shop) {
  return NameOf(shop);
}
std::string_view CurrencyName(Currency currency) {
  return NameOf(currency);
}

}  // namespace brimble
