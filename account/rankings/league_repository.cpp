/*
 * Fetches one page of a league table over REST and turns failures into an error popup. The five
 * period calls differ only in their route and meet in Request, which binds the callbacks to a task
 * on the shared starter. A model goes straight to the caller's result callback; a missing model or
 * a transport failure goes to OnFail, whose retry enters Request again with the same arguments.
 * The callbacks hold a copy of the error sink access and no pointer to the repository, so a call
 * can outlive it.
 */
#include "account/rankings/league_repository.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/player/result_code_name.h"
#include "foundation/startup/singleton.h"
#include "foundation/ui/errors/error_displayer.h"

namespace brimble {

std::string LeagueRepository::PageRoute(std::string_view pattern, int32_t page) {
  std::string route(pattern);
  const size_t at = route.find("{0}");
  // The 3 is the length of "{0}": the daily pattern with page 2 ends in "?page=2". Just the first
  // placeholder is replaced, and a pattern without one comes back unchanged.
  if (at != std::string::npos) route.replace(at, 3, std::to_string(page));
  return route;
}

void LeagueRepository::RequestDailyLeaderboard(int32_t page, ResultCallback result,
                                               FailCallback fail) {
  Request(errorSink, kDailyRoute, page, std::move(result), std::move(fail));
}
void LeagueRepository::RequestWeeklyLeaderboard(int32_t page, ResultCallback result,
                                                FailCallback fail) {
  Request(errorSink, kWeeklyRoute, page, std::move(result), std::move(fail));
}
void LeagueRepository::RequestMonthlyLeaderboard(int32_t page, ResultCallback result,
                                                 FailCallback fail) {
  Request(errorSink, kMonthlyRoute, page, std::move(result), std::move(fail));
}
void LeagueRepository::RequestSeasonalLeaderboard(int32_t page, ResultCallback result,
                                                  FailCallback fail) {
  Request(errorSink, kSeasonalRoute, page, std::move(result), std::move(fail));
}
void LeagueRepository::RequestOverallLeaderboard(int32_t page, ResultCallback result,
                                                 FailCallback fail) {
  Request(errorSink, kAllTimeRoute, page, std::move(result), std::move(fail));
}

void LeagueRepository::Request(ErrorSinkAccess errors, std::string_view pattern, int32_t page,
                               ResultCallback result, FailCallback fail) {
  RequestHandler* requests = RequestHandler::InstanceOrNull();
  ExternalCoroutineStarter* starter = ExternalCoroutineStarter::InstanceOrNull();
  // Without either service neither callback runs: the caller is told nothing and the log entry is
  // the sole trace.
  if (!requests || !starter) {
    eng::Log::Error("No REST client for the league tables");
    return;
  }
  // The callbacks are copied here because they are needed again below. `pattern` is a view, so its
  // text must live as long as a retry can happen; the route constants are literals and do.
  std::function<void()> retry = [errors, pattern, page, result, fail] {
    Request(errors, pattern, page, result, fail);
  };
  // The code comes first, then the model: kept for the text of a reply without one.
  auto code = std::make_shared<std::pair<ResultCode, std::string>>(ResultCode::Ok, "");
  RequestHandler::ModelCallback<std::optional<LeagueResponseModel>> reply =
      [errors, code, result, fail, retry](const std::optional<LeagueResponseModel>& model) {
        if (!model) {
          OnFail(errors, MissingModelText(code->first, code->second), HttpErrorCode::UnknownError,
                 retry, fail);
          return;
        }
        if (result) result(*model);
      };
  RequestHandler::ResultCodeCallback resultCode = [code](ResultCode c, const std::string& m) {
    *code = {c, m};
  };
  RequestHandler::FailCallback failed = [errors, retry, fail](const std::string& text,
                                                              HttpErrorCode e) {
    OnFail(errors, text, e, retry, fail);
  };
  starter->StartTask(requests->GetHttpRequest<std::optional<LeagueResponseModel>>(
      PageRoute(pattern, page), {}, std::move(reply), std::move(failed), {},
      std::move(resultCode)));
}

void LeagueRepository::OnFail(const ErrorSinkAccess& errors, const std::string& text,
                              HttpErrorCode error, std::function<void()> retry, FailCallback fail) {
  ErrorSink* sink = errors ? errors() : ErrorDisplayer::CurrentErrorSink();
  // A connection error passes on no close action, so `fail` does not run; the caller hears of an
  // outcome through a retry.
  if (error == HttpErrorCode::ConnectionError) {
    RaiseError(sink, text, error, std::move(retry), {});
    return;
  }
  RaiseError(sink, text, error, {}, [fail = std::move(fail)] {
    if (fail) fail();
  });
}

}  // namespace brimble
