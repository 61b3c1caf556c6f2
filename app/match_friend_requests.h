#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "match/engine/match_links.h"

namespace brimble {

// A seat's friend request in its least form: POST "Users/RequestFriendship" with the player's
// id through the REST client. Every reply goes to the seat by its code; a transport failure
// shows in the error popup with a try-again that sends the same request again. The friends
// repository takes its place when the friends screens come.
class MatchFriendRequests : public eng::Component, public SeatFriendsLink {
 public:
  static constexpr const char* kRoute = "Users/RequestFriendship";

  void RequestFriendship(int64_t userId, std::function<void(ResultCode)> result) override;
};

}  // namespace brimble
