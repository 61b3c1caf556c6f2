/*
 * Supplies short Persian labels shared by many screens: button captions, states, page titles and a
 * few fragments meant to stand next to a value. Every method returns a view of a string literal,
 * so nothing is allocated and the view stays valid for the whole run. Some texts carry punctuation
 * or markup that matters to whoever joins or draws them.
 */
#include "foundation/ui/names.h"

// Labels of buttons, options and titles.

namespace brimble {

std::string_view Names::LimitedOffer() {
  return "پیشنهاد ویژه";
}
// Reads "active", the same word as Active(), rather than a literal "selected".
std::string_view Names::Selected() {
  return "فعال";
}
std::string_view Names::Select() {
  return "انتخاب";
}
std::string_view Names::Free() {
  return "رایگان";
}
std::string_view Names::Kick() {
  return "اخراج";
}
std::string_view Names::Promote() {
  return "ارتقای مقام";
}
std::string_view Names::Demote() {
  return "کاهش مقام";
}
std::string_view Names::Profile() {
  return "پروفایل";
}
std::string_view Names::Confirm() {
  return "تایید";
}
std::string_view Names::EditingGroupTitle() {
  return "ویرایش گروه";
}
// Reads "group information", so unlike the editing title it doesn't name the action itself.
std::string_view Names::CreatingGroupTitle() {
  return "اطلاعات گروه";
}
std::string_view Names::Report() {
  return "گزارش";
}
// The ending is an inline tag, not wording. It has to reach a text renderer that understands
// sprite tags, and the name inside must match a sprite it knows; translate only the words before
// it.
std::string_view Names::WatchVideoText() {
  return "تماشای ویدیو<sprite name=Video>";
}
std::string_view Names::IsPurchased() {
  return "خریداری شد";
}
std::string_view Names::DailyReward() {
  return "جایزه روزانه";
}
// The bare unit without a number; the day's number has to come from the caller.
std::string_view Names::Day() {
  return "روز";
}
std::string_view Names::GiftCoupon() {
  return "کوپن هدیه";
}
std::string_view Names::Receive() {
  return "دریافت";
}
std::string_view Names::SendMessage() {
  return "ارسال پیام";
}
std::string_view Names::RemoveFriend() {
  return "حذف دوست";
}
std::string_view Names::DeleteChat() {
  return "حذف گفتگو";
}
std::string_view Names::SearchingForPlayers() {
  return "در حال جستجوی بازیکنان";
}
std::string_view Names::WaitingForTeammate() {
  return "در انتظار تایید دعوت";
}
std::string_view Names::SpecialSticker() {
  return "استیکر متحرک";
}
std::string_view Names::EmojiInventory() {
  return "موجودی ایموجی";
}
std::string_view Names::Resend() {
  return "ارسال مجدد";
}
// The closing colon and space let the reward follow at once: with 50 the line becomes "جایزه ثبت
// ایمیل: 50".
std::string_view Names::SubmittingEmailReward() {
  return "جایزه ثبت ایمیل: ";
}
std::string_view Names::SubmittingPhoneNumberReward() {
  return "جایزه ثبت موبایل: ";
}
std::string_view Names::Active() {
  return "فعال";
}
std::string_view Names::InActive() {
  return "غیرفعال";
}

// A fragment that needs a count in front of it, as in "12 نفر در حال جستجو"; alone it isn't a full
// sentence.
std::string_view Names::SearchingPlayersText() {
  return "نفر در حال جستجو";
}

std::string_view Names::ShopPageTitle() {
  return "فروشگاه";
}
std::string_view Names::FriendsPageTitle() {
  return "دوستان";
}
// Reads "game", not "tables".
std::string_view Names::TablesPageTitle() {
  return "بازی";
}
std::string_view Names::GroupsPageTitle() {
  return "گروه";
}
std::string_view Names::EventPageTitle() {
  return "رویداد";
}
std::string_view Names::RankedGame() {
  return "بازی رقابتی";
}

}  // namespace brimble
