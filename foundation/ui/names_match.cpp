/*
 * Supplies the Persian wording shown during a match, from turn and bomb prompts to the question
 * asked on leaving, as views of literals valid for the whole run.
 */
#include "foundation/ui/names.h"

// The match table's own labels: its panels, buttons and seat options.

namespace brimble {

std::string_view Names::PlaceBombTitle() {
  return "بمب رو کجای دسته بذاریم؟";
}
// Describes the gesture, dragging up and down, so the text has to change if the control does.
std::string_view Names::PlaceBombHint() {
  return "بمب رو بالا و پایین بکش";
}
// Also names its gesture: drag a card and drop it here.
std::string_view Names::FavorGiveHint() {
  return "یک کارت رو بکش و اینجا بنداز";
}
std::string_view Names::FavorGiveRequest() {
  return "یه کارت بهش بده!";
}
std::string_view Names::FavorAskingTitle() {
  return "درخواست لطف";
}
std::string_view Names::PlacingBombHint() {
  return "در حال جایگذاری بمب";
}
std::string_view Names::ObservePickHint() {
  return "یکی از کارت ها رو انتخاب کن";
}
std::string_view Names::YourTurnText() {
  return "نوبت توئه!";
}
std::string_view Names::MatchExit() {
  return "خروج";
}
std::string_view Names::LeaveMatchQuestion() {
  return "از بازی خارج میشی؟";
}
// Ends in a colon without a space, unlike MyFriendCode; a caller that joins the amount onto it has
// to add the gap.
std::string_view Names::LeavePenaltyCaption() {
  return "جامی که از دست میدی:";
}
std::string_view Names::StayInMatch() {
  return "ادامه بازی";
}
std::string_view Names::SpecialDrawButton() {
  return "کارت ویژه";
}
std::string_view Names::CantDefuseButton() {
  return "خنثی کننده ندارم";
}
std::string_view Names::DefuseHint() {
  return "کارت خنثی کننده رو بنداز!";
}
std::string_view Names::MuteVoiceOption() {
  return "قطع صدا";
}
std::string_view Names::AddFriendOption() {
  return "درخواست دوستی";
}

}  // namespace brimble
