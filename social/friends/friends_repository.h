#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "foundation/net/api_result.h"
#include "social/friends/friend_models.h"

namespace brimble {

// Every reply the transport delivers reaches `result`, whatever its code: callers test Code.
template <class T>
using FriendsResult = std::function<void(const ApiResultModel<T>& reply)>;
// Runs when the player closes the error popup of a failed transfer; may be empty.
using FriendsFail = std::function<void()>;

// The friendship side of the friends REST client: the friend list, requests both ways, removal
// and the search by name. Team matchmaking holds the client through this view.
class IFriendsRepository {
 public:
  virtual ~IFriendsRepository() = default;

  virtual void AcceptFriendshipRequest(int64_t partnerUserId, FriendsResult<bool> result,
                                       FriendsFail onFail) = 0;
  virtual void RejectFriendshipRequest(int64_t userId, FriendsResult<bool> result,
                                       FriendsFail onFail) = 0;
  virtual void GetFriends(FriendsResult<GetFriendsResponseModel> result, FriendsFail onFail) = 0;
  virtual void GetFriendRequests(FriendsResult<GetPendingFriendRequestsResponseModel> result,
                                 FriendsFail onFail) = 0;
  virtual void RemoveFriend(int64_t userId, FriendsResult<bool> result, FriendsFail onFail) = 0;
  virtual void RequestFriendship(int64_t userId, FriendsResult<bool> result,
                                 FriendsFail onFail) = 0;
  virtual void Search(int32_t minLevel, int32_t maxLevel, const std::string& name,
                      FriendsResult<SearchUserResponseModel> result, FriendsFail onFail) = 0;
};

// The one-to-one chat side of the friends REST client.
class IChatRepository {
 public:
  virtual ~IChatRepository() = default;

  virtual void DeleteChat(int64_t userId, FriendsResult<bool> result, FriendsFail onFail) = 0;
  virtual void DeleteMessage(int64_t messageId, FriendsResult<bool> result, FriendsFail onFail) = 0;
  virtual void EditMessage(const std::string& editedMessage, int64_t messageId,
                           FriendsResult<bool> result, FriendsFail onFail) = 0;
  virtual void SendMessage(const std::string& message, std::optional<int64_t> replayToMessageId,
                           int64_t userId, FriendsResult<bool> result, FriendsFail onFail) = 0;
  // Page 1 is the newest.
  virtual void GetChatMessages(int64_t userId, int32_t page,
                               FriendsResult<GetChatMessagesResponseModel> result,
                               FriendsFail onFail) = 0;
  // The server sends every chat at once: `page` is kept for the retry, not sent.
  virtual void GetChats(int32_t page, FriendsResult<GetChatsResponseModel> result,
                        FriendsFail onFail) = 0;
  // Reports a partner's message to the server's moderators.
  virtual void ReportMessage(int64_t messageId, FriendsResult<bool> result, FriendsFail onFail) = 0;
};

}  // namespace brimble
