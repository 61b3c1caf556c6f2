// The avatar panel's routes: the owned and buyable avatars, and the change of avatar.
#include <algorithm>

#include "standin/world/shop_world.h"

namespace standin {
namespace {

using Json = nlohmann::ordered_json;

// Everybody starts with these.
constexpr int32_t kStartingAvatars[] = {1, 5};

// Gives 0 for a missing, null or non-integer member, so a row priced only at 800 coins goes out
// with RequiredGems 0.
int32_t Price(const Json& row, const char* member) {
  auto it = row.find(member);
  return it != row.end() && it->is_number_integer() ? it->get<int32_t>() : 0;
}

}  // namespace

Json ShopWorld::AvatarList(int64_t accountId) {
  std::lock_guard lock(mutex_);
  return AvatarListLocked(accountId);
}

// Runs with mutex_ held, which is not recursive, so locked code calls this and not AvatarList. The
// rotation comes first so that the sale list reads the current stock.
Json ShopWorld::AvatarListLocked(int64_t accountId) {
  RotateIfDue();
  const Account& a = AccountOf(accountId);
  std::vector<int32_t> owned(std::begin(kStartingAvatars), std::end(kStartingAvatars));
  // The avatar being worn counts as owned even if it was never bought. Wearing 9 after buying 3
  // and then 9 gives 1, 5, 9, 3: each id once.
  if (std::optional<WorldAccount> w = state_->Account(accountId);
      w && std::find(owned.begin(), owned.end(), w->avatar) == owned.end())
    owned.push_back(w->avatar);
  for (int32_t id : a.avatarIds)
    if (std::find(owned.begin(), owned.end(), id) == owned.end()) owned.push_back(id);
  Json shop = Json::array();
  for (const Json& row : stock_["Avatars"]) {
    const int32_t avatar = Price(row, "Avatar");
    if (std::find(owned.begin(), owned.end(), avatar) != owned.end()) continue;
    shop.push_back({{"Avatar", avatar},
                    {"Id", Price(row, "Id")},
                    {"RequiredGems", Price(row, "GemCost")},
                    {"RequiredCoins", Price(row, "CoinCost")}});
  }
  return {{"InventoryAvatars", owned}, {"ShopAvatars", std::move(shop)}};
}

Reply ShopWorld::SetAvatarLocked(int64_t accountId, const Request& request) {
  Json body = Json::parse(request.body, nullptr, false);
  auto member = body.is_object() ? body.find("Avatar") : body.end();
  if (!body.is_object() || member == body.end() || !member->is_number_integer())
    return Reply::Envelope(kShopRefused, "آواتار فرستاده نشده");
  const int32_t avatar = member->get<int32_t>();
  // Ownership is judged by the same list the panel shows. Its elements are Json values, hence the
  // Json(avatar) in the search.
  const Json owned = AvatarListLocked(accountId)["InventoryAvatars"];
  if (std::find(owned.begin(), owned.end(), Json(avatar)) == owned.end())
    return Reply::Envelope(kShopRefused, "این آواتار را نداری");
  state_->Update(accountId, [avatar](WorldAccount& w) { w.avatar = avatar; });
  return Reply::Envelope(0);
}

}  // namespace standin
