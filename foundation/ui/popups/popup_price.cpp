#include "foundation/ui/popups/popup_price.h"

#include <cstdint>
#include <cstdlib>

#include "foundation/ui/names.h"

namespace brimble {
namespace {

// Thousands separated by commas in their usual order ("1,234,567"). The text engine keeps a
// number's digits left to right inside Persian, so the groups must not be reversed here.
std::string Grouped(int32_t value) {
  std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

}  // namespace

std::string PriceText(const PriceModel& price) {
  if (price.Cost == 0) return std::string(Names::Free());
  std::string text = Grouped(price.Cost);
  if (auto icon = Names::GetCurrencyName(price.Currency)) text += *icon;
  return text;
}

}  // namespace brimble
