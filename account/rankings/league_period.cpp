/*
 * Gives the current time from the app's clock and, for a moment passed in, the Persian calendar
 * boundary that closes the league period around it.
 */
#include "account/rankings/league_period.h"

#include "foundation/startup/app_services.h"
#include "foundation/state/local_time.h"
#include "foundation/state/persian_date.h"

namespace brimble {

platform::DateTime ServerNow() {
  if (LocalTime* time = AppServices::Current().localTime) return time->GetServerTime();
  return LocalTime::SystemLocalNow();
}

platform::DateTime LeaguePeriodEnd(LeagueTab tab, const platform::DateTime& now) {
  // The all-time case breaks out to the shared return below, so its end minus `now` is zero.
  switch (tab) {
    case LeagueTab::daily:
      return PersianDate::NextPersianDay(now);
    case LeagueTab::weekly:
      return PersianDate::NextPersianWeek(now);
    case LeagueTab::monthly:
      return PersianDate::NextPersianMonth(now);
    case LeagueTab::seasonal:
      return PersianDate::NextPersianSeason(now);
    case LeagueTab::allTime:
      break;
  }
  return now;
}

}  // namespace brimble
