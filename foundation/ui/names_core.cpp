/*
 * Holds fixed Persian messages for connection failures, refused card moves, reports, voice chat
 * and currency shortages. Every function returns a view of a literal, so callers may keep it
 * without copying. Some texts are whole sentences, others are openings that a value must follow,
 * and the currency texts carry sprite tags that become icons only where rich text is parsed.
 * UnexpectedError also serves as the fallback of several lookups by enumeration.
 */
#include "foundation/ui/names.h"

// Errors of the transport, start-up and hubs, and the texts of the match.

namespace brimble {

std::string_view Names::ConnectionError() {
  return "مشکل در اتصال\nاز وصل بودن اینترنت خود مطمئن شوید";
}
std::string_view Names::HttpError400() {
  return "خطا. درخواست نامعتبر";
}
std::string_view Names::HttpError500() {
  return "خطایی از سمت سرور رخ داده";
}
std::string_view Names::InvalidRefreshToken() {
  return " دسترسی به حساب کاربری شما ممکن نیست. لطفا مجدد وارد شوید";
}
// Ends in a colon and a space, ready for the error code: with 404 appended, the text closes with
// that number.
std::string_view Names::HttpUnknownError() {
  return "خطایی بوجود آمده. کد خطا: ";
}
std::string_view Names::ServerError() {
  return "سرور بازی موقتا قابل دسترسی نمیباشد";
}
std::string_view Names::UnexpectedError() {
  return "خطای غیر منتظره. لطفا بازی را مجدد بارگذاری کنید";
}
std::string_view Names::SignalConnectError() {
  return "مشکل در برقراری اتصال";
}
std::string_view Names::SignalDisconnectedError() {
  return "اتصال شما قطع شد";
}
// The closing line break puts an appended size on a line of its own.
std::string_view Names::DownloadSizeInfo() {
  return "بازی برای اجرا نیاز به دانلود فایلهای اساسی دارد. سایز دانلود:\n";
}
std::string_view Names::CantLoadAddressableAssets() {
  return "مشکل در بارگذاری تصاویر. لطفا به پشتیبانی اطلاع دهید";
}
std::string_view Names::MatchNotFound() {
  return "بازی یافت نشد";
}
std::string_view Names::NotYourTurn() {
  return "نوبتت نیست";
}
std::string_view Names::MustPlayDefuse() {
  return "باید خنثی کننده بندازی!";
}
std::string_view Names::CantPlayDefuse() {
  return "این کارت قابل بازی نیست";
}
// Covers a copy card with nothing to repeat, whereas the next two messages refuse a card that
// exists but may not be copied.
std::string_view Names::CantPlayEmptyCopy() {
  return "کارتی کپی نشده!";
}
std::string_view Names::CantCopyCopyCard() {
  return "نمیشه کارت کپی رو کپی کرد!";
}
std::string_view Names::CantCopyDefuse() {
  return "کارت خنثی کننده قابل کپی کردن نیست!";
}
std::string_view Names::CardHasNoValidTarget() {
  return "هدفی برای کارت وجود نداره";
}
// Promises two effects, taking a special card and ending the turn, so the wording must change if
// either rule does.
std::string_view Names::ConfirmCardPurchase() {
  return "یک کارت ویژه بگیر و نوبتت رو تموم کن";
}
std::string_view Names::NotEnoughEmojiToken() {
  return "موجودی ایموجی به اتمام رسیده!";
}
std::string_view Names::Inventory() {
  return "موجودی:";
}
std::string_view Names::Disrespect() {
  return "بی احترامی";
}
std::string_view Names::Cheating() {
  return "تقلب";
}
std::string_view Names::InappropriateUsername() {
  return "نام نامناسب";
}
std::string_view Names::SuccessfullyReported() {
  return "گزارش کاربر با موفقیت ثبت شد";
}
std::string_view Names::RequestSent() {
  return "درخواست با موفقیت فرستاده شد";
}
std::string_view Names::MicrophonePermissionDenied() {
  return "برای استفاده از چت صوتی، بازی نیاز به دسترسی میکروفون دارد";
}
std::string_view Names::VoiceServerUnavailable() {
  return "سرور صوت قطع میباشد";
}
std::string_view Names::Mute() {
  return "بستن پیام";
}
std::string_view Names::UnMute() {
  return "بازکردن پیام";
}
std::string_view Names::NotEnoughGems() {
  return "الماس<sprite name=Gem> کافی نداری";
}
std::string_view Names::NotEnoughCoins() {
  return "سکه<sprite name=Coin> کافی نداری";
}
// Giftable gems are a separate balance: the text explains that they differ from ordinary ones and
// come only from the shop. NotEnoughGems cannot stand in for it, as a player may hold plenty of
// ordinary gems and still be short here.
std::string_view Names::NotEnoughGiftGems() {
  return "<sprite name=Gem> الماس کافی برای هدیه دادن نداری. الماسهای قابل هدیه با الماسهای معمولی "
         "فرق دارند و فقط از فروشگاه قابل خرید هستند";
}
std::string_view Names::NotEnoughGiftCoins() {
  return "<sprite name=Coin> سکه کافی برای هدیه دادن نداری. سکههای قابل هدیه با سکههای معمولی فرق "
         "دارند و فقط از فروشگاه قابل خرید هستند";
}
std::string_view Names::MoreGem() {
  return "دریافت الماس<sprite name=Gem>";
}
std::string_view Names::MoreCoin() {
  return "دریافت سکه<sprite name=Coin>";
}
// Same tag that GetCurrencyName returns for Currency::Gem; renaming the sprite means changing
// both, along with the sentences that embed it.
std::string_view Names::GemIcon() {
  return "<sprite name=Gem>";
}
std::string_view Names::CoinIcon() {
  return "<sprite name=Coin>";
}

}  // namespace brimble
