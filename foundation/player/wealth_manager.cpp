/*
 * Answers whether the player can pay a price, tells them when they cannot, and takes a spend off
 * locally. The checks all end in one comparison against the stored account data, and a failed one
 * opens a popup before it returns false. Deductions go through the game data store when one is
 * found, else into that same stored record. A check reserves nothing, so the caller has to make
 * the deduction itself once the spend is confirmed.
 */
#include "foundation/player/wealth_manager.h"

#include <optional>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/player/balances.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/player/game_data_models.h"
#include "foundation/player/player_log_lines.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/state/prefs_records.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/errors/not_enough_currency_popup.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"

namespace brimble {

GameDataManager* WealthManager::Store() {
  // The scene is searched only while the handle is empty, so a null result is not remembered and a
  // store that appears later is still found.
  if (!_gameDataManager) _gameDataManager = engine().FindObjectOfType<GameDataManager>();
  return _gameDataManager.get();
}

int32_t WealthManager::Balance(ShopType type) const {
  std::optional<GameDataResponseModel> data = Prefs().GetStoredGameData<GameDataResponseModel>();
  // Without stored data each balance counts as 0, so a cost of 1 fails while a cost of 0 still
  // passes.
  if (!data) return 0;
  const AccountModel& account = data->AccountDetails;
  switch (type) {
    case ShopType::Coin:
      return account.Coins;
    case ShopType::Gem:
      return account.Gems;
    case ShopType::GiftCoin:
      return account.GiftCoins;
    case ShopType::GiftGem:
      return account.GiftGems;
    default:
      return 0;
  }
}

void WealthManager::ShowShort(ShopType type) {
  ErrorDisplayer* access = ErrorDisplayer::InstanceOrNull();
  // The scene search runs only without an access point; an access point that has no popup leads
  // straight to the error text below.
  NotEnoughCurrencyPopup* popup = access ? access->NotEnoughCurrency()
                                         : engine().FindObjectOfType<NotEnoughCurrencyPopup>(true);
  if (popup) {
    popup->ShowNotEnoughCurrency(type, {});
    return;
  }
  std::string_view message;
  switch (type) {
    case ShopType::Coin:
      message = Names::NotEnoughCoins();
      break;
    case ShopType::Gem:
      message = Names::NotEnoughGems();
      break;
    case ShopType::GiftCoin:
      message = Names::NotEnoughGiftCoins();
      break;
    default:
      message = Names::NotEnoughGiftGems();
      break;
  }
  RaiseError(errorSink ? errorSink() : ErrorDisplayer::CurrentErrorSink(), message,
             ErrorType::Close);
}

bool WealthManager::Check(ShopType type, int32_t cost) {
  // An exact match is enough: 100 coins cover a cost of 100, and 99 do not.
  if (Balance(type) >= cost) return true;
  ShowShort(type);
  if (type == ShopType::Gem && engine().scenes().ActiveSceneIndex() == 1) {
    Prefs().SetReminderToBuyGem(true);
  }
  return false;
}

bool WealthManager::HasEnoughCoins(int32_t cost) {
  return Check(ShopType::Coin, cost);
}
bool WealthManager::HasEnoughGems(int32_t cost) {
  return Check(ShopType::Gem, cost);
}

bool WealthManager::HasEnoughAsset(const PriceModel& price) {
  std::optional<ShopType> type = ToShopType(price.Currency);
  if (!type) {
    eng::Log::Error(std::string(kNoBalanceForCurrency) +
                    std::to_string(static_cast<int32_t>(price.Currency)));
    return false;
  }
  return Check(*type, price.Cost);
}

void WealthManager::DecreaseCoins(int32_t amount) {
  Decrease(AssetType::Coin, amount);
}
void WealthManager::DecreaseGems(int32_t amount) {
  Decrease(AssetType::Gem, amount);
}

void WealthManager::Decrease(AssetType type, int32_t amount) {
  // A found store ends the method here, so one spend is never taken off by both paths.
  if (auto* store = Store()) {
    store->RemoveAssets(type, amount);
    return;
  }
  // The match has no player data store: the stored account data that the checks read takes
  // the spend at once, so a second paid action checks the balance that is left. The menu's
  // next account data replaces it with the server's.
  PlayerPrefsManager& prefs = Prefs();
  std::optional<GameDataResponseModel> data = prefs.GetStoredGameData<GameDataResponseModel>();
  if (!data) return;
  // Widening before the minus sign keeps the negation from overflowing for any int32_t amount; 30
  // becomes -30. The record is written back only if ChangeBalance returns true.
  if (ChangeBalance(data->AccountDetails, type, -static_cast<int64_t>(amount)))
    prefs.StoreGameData(*data);
}

int32_t WealthManager::GiftCoins() const {
  return Balance(ShopType::GiftCoin);
}
int32_t WealthManager::GiftGems() const {
  return Balance(ShopType::GiftGem);
}

std::string WealthManager::GetPriceText(const PriceModel& price) {
  // A zero cost shows the free text alone, without a currency. Otherwise the currency's name
  // follows the number directly, and a currency without a name leaves just the number.
  if (price.Cost == 0) return std::string(Names::Free());
  return UiExtensions::ToPersianWithComma(price.Cost) +
         std::string(Names::GetCurrencyName(price.Currency).value_or(""));
}

}  // namespace brimble
