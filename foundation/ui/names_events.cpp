/*
 * Provides the Persian labels of the event screens, nearly all as views of literals.
 * EventPlaceLabel is the exception: it builds its text from a number and returns a string the
 * caller owns.
 */
#include <string>

#include "foundation/ui/names.h"

// The event page, its panels and the event leaderboard.

// clang-format breaks these long Persian lines differently on every pass.
// clang-format off
namespace brimble {

std::string_view Names::EventTimeLeftLabel() {
  return "زمان باقیمانده";
}
std::string_view Names::EventEnded() {
  return "رویداد تمام شد";
}
std::string_view Names::NoEventRunning() {
  return "فعلا رویدادی در جریان نیست. منتظر رویداد بعدی باش!";
}
std::string_view Names::EventStart() {
  return "شروع بازی";
}
std::string_view Names::EventContinue() {
  return "ادامه";
}
std::string_view Names::EventDeck() {
  return "کارت‌ها";
}
std::string_view Names::EventHistory() {
  return "رویداد قبلی";
}
std::string_view Names::EventHelp() {
  return "راهنما";
}
// Explains that each event game gives points by place and that play can go on for a fee once the
// losses are full. The text is fixed, so a change to these rules needs an edit here.
std::string_view Names::EventHelpText() {
  return "در هر بازی رویداد با توجه به رتبه‌ات امتیاز می‌گیری. با "
         "پر "
         "شدن "
         "باخت‌ها "
         "می‌توانی "
         "با "
         "پرداخت هزینه ادامه بدهی.";
}
std::string_view Names::EventScoreLabel() {
  return "امتیاز";
}
std::string_view Names::EventLossesLabel() {
  return "باخت‌ها";
}
std::string_view Names::EventPrizesLabel() {
  return "جوایز";
}
std::string_view Names::EventLeaderboardTitle() {
  return "جدول امتیازات";
}
std::string_view Names::EventTopUsersButton() {
  return "نفرات برتر";
}
std::string_view Names::EventLastEventTitle() {
  return "نتایج رویداد قبلی";
}
std::string_view Names::EventResetQuestion() {
  return "باخت‌ها پاک شوند و دوباره بازی کنی؟";
}
std::string_view Names::EventResetPay() {
  return "پرداخت";
}
// The number is joined at run time, so place 3 gives the label word, a space and 3. There is no
// range check: 0 or a negative place is printed as passed.
std::string Names::EventPlaceLabel(int32_t place) {
  return "نفر " + std::to_string(place);
}

// clang-format on
}  // namespace brimble
