#include "social/friends/friends_controller.h"

namespace brimble {

void FriendsController::Initialize(const GameDataResponseModel& gameData) {
  if (bottomBarBadge) {
    bottomBarBadge->SetActive(gameData.FriendshipRequestCount > 0 || gameData.UnseenChatCount > 0);
  }
}

}  // namespace brimble
