#include "foundation/ui/names.h"

// The news inbox, the rating prompt, the settings popup and the terms popup.

// clang-format breaks these long Persian lines differently on every pass.
// clang-format off
namespace brimble {

std::string_view Names::NewsTitle() {
  return "اخبار";
}
std::string_view Names::NewsLink() {
  return "مشاهده";
}
std::string_view Names::RateTitle() {
  return "از بازی راضی هستی؟";
}
std::string_view Names::RateSubmit() {
  return "ثبت امتیاز";
}
std::string_view Names::RateLowReasonTitle() {
  return "چه چیزی رو باید بهتر کنیم؟";
}
std::string_view Names::RateLowReasonHint() {
  return "نظرت رو بنویس";
}
std::string_view Names::RateSendReason() {
  return "ارسال نظر";
}
std::string_view Names::VoiceChatSetting() {
  return "چت صوتی";
}
std::string_view Names::DailyRewardReminder() {
  return "یادآوری جایزه روزانه";
}
std::string_view Names::TermsTitle() {
  return "قوانین بازی";
}
std::string_view Names::TermsText() {
  return "با ورود به بازی می‌پذیری که به بازیکنان دیگر احترام "
         "بگذاری، "
         "از "
         "نام "
         "و "
         "پیام "
         "توهین‌آمیز استفاده نکنی و از تقلب و برنامه‌های کمکی "
         "دوری "
         "کنی. "
         "حساب‌هایی "
         "که "
         "این "
         "قوانین را رعایت نکنند ممکن است محدود شوند.";
}
std::string_view Names::AcceptTerms() {
  return "قوانین را می‌پذیرم";
}

// clang-format on
}  // namespace brimble
