/*
 * Supplies the Persian wording for leagues, leaderboards and countdown units. Apart from the tab
 * names, which are chosen by enum value, each text is fixed.
 */
#include "foundation/ui/names.h"

// The leagues page, the leaderboard panel and the menu's shortcuts to them.

namespace brimble {

std::string_view Names::LeagueTitle() {
  return "لیگ";
}
// Has no default case, so a compiler with switch warnings on can point out a newly added tab that
// lacks a name here.
std::string_view Names::LeagueTabName(LeagueTab tab) {
  switch (tab) {
    case LeagueTab::daily:
      return "روزانه";
    case LeagueTab::weekly:
      return "هفتگی";
    case LeagueTab::monthly:
      return "ماهانه";
    case LeagueTab::seasonal:
      return "فصلی";
    case LeagueTab::allTime:
      return "کل";
  }
  // Reached only by a value that matches no case. Returning an empty view gives the caller a blank
  // caption and keeps control from running off the end, which would be undefined.
  return {};
}
std::string_view Names::LeaguePrizesTitle() {
  return "جوایز نفرات برتر";
}
std::string_view Names::LeagueEndsIn() {
  return "پایان:";
}
std::string_view Names::LeaderboardTitle() {
  return "رتبه‌بندی";
}
std::string_view Names::TopUsersTab() {
  return "برترین‌ها";
}
std::string_view Names::NearbyUsersTab() {
  return "نزدیک من";
}
std::string_view Names::RankScoreCaption() {
  return "امتیاز";
}
std::string_view Names::RankLevelCaption() {
  return "سطح";
}
std::string_view Names::Hour() {
  return "ساعت";
}
std::string_view Names::Minute() {
  return "دقیقه";
}
std::string_view Names::Second() {
  return "ثانیه";
}

}  // namespace brimble
