/*
 * Supplies the Persian sentences for results, failures and questions about accounts, groups,
 * chats, ads and purchases. Each method returns a complete message as a view of a string literal,
 * with no placeholders to fill, so it can be shown as it stands. Numbers inside the messages are
 * fixed text and have to be kept equal to the rules they describe.
 */
#include "foundation/ui/names.h"

// Errors, notices and confirmations of the account, shop and social screens.

namespace brimble {

std::string_view Names::CantSearchRightNow() {
  return "شروع بازی موقتا ممکن نیست";
}
std::string_view Names::EmailCodeSent() {
  return "کد یک بار مصرف به ایمیل شما ارسال شد";
}
std::string_view Names::InvalidEmail() {
  return "ایمیل وارد شده معتبر نیست";
}
std::string_view Names::InvalidCode() {
  return "کد وارد شده معتبر نیست";
}
std::string_view Names::CopiedSuccessfully() {
  return "کپی شد!";
}
// States a minimum of 3 characters, so by this wording a name of 2 is refused and one of 3 passes.
// The number is text and follows no constant.
std::string_view Names::ShortNameError() {
  return "نام باید حداقل 3 کاراکتر باشد";
}
std::string_view Names::UnexpectedErrorTryAgainLater() {
  return "مشکلی پیش آمده. لطفا بعدا دوباره تلاش کنید";
}
// Tells the player that the losses were removed; it doesn't mention attempts.
std::string_view Names::AttemptResettedSuccessfully() {
  return "باختها با موفقیت حذف شد";
}
std::string_view Names::MustEnterGroupName() {
  return "باید نام گروه را وارد کنید!";
}
std::string_view Names::GroupCreated() {
  return "گروه ساخته شد";
}
std::string_view Names::YouWereKicked() {
  return "شما از گروه اخراج شدید";
}
std::string_view Names::GroupRequestAccepted() {
  return "درخواست ورود شما به گروه تایید شد";
}
std::string_view Names::MessageAlreadyDeleted() {
  return "پیام پاک شده است";
}
std::string_view Names::ReportConfirmationMessage() {
  return "مطمئنی می\u200cخوای این پیام رو گزارش کنی؟";
}
std::string_view Names::DailyRewardNotificationPrompt() {
  return "می\u200cخوای اگه یادت رفت جایزه روزانه رو دریافت کنی بهت یادآوری کنیم؟";
}
// The two line breaks leave a blank line between the refusal and the advice. The compiler joins
// both literals into one, so the space before the first closing quote is what keeps the words on
// either side apart.
std::string_view Names::NotificationPermissionRequestWasDenied() {
  return "درخواست اعلان رد شد.\n\n شما میتوانید از بخش تنظیمات موبایل خود اقدام به فعالسازی "
         "اعلانهای بازی کنید";
}
std::string_view Names::UserClosedAd() {
  return "تبلیغ توسط کاربر بسته شد";
}
std::string_view Names::ErrorLoadingAd() {
  return "خطایی در بارگیری تبلیغ به وجود آمد";
}
std::string_view Names::ErrorLoading() {
  return "مشکل در بارگزاری";
}
std::string_view Names::RemoveFriendConfirmation() {
  return "حذف کاربر از لیست دوستان؟";
}
std::string_view Names::FriendAdded() {
  return "به لیست دوستان اضافه شد";
}
std::string_view Names::ChatDeletedSuccessfully() {
  return "گفتگو با موفقیت حذف شد";
}
// Warns that deleted messages can't be recovered, so the wording holds only while deletion is
// final.
std::string_view Names::DeleteChatConfirmationMessage() {
  return "از حذف گفتگو مطمئنی؟ پیامهای حذف شده قابل بازیابی نیستند";
}
// Reads "no value has been selected", which suits a missing choice better than an empty text
// field.
std::string_view Names::NoValueIsGiven() {
  return "مقداری انتخاب نشده";
}
std::string_view Names::GiftSentSuccessfully() {
  return "هدیه با موفقیت ارسال شد";
}
std::string_view Names::ShopItemNotFound() {
  return "این محصول فعلا وجود نداره";
}
std::string_view Names::ConfirmLimitedOfferPurchase() {
  return "خرید پیشنهاد ویژه؟";
}
std::string_view Names::InvalidPhoneNumber() {
  return "شماره وارد شده نامعتبر است";
}
// The minimum of 6 is part of the sentence; changing the password rule means changing this text as
// well.
std::string_view Names::PasswordIsTooShort() {
  return "گذرواژه باید حداقل 6 رقم باشد";
}
std::string_view Names::PasswordsDontMatch() {
  return "گذرواژههای وارد شده با هم یکی نیستند";
}
std::string_view Names::PhoneNumberSubmittedSuccessfully() {
  return "شماره موبایل با موفقیت ثبت شد";
}
std::string_view Names::PasswordChangedSuccessfully() {
  return "رمز عبور با موفقیت تغییر کرد";
}

}  // namespace brimble
