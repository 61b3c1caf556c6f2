#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "foundation/model/currency.h"
#include "foundation/model/records.h"
#include "foundation/startup/singleton.h"

namespace brimble {

class ErrorSink;
class GameDataManager;

// Balance checks before a spend, the local deduction after a confirmed one and the price text.
// Every check reads the account data in local state, which the player data store writes
// through on every change, so a check sees what the counters show. A short balance opens the
// not-enough-currency popup, or the error popup where the scene has none.
class WealthManager : public Singleton<WealthManager> {
 public:
  // The scene's error popup; unset: the error access point's (the log when there is none).
  std::function<ErrorSink*()> errorSink;

  bool HasEnoughCoins(int32_t cost);
  // A failure in the match scene also arms the gem-buy reminder for the menu.
  bool HasEnoughGems(int32_t cost);
  // Any of the four currencies; an unknown one is never enough (and logged).
  bool HasEnoughAsset(const PriceModel& price);
  // After a confirmed spend: through the player data store, or where none is loaded (the
  // match scene) straight in the stored account data, so that the next check sees it.
  void DecreaseCoins(int32_t amount);
  void DecreaseGems(int32_t amount);
  int32_t GiftCoins() const;
  int32_t GiftGems() const;
  static std::string GetPriceText(const PriceModel& price);

 private:
  GameDataManager* Store();
  void Decrease(AssetType type, int32_t amount);
  int32_t Balance(ShopType type) const;
  bool Check(ShopType type, int32_t cost);
  void ShowShort(ShopType type);

  eng::Handle<GameDataManager> _gameDataManager;
};

}  // namespace brimble
