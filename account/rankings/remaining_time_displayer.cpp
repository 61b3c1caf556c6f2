/*
 * Writes the gap between server time and the end of a league period into four text fields once a
 * second. Enabling the component starts the countdown for its own `tab`. StartTimer stops the
 * running task before it starts another, so a change of tab does not leave two countdowns writing
 * to the same fields.
 */
#include "account/rankings/remaining_time_displayer.h"

#include <string>

#include "account/rankings/league_period.h"

namespace brimble {

void RemainingTimeDisplayer::OnEnable() {
  StartTimer(tab);
}

void RemainingTimeDisplayer::StartTimer(LeagueTab leagueTab) {
  if (leagueTab == LeagueTab::allTime) {
    DisableDisplayer();
  } else {
    EnableDisplayer();
  }
  StopTask(tick_);
  tick_ = StartTask(Tick(leagueTab));
}

void RemainingTimeDisplayer::EnableDisplayer() {
  if (eng::GameObject* d = displayer.get()) d->SetActive(true);
}

void RemainingTimeDisplayer::DisableDisplayer() {
  if (eng::GameObject* d = displayer.get()) d->SetActive(false);
}

void RemainingTimeDisplayer::UpdateRemainingTime(TimeSpan duration) {
  using std::chrono::duration_cast;
  const int64_t seconds = duration_cast<std::chrono::seconds>(duration).count();
  auto write = [](const eng::Handle<eng::ui::Text>& field, int64_t value) {
    if (eng::ui::Text* t = field.get()) t->SetText(std::to_string(value));
  };
  // The fields are remainders of one total: 93784 seconds give 4 seconds, 3 minutes, 2 hours and 1
  // day.
  write(remainingTimeSeconds, seconds % 60);
  write(remainingTimeMinutes, seconds / 60 % 60);
  write(remainingTimeHours, seconds / 3600 % 24);
  write(remainingTimeDays, seconds / 86400);
}

eng::Task RemainingTimeDisplayer::Tick(LeagueTab leagueTab) {
  for (;;) {
    const platform::DateTime now = ServerNow();
    UpdateRemainingTime(TimeSpan(LeaguePeriodEnd(leagueTab, now).Ticks() - now.Ticks()));
    co_await eng::Seconds{1};
  }
}

}  // namespace brimble
