/*
 * Supplies the Persian section titles and item captions of the shop as views of literals valid for
 * the whole run.
 */
#include "foundation/ui/names.h"

// The shop page's section titles and labels.

namespace brimble {

std::string_view Names::ShopCoinsTitle() {
  return "سکه";
}
std::string_view Names::ShopGemsTitle() {
  return "الماس";
}
std::string_view Names::ShopAvatarsTitle() {
  return "آواتارها";
}
std::string_view Names::ShopEmotesTitle() {
  return "استیکرهای متحرک";
}
std::string_view Names::ShopEmojisTitle() {
  return "ایموجی";
}
std::string_view Names::ShopGiftsTitle() {
  return "سکه و الماس هدیه";
}
std::string_view Names::ShopStarterPacksTitle() {
  return "پک شروع";
}
// Reads "special offers" and ShopLimitedOffersTitle "limited offers", yet LimitedOffer() elsewhere
// reads "special offer"; check the text before reusing one.
std::string_view Names::ShopSpecialOffersTitle() {
  return "پیشنهادهای ویژه";
}
std::string_view Names::ShopLimitedOffersTitle() {
  return "پیشنهادهای محدود";
}
std::string_view Names::ShopDetails() {
  return "جزئیات";
}
std::string_view Names::ShopOfferEnded() {
  return "تمام شد";
}
// Ends in a colon without a space, ready for a time shown beside it.
std::string_view Names::ShopRotationLabel() {
  return "تغییر بعدی:";
}

}  // namespace brimble
