#pragma once
#include <functional>

#include "foundation/model/friend_records.h"
#include "foundation/net/api_result.h"

namespace brimble {

// Where the teammate picker gets the player's friends: the friends REST client, which the app
// hands in (it lives above this layer). Every reply reaches `result`, whatever its code; a failed
// transfer shows the error popup, whose close runs `onFail`.
class ITeamFriendsSource {
 public:
  virtual ~ITeamFriendsSource() = default;
  virtual void GetFriends(
      std::function<void(const ApiResultModel<GetFriendsResponseModel>&)> result,
      std::function<void()> onFail) = 0;
};

}  // namespace brimble
