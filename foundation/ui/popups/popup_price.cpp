/*
 * Turns a price into display text, with a zero cost shown as free whatever its currency.
 */
#include "foundation/ui/popups/popup_price.h"

#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"

namespace brimble {

std::string PriceText(const PriceModel& price) {
  if (price.Cost == 0) return std::string(Names::Free());
  std::string text = UiExtensions::ToPersianWithComma(price.Cost);
  // A currency without a name adds nothing, which leaves the bare number.
  if (auto icon = Names::GetCurrencyName(price.Currency)) text += *icon;
  return text;
}

}  // namespace brimble
