/*
 * Builds the shop's catalogue as JSON rows from literal data and keeps no state. Small row
 * builders turn optional numbers and bundles of goods into wire objects; Stock gathers these under
 * their list names and dates them around the tick count it is given. The avatar and emote lists
 * stay empty there, and their rows come from two separate pools. Date and Ticks convert between
 * UTC ticks and the text used in the rows.
 */
#include "standin/world/shop_world_stock.h"

#include <optional>

#include "platform/json/date_time.h"
#include "platform/json/iso_date_time.h"

namespace standin::shop_stock {
namespace {

using Json = nlohmann::ordered_json;

// An unset value becomes JSON null, so the member is still sent and not left out.
Json Number(std::optional<int> value) {
  return value ? Json(*value) : Json();
}

// Coin and gem packs share their members.
Json Pack(int id, int amount, std::optional<int> bonus, std::optional<int> discount, int picture,
          bool gift = false) {
  // A braced list whose elements are all pairs led by a string becomes a JSON object, and
  // ordered_json keeps the members in the order written here.
  return {
      {"Amount", amount}, {"BonusAmount", Number(bonus)}, {"DiscountedPercent", Number(discount)},
      {"Id", id},         {"IsOneTimeOffer", false},      {"PictureId", picture},
      {"IsGift", gift}};
}

Json Coupon(int type, int amount) {
  return {{"Type", type}, {"Amount", amount}};
}

// A day may pay coins, gems or both; what it doesn't pay, the coupon included, goes out as null.
Json Day(int day, std::optional<int> coins, std::optional<int> gems, int picture,
         Json coupon = nullptr) {
  return {{"Coins", Number(coins)},
          {"Gems", Number(gems)},
          {"Day", day},
          {"PictureId", picture},
          {"GiftCoupon", std::move(coupon)}};
}

// The goods inside an offer. The callers fill the numbers by position, as in {5000, 300, 20} for
// coins, gems and emojis, so changing the order of these fields changes the offers. The lists
// start as empty arrays because a default Json would go out as null.
struct Bundle {
  std::optional<int> coins, gems, emojis;
  Json avatars = Json::array(), emotes = Json::array(), coupons = Json::array();
};

Json LimitedOffer(int id, const char* title, const Bundle& b, int64_t start, int64_t end,
                  std::optional<int> coinPrice, std::optional<int> gemPrice) {
  return {{"Id", id},
          {"Title", title},
          {"Coins", Number(b.coins)},
          {"Gems", Number(b.gems)},
          {"Emojis", Number(b.emojis)},
          {"AvatarIds", b.avatars},
          {"EmoteIds", b.emotes},
          {"IsPurchased", false},
          {"GiftCoupons", b.coupons},
          {"StartDate", Date(start)},
          {"EndDate", Date(end)},
          {"RequiredGems", Number(gemPrice)},
          {"RequiredCoins", Number(coinPrice)}};
}

// Unset emojis go out as 0 here and in SpecialOffer, but as null in LimitedOffer; unset coins and
// gems are null in all three.
Json StarterPack(int id, const char* title, const char* badge, const Bundle& b, int discount,
                 int picture, int64_t start, int64_t end) {
  return {{"AvatarIds", b.avatars},
          {"Badge", badge},
          {"Coins", Number(b.coins)},
          {"DiscountPercent", discount},
          {"EmoteIds", b.emotes},
          {"Emojis", b.emojis.value_or(0)},
          {"GiftCoupons", b.coupons},
          {"StartDate", Date(start)},
          {"EndDate", Date(end)},
          {"Gems", Number(b.gems)},
          {"Id", id},
          {"PictureId", picture},
          {"IsPurchased", false},
          {"Tickets", nullptr},
          {"Title", title}};
}

// The picture addresses are filled in per request, from the address the client used.
Json SpecialOffer(int id, const char* title, const char* badge, const Bundle& b,
                  std::optional<int> discount, int priority, int64_t start, int64_t end) {
  return {{"AvatarIds", b.avatars},
          {"Badge", badge},
          {"Coins", Number(b.coins)},
          {"DiscountPercent", Number(discount)},
          {"EmoteIds", b.emotes},
          {"GiftCoupons", b.coupons},
          {"StartDate", Date(start)},
          {"EndDate", Date(end)},
          {"Gems", Number(b.gems)},
          {"Id", id},
          {"PopupPictureUrl", ""},
          {"PictureUrl", ""},
          {"Tickets", 2},
          {"Title", title},
          {"Priority", priority},
          {"Emojis", b.emojis.value_or(0)}};
}

}  // namespace

std::string Date(int64_t utcTicks) {
  return platform::FormatIso8601(platform::DateTime(utcTicks, platform::DateTimeKind::Utc));
}

// Null, other non-strings and unreadable text give 0. The type is tested first because get_ref
// throws on a value that isn't a string. The result is brought to UTC, so it can be compared with
// other UTC ticks.
int64_t Ticks(const Json& date) {
  if (!date.is_string()) return 0;
  std::optional<platform::DateTime> parsed =
      platform::ParseIso8601(date.get_ref<const std::string&>());
  return parsed ? parsed->ToUniversalTime().Ticks() : 0;
}

// All dates are fixed offsets from `now`, worked out once per call. With `now` at 12:00, offer 702
// runs from 11:00 to 17:00 the same day.
Json Stock(int64_t now) {
  const int64_t hour = kTicksPerHour, day = kTicksPerDay;
  Json stock;
  // An empty {} is an unset bonus or discount. Pack 3 gives 3000 coins with a bonus of 500, a 15
  // percent discount and picture 104; a closing `true` marks a gift pack.
  stock["Coins"] = Json::array({Pack(1, 500, {}, {}, 102), Pack(2, 1200, 200, {}, 103),
                                Pack(3, 3000, 500, 15, 104), Pack(4, 10000, 2500, 25, 106),
                                Pack(5, 200, {}, {}, 102, true), Pack(6, 1000, {}, {}, 103, true)});
  stock["DailyRewards"] = Json::array(
      {Day(1, 100, {}, 102), Day(2, 200, {}, 102), Day(3, 300, {}, 403, Coupon(3, 2)),
       Day(4, {}, 5, 205), Day(5, 500, {}, 103), Day(6, 300, 10, 204), Day(7, {}, 20, 203)});
  stock["Gems"] = Json::array({Pack(11, 50, {}, {}, 205), Pack(12, 120, 20, {}, 204),
                               Pack(13, 300, 60, 10, 203), Pack(14, 1000, 250, 20, 201),
                               Pack(15, 30, {}, {}, 205, true)});

  Bundle newYear{5000, 300, 20};
  newYear.avatars = {9};
  // Json::array is spelled out because braces around a single Json value may copy that value
  // instead of wrapping it in a list, depending on the compiler.
  newYear.coupons = Json::array({Coupon(4, 5)});
  Bundle weekend{1500, {}, {}};
  stock["SpecialOffers"] = Json::array(
      {SpecialOffer(901, "پیشنهاد نوروزی", "ویژه", newYear, 50, 5, now - day, now + 4 * day),
       SpecialOffer(902, "آخر هفته", "", weekend, {}, 1, now - hour, now + day)});

  Bundle starter{2000, 150, 12};
  starter.avatars = {5};
  Bundle over{800, 40, {}};
  over.emotes = {88};
  // Pack 802 ended an hour before `now`, so the list holds an expired offer beside a running one.
  // Pack 801 contains avatar 5, which every player has from the start.
  stock["StarterPacks"] = Json::array(
      {StarterPack(801, "پک شروع", "فقط یک بار", starter, 60, 1, now - day, now + 3 * day),
       StarterPack(802, "پک قهرمان", "", over, 40, 2, now - 3 * day, now - hour)});
  stock["Tickets"] =
      Json::array({{{"Id", 31}, {"PictureId", 0}, {"RequiredGems", 10}, {"Tickets", 1}}});
  // Set to empty arrays so that both members exist as lists before the rotation puts rows in.
  stock["Avatars"] = Json::array();
  stock["Emotes"] = Json::array();
  // The coin ad's time is a minute in the past and the gem ad's is half an hour ahead, which gives
  // one ad of each state.
  stock["VideoAd"] = {
      {"Coin", {{"NextValidTime", Date(now - 60 * kTicksPerSecond)}, {"Reward", 50}}},
      {"Gem", {{"NextValidTime", Date(now + hour / 2)}, {"Reward", 2}}}};
  // DailyReward, SpecialOffer, StarterPack, Coin, Gem, Avatar, Emote, Emoji, Gift.
  stock["TypeOrders"] = Json::array({6, 4, 5, 1, 3, 0, 2, 7, 8});
  // The three rows cover the price cases: coins only, gems only, and both.
  stock["Emojis"] = Json::array({{{"Emojis", 10},
                                  {"Id", 21},
                                  {"PictureId", 501},
                                  {"RequiredGems", nullptr},
                                  {"RequiredCoins", 300}},
                                 {{"Emojis", 30},
                                  {"Id", 22},
                                  {"PictureId", 502},
                                  {"RequiredGems", 25},
                                  {"RequiredCoins", nullptr}},
                                 {{"Emojis", 100},
                                  {"Id", 23},
                                  {"PictureId", 503},
                                  {"RequiredGems", 60},
                                  {"RequiredCoins", 2500}}});

  Bundle coins{1500, {}, {}};
  Bundle big{2000, 150, 12};
  big.avatars = {7};
  big.emotes = {88};
  big.coupons = Json::array({Coupon(4, 3)});
  Bundle seven{1000, 100, {}};
  seven.avatars = {3, 4};
  seven.emotes = {89};
  seven.coupons = Json::array({Coupon(1, 2), Coupon(6, 1)});
  // The last two arguments are the coin price and then the gem price: 701 costs 20 gems, 702 costs
  // 5000 coins and 703 costs 90 gems. Their ends lie two days, 5 hours and 26 hours ahead.
  stock["LimitedTimeOffers"] =
      Json::array({LimitedOffer(701, "سکه ویژه", coins, now - day, now + 2 * day, {}, 20),
                   LimitedOffer(702, "بسته بزرگ", big, now - hour, now + 5 * hour, 5000, {}),
                   LimitedOffer(703, "جعبه شگفت‌انگیز", seven, now - hour,
                                now + 26 * hour, {}, 90)});
  return stock;
}

// The row's Id is not the avatar's id: avatar 7 is sold as row 307. The ten rows exceed the six
// shown at a time, which leaves the rotation something to change. Avatar 1 is here although
// everybody owns it, so AvatarListLocked drops its row from the sale list.
Json AvatarPool() {
  struct Row {
    int avatar;
    std::optional<int> coins, gems;
  };
  const Row rows[] = {{1, 800, {}},  {2, {}, 30},   {3, 1200, 40}, {4, 600, {}},  {6, {}, 55},
                      {7, 2000, {}}, {8, 1500, {}}, {9, {}, 80},   {10, 900, 25}, {11, {}, 45}};
  Json pool = Json::array();
  for (const Row& r : rows)
    pool.push_back({{"Id", 300 + r.avatar},
                    {"Avatar", r.avatar},
                    {"CoinCost", Number(r.coins)},
                    {"GemCost", Number(r.gems)},
                    {"IsPurchased", false}});
  return pool;
}

// Prices are named RequiredCoins and RequiredGems here, but CoinCost and GemCost in the avatar
// rows, so code that reads a price must be told which names to use. Emote 87 is sold as row 687.
Json EmotePool() {
  struct Row {
    int emote;
    std::optional<int> coins, gems;
  };
  const Row rows[] = {{87, 400, {}}, {88, {}, 15},  {89, 700, {}}, {90, {}, 25},
                      {91, 500, 20}, {92, 650, {}}, {93, {}, 35}};
  Json pool = Json::array();
  for (const Row& r : rows)
    pool.push_back({{"EmoteId", r.emote},
                    {"RequiredCoins", Number(r.coins)},
                    {"RequiredGems", Number(r.gems)},
                    {"IsPurchased", false},
                    {"Id", 600 + r.emote}});
  return pool;
}

}  // namespace standin::shop_stock
