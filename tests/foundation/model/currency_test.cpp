/*
 * Checks the conversions between three enumerations that number the same currencies differently. A
 * table row holds one currency's name and its three numbers, and the parameterised test runs each
 * row through the conversions in both directions. A separate test covers values that have no
 * counterpart.
 */
#include "foundation/model/currency.h"

#include <gtest/gtest.h>

namespace brimble {
namespace {

// One row per currency, with its number in each enumeration as the wire carries it.
struct CurrencyCase {
  std::string_view name;
  int asset;
  int shop;
  int currency;
};

class CurrencyMapping : public testing::TestWithParam<CurrencyCase> {};

TEST_P(CurrencyMapping, ConvertsByNameInEveryDirection) {
  const CurrencyCase& c = GetParam();
  // Made from the raw numbers, so the test pins the numbers themselves and not just the enumerator
  // names.
  AssetType asset{c.asset};
  ShopType shop{c.shop};
  Currency currency{c.currency};

  EXPECT_EQ(ToShopType(asset), shop);
  EXPECT_EQ(ToCurrency(asset), currency);
  EXPECT_EQ(ToAssetType(shop), asset);
  EXPECT_EQ(ToCurrency(shop), currency);
  EXPECT_EQ(ToAssetType(currency), asset);
  EXPECT_EQ(ToShopType(currency), shop);
  EXPECT_EQ(CurrencyName(asset), c.name);
  EXPECT_EQ(CurrencyName(shop), c.name);
  EXPECT_EQ(CurrencyName(currency), c.name);
}

// The numbers cannot be copied across: 0 is Coin as an asset but Gem as a currency. The last
// argument names each case after its currency.
INSTANTIATE_TEST_SUITE_P(FourCurrencies, CurrencyMapping,
                         testing::Values(CurrencyCase{"Coin", 0, 0, 1},
                                         CurrencyCase{"Gem", 1, 1, 0},
                                         // gift coin is -2 as a balance but -1 elsewhere
                                         CurrencyCase{"GiftCoin", -2, -1, -1},
                                         CurrencyCase{"GiftGem", -1, -2, -2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CurrencyMapping, ShopKindsThatAreNoCurrencyAndUnknownNumbersGiveNoValue) {
  for (ShopType s : {ShopType::StarterPack, ShopType::SpecialOffer, ShopType::PersonalOffer}) {
    EXPECT_EQ(ToAssetType(s), std::nullopt);
    EXPECT_EQ(ToCurrency(s), std::nullopt);
    EXPECT_EQ(CurrencyName(s), "");
  }
  // The known numbers run from -2 to 1, so 2 and -3 are the nearest unknown ones on either side.
  EXPECT_EQ(ToShopType(AssetType{2}), std::nullopt);
  EXPECT_EQ(ToCurrency(AssetType{-3}), std::nullopt);
  EXPECT_EQ(ToAssetType(Currency{2}), std::nullopt);
  EXPECT_EQ(ToShopType(Currency{-3}), std::nullopt);
}

}  // namespace
}  // namespace brimble
