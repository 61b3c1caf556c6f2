#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "account/rankings/league_models.h"
#include "foundation/net/result_codes.h"
#include "foundation/ui/error_sink.h"

namespace brimble {

// The league tables by period. Page 1 is the current period, page 2 the previous one.
class ILeagueRepository {
 public:
  using ResultCallback = std::function<void(const LeagueResponseModel& reply)>;
  using FailCallback = std::function<void()>;

  virtual ~ILeagueRepository() = default;
  // In the order of LeagueTab: the page calls the one whose place is its tab's number.
  virtual void RequestDailyLeaderboard(int32_t page, ResultCallback result,
                                       FailCallback fail = {}) = 0;
  virtual void RequestWeeklyLeaderboard(int32_t page, ResultCallback result,
                                        FailCallback fail = {}) = 0;
  virtual void RequestMonthlyLeaderboard(int32_t page, ResultCallback result,
                                         FailCallback fail = {}) = 0;
  virtual void RequestSeasonalLeaderboard(int32_t page, ResultCallback result,
                                          FailCallback fail = {}) = 0;
  virtual void RequestOverallLeaderboard(int32_t page, ResultCallback result,
                                         FailCallback fail = {}) = 0;
};

// The tables over REST, on the shared task starter (a page hidden mid-call still gets its
// reply) with the default loading screen. A reply's code is not looked at: its model is handed
// on as it comes. A reply without one, and a transport failure, show the error popup: a
// connection error offers to try the same call again; any other failure offers to close it,
// which runs the failure callback.
class LeagueRepository final : public ILeagueRepository {
 public:
  static constexpr std::string_view kDailyRoute = "Leaderboards/GetDailyTopUsers?page={0}";
  static constexpr std::string_view kWeeklyRoute = "Leaderboards/GetWeeklyTopUsers?page={0}";
  static constexpr std::string_view kMonthlyRoute = "Leaderboards/GetMonthlyTopUsers?page={0}";
  static constexpr std::string_view kSeasonalRoute = "Leaderboards/GetSeasonalTopUsers?page={0}";
  static constexpr std::string_view kAllTimeRoute = "Leaderboards/GetAllTimeTopUsers?page={0}";
  using ErrorSinkAccess = std::function<ErrorSink*()>;

  // The scene's error popup; unset: the error access point's.
  ErrorSinkAccess errorSink;

  void RequestDailyLeaderboard(int32_t page, ResultCallback result, FailCallback fail) override;
  void RequestWeeklyLeaderboard(int32_t page, ResultCallback result, FailCallback fail) override;
  void RequestMonthlyLeaderboard(int32_t page, ResultCallback result, FailCallback fail) override;
  void RequestSeasonalLeaderboard(int32_t page, ResultCallback result, FailCallback fail) override;
  void RequestOverallLeaderboard(int32_t page, ResultCallback result, FailCallback fail) override;

  // Shows a failed call: `retry` repeats it after a connection error; closing the popup of any
  // other failure runs `fail`.
  static void OnFail(const ErrorSinkAccess& errors, const std::string& text, HttpErrorCode error,
                     std::function<void()> retry, FailCallback fail);

  // The route of `pattern` for `page`.
  static std::string PageRoute(std::string_view pattern, int32_t page);

 private:
  static void Request(ErrorSinkAccess errors, std::string_view pattern, int32_t page,
                      ResultCallback result, FailCallback fail);
};

}  // namespace brimble
