#pragma once
#include <functional>

#include "engine/core/component.h"
#include "foundation/model/currency.h"

namespace brimble {

// What the error access point knows of the not-enough-currency popup: the popup derives from
// this, and ErrorDisplayer finds it among the loaded scenes, hidden or not.
class NotEnoughCurrencyPopup : public eng::Component {
 public:
  // Opens the popup for a short currency; `callback` runs when the player follows its button.
  virtual void ShowNotEnoughCurrency(ShopType shopType, std::function<void()> callback) = 0;
};

}  // namespace brimble
