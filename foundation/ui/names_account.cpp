/*
 * Returns fixed Persian texts for signing in, linking a phone number or Google account, and
 * changing a password. Every function hands out a view of a string literal, so nothing is
 * allocated, no state is shared, and the view stays valid for the whole run. Calls need no order;
 * a text changes only by editing its literal.
 */
#include "foundation/ui/names.h"

// The account popup, the phone-number and code popup and the browser sign-in.

namespace brimble {

std::string_view Names::AccountButton() {
  return "حساب";
}
std::string_view Names::AccountTitle() {
  return "حساب کاربری";
}
std::string_view Names::MobileNumberLabel() {
  return "شماره موبایل";
}
std::string_view Names::GoogleAccountLabel() {
  return "حساب گوگل";
}
std::string_view Names::SubmitPhoneNumber() {
  return "ثبت شماره";
}
std::string_view Names::ChangePassword() {
  return "تغییر رمز عبور";
}
std::string_view Names::SubmitGoogleAccount() {
  return "اتصال به گوگل";
}
std::string_view Names::ChangeAccount() {
  return "تغییر حساب";
}
std::string_view Names::EnterPhoneNumberTitle() {
  return "ثبت شماره موبایل";
}
std::string_view Names::EnterCodeTitle() {
  return "کد تایید";
}
std::string_view Names::NewPasswordTitle() {
  return "انتخاب رمز عبور";
}
std::string_view Names::LoginWithPhoneTitle() {
  return "ورود با شماره موبایل";
}
std::string_view Names::SelectLoginMethodTitle() {
  return "روش ورود";
}
std::string_view Names::PhoneNumberHint() {
  return "شماره موبایل";
}
std::string_view Names::SmsCodeHint() {
  return "کد پیامک";
}
std::string_view Names::PasswordHint() {
  return "رمز عبور";
}
std::string_view Names::RepeatPasswordHint() {
  return "تکرار رمز عبور";
}
// The wording asks for the current password, which sets this field apart from PasswordHint and
// NewPasswordHint.
std::string_view Names::OldPasswordHint() {
  return "رمز عبور فعلی";
}
std::string_view Names::NewPasswordHint() {
  return "رمز عبور جدید";
}
std::string_view Names::RepeatNewPasswordHint() {
  return "تکرار رمز عبور جدید";
}
std::string_view Names::SendCode() {
  return "ارسال کد";
}
std::string_view Names::SubmitCode() {
  return "تایید کد";
}
std::string_view Names::EditPhoneNumber() {
  return "ویرایش شماره";
}
std::string_view Names::SavePassword() {
  return "ثبت رمز عبور";
}
std::string_view Names::SignIn() {
  return "ورود";
}
std::string_view Names::ForgotPassword() {
  return "فراموشی رمز عبور";
}
// Same words as LoginWithPhoneTitle but a separate literal, so editing one leaves the other as it
// was.
std::string_view Names::LoginWithPhoneNumber() {
  return "ورود با شماره موبایل";
}
std::string_view Names::LoginWithGoogle() {
  return "ورود با گوگل";
}
// The two literals join into one text; the space ending the first keeps the words apart. It closes
// by asking whether to enter that other account, the action SignInToThatAccount puts into words.
std::string_view Names::PhoneNumberOfAnotherAccount() {
  return "این شماره به حساب دیگری وصل است. وارد آن حساب "
         "می‌شوی؟";
}
std::string_view Names::GoogleAccountOfAnotherAccount() {
  return "این حساب گوگل به حساب دیگری وصل است. وارد آن حساب "
         "می‌شوی؟";
}
std::string_view Names::SignInToThatAccount() {
  return "ورود به آن حساب";
}
// Says the link was refused, while LinkNotOpened reports that the browser did not open.
std::string_view Names::LinkNotSafe() {
  return "این پیوند امن نیست و باز نشد";
}
std::string_view Names::LinkNotOpened() {
  return "مرورگر باز نشد";
}

}  // namespace brimble
