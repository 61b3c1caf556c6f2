#pragma once
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/net/api_result.h"
#include "foundation/net/result_codes.h"
#include "shop/events/event_leaderboard.h"
#include "shop/events/event_models.h"

namespace brimble {

class ErrorSink;

// The panel of an event's top users: it fetches the standings anew each time it opens, and its
// request ends when it closes.
class EventTopUsers : public eng::Component {
 public:
  std::string topUsersApi = "Events/GetTopUsers";
  eng::Handle<EventLeaderboard> eventLeaderboard;
  std::function<ErrorSink*()> errorHandler;  // unset: the scene's error popup

  void RequestLeaderboard();
  void GetLeaderboard(const ApiResultModel<EventReplyModel::LeaderboardModel>& envelope);
  void OnRequestFail(const std::string& text, HttpErrorCode code);

  void OnEnable() override;

 private:
  ErrorSink* Errors() const;
  void Hide();
};

}  // namespace brimble
