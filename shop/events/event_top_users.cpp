/*
 * Loads an event's top users into a leaderboard whenever the panel becomes active. OnEnable
 * reports the visit and sends the request, and the reply is converted and given to the list. Every
 * failure ends in OnRequestFail, where the player can retry or close the panel.
 */
#include "shop/events/event_top_users.h"

#include "engine/core/bind_alive.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/names.h"

namespace brimble {

ErrorSink* EventTopUsers::Errors() const {
  return errorHandler ? errorHandler() : ErrorDisplayer::CurrentErrorSink();
}

void EventTopUsers::Hide() {
  gameObject().SetActive(false);
}

void EventTopUsers::OnEnable() {
  if (GameAnalyticsManager* analytics = GameAnalyticsManager::InstanceOrNull())
    analytics->EventLeaderboardChecked();
  RequestLeaderboard();
}

void EventTopUsers::RequestLeaderboard() {
  RequestHandler* rest = RequestHandler::InstanceOrNull();
  // A retry from the error popup can arrive after the panel was closed. The task would run on this
  // component, so nothing is requested while it is inactive.
  if (!rest || !isActiveAndEnabled()) {
    if (!rest) eng::Log::Error("No REST client for the event's top users");
    return;
  }
  StartTask(rest->GetHttpRequest<EventReplyModel::LeaderboardModel>(
      topUsersApi, {}, eng::BindAlive(this, &EventTopUsers::GetLeaderboard),
      eng::BindAlive(this, &EventTopUsers::OnRequestFail), {}));
}

void EventTopUsers::GetLeaderboard(
    const ApiResultModel<EventReplyModel::LeaderboardModel>& envelope) {
  if (envelope.Code != ResultCode::Ok) {
    // A bad result code takes the same path as a failed request, so it offers the same retry.
    OnRequestFail(std::string(Names::UnexpectedError()), HttpErrorCode::UnknownError);
    return;
  }
  if (EventLeaderboard* list = eventLeaderboard.get())
    list->GetLeaderBoardData(ConvertLeaderboard(envelope.Model));
}

void EventTopUsers::OnRequestFail(const std::string& text, HttpErrorCode code) {
  RaiseError(Errors(), text, code, eng::BindAlive(this, &EventTopUsers::RequestLeaderboard),
             eng::BindAlive(this, &EventTopUsers::Hide));
}

}  // namespace brimble
