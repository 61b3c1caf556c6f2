/*
 * Supplies the Persian wording for a player's profile, gifts, avatars and name changes. Every
 * method returns a view of a string literal that stays valid for the whole run. Captions hold no
 * values, so the numbers and names beside them are separate texts.
 */
#include "foundation/ui/names.h"

// Labels of the profile, the send-gift popup, the avatar panel and the rename popup.

namespace brimble {

std::string_view Names::ProfileLevelLabel() {
  return "سطح";
}
std::string_view Names::ProfileWinsLabel() {
  return "بردها";
}
// Reads "league score", which sets it apart from the plain "score" captions of the groups and
// rankings.
std::string_view Names::ProfileScoreLabel() {
  return "امتیاز لیگ";
}
std::string_view Names::ProfileRankLabel() {
  return "رتبه";
}
std::string_view Names::ProfileBestLeagueLabel() {
  return "بهترین امتیاز لیگ";
}
std::string_view Names::ProfileBestEventLabel() {
  return "بهترین امتیاز رویداد";
}
std::string_view Names::ProfileIdLabel() {
  return "شناسه";
}
std::string_view Names::ProfileMedalsLabel() {
  return "مدال‌ها";
}
std::string_view Names::ProfileGroupLabel() {
  return "گروه";
}
std::string_view Names::CopyId() {
  return "کپی";
}
std::string_view Names::SendGift() {
  return "ارسال هدیه";
}
std::string_view Names::ChangeAvatar() {
  return "تغییر آواتار";
}
std::string_view Names::ChangeNameButton() {
  return "تغییر نام";
}
std::string_view Names::GiftCoinsHint() {
  return "سکه هدیه";
}
std::string_view Names::GiftGemsHint() {
  return "الماس هدیه";
}
// Says the amount must be a positive whole number, so the message fits inputs such as 0, -5 or
// 2.5.
std::string_view Names::GiftAmountInvalid() {
  return "مقدار هدیه باید یک عدد صحیح مثبت باشد";
}
std::string_view Names::AvatarsTitle() {
  return "آواتارها";
}
std::string_view Names::MyAvatarsTab() {
  return "آواتارهای من";
}
std::string_view Names::AvatarShopTab() {
  return "خرید آواتار";
}
std::string_view Names::BuyAvatarQuestion() {
  return "این آواتار را می‌خری؟";
}
std::string_view Names::Buy() {
  return "خرید";
}
std::string_view Names::Cancel() {
  return "انصراف";
}
std::string_view Names::NoAvatarsToShow() {
  return "آواتاری برای نمایش نیست";
}
// An invitation to pick a name, while ChangeNameTitle only says "change name"; the two aren't
// interchangeable.
std::string_view Names::ChooseNameTitle() {
  return "یک نام برای خودت انتخاب کن";
}
std::string_view Names::ChangeNameTitle() {
  return "تغییر نام";
}
// Same text as SearchPlayerHint, held separately, so a change to one hint doesn't reach the other.
std::string_view Names::NameHint() {
  return "نام بازیکن";
}
// Names three forbidden kinds: symbols, emoji and Arabic diacritics. If the accepted characters
// change, this list has to follow.
std::string_view Names::NameHasSymbols() {
  return "نام نباید نماد، شکلک یا اعراب داشته باشد";
}
// Has a colon but no space after it; add one when joining the price into the same string.
std::string_view Names::RenamePriceLabel() {
  return "هزینه:";
}
std::string_view Names::SubmitName() {
  return "ثبت";
}
std::string_view Names::Support() {
  return "پشتیبانی";
}
std::string_view Names::FirstGameHint() {
  return "حالا یک میز انتخاب کن و بازی کن!";
}

}  // namespace brimble
