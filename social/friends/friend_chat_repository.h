#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "social/friends/friends_repository.h"

namespace brimble {

class ErrorSink;

// The REST client of friendship and one-to-one chat. It keeps no state between calls: each
// operation starts one request on the app-wide task starter and returns; the reply comes back
// through `result` on the main thread, whatever its code. A failed transfer shows the error
// popup, whose try again makes the same call afterwards and whose close runs `onFail`.
class FriendChatRepository final : public IFriendsRepository, public IChatRepository {
 public:
  // Routes under the API version.
  static constexpr const char* kDeleteChat = "Chats/DeleteChat";
  static constexpr const char* kDeleteMessage = "Chats/DeleteMessage";
  static constexpr const char* kEditMessage = "Chats/EditMessage";
  static constexpr const char* kSendMessage = "Chats/SendMessage";
  static constexpr const char* kGetChatMessages = "Chats/GetChatMessages";
  static constexpr const char* kGetChats = "Chats/GetChats";
  static constexpr const char* kReportMessage = "Chats/ReportMessage";
  static constexpr const char* kAcceptFriendshipRequest = "Users/AcceptFriendshipRequest";
  static constexpr const char* kRejectFriendshipRequest = "Users/RejectFriendshipRequest";
  static constexpr const char* kGetFriends = "Users/GetFriends";
  static constexpr const char* kGetFriendRequests = "Users/GetFriendshipRequests";
  static constexpr const char* kRemoveFriend = "Users/RemoveFriend";
  static constexpr const char* kRequestFriendship = "Users/RequestFriendship";
  static constexpr const char* kSearch = "Users/Search";

  // `errors` is where failed transfers are shown; unset: the current scene's error popup.
  explicit FriendChatRepository(std::function<ErrorSink*()> errors = {});

  void AcceptFriendshipRequest(int64_t partnerUserId, FriendsResult<bool> result,
                               FriendsFail onFail) override;
  void RejectFriendshipRequest(int64_t userId, FriendsResult<bool> result,
                               FriendsFail onFail) override;
  void GetFriends(FriendsResult<GetFriendsResponseModel> result, FriendsFail onFail) override;
  void GetFriendRequests(FriendsResult<GetPendingFriendRequestsResponseModel> result,
                         FriendsFail onFail) override;
  void RemoveFriend(int64_t userId, FriendsResult<bool> result, FriendsFail onFail) override;
  void RequestFriendship(int64_t userId, FriendsResult<bool> result, FriendsFail onFail) override;
  void Search(int32_t minLevel, int32_t maxLevel, const std::string& name,
              FriendsResult<SearchUserResponseModel> result, FriendsFail onFail) override;

  void DeleteChat(int64_t userId, FriendsResult<bool> result, FriendsFail onFail) override;
  void DeleteMessage(int64_t messageId, FriendsResult<bool> result, FriendsFail onFail) override;
  void EditMessage(const std::string& editedMessage, int64_t messageId, FriendsResult<bool> result,
                   FriendsFail onFail) override;
  void SendMessage(const std::string& message, std::optional<int64_t> replayToMessageId,
                   int64_t userId, FriendsResult<bool> result, FriendsFail onFail) override;
  void GetChatMessages(int64_t userId, int32_t page,
                       FriendsResult<GetChatMessagesResponseModel> result,
                       FriendsFail onFail) override;
  void GetChats(int32_t page, FriendsResult<GetChatsResponseModel> result,
                FriendsFail onFail) override;
  void ReportMessage(int64_t messageId, FriendsResult<bool> result, FriendsFail onFail) override;

  // A query value as the search sends it: UTF-8 bytes, ASCII letters and digits kept, a space
  // as "+", every other byte as "%" and two upper-case hex digits.
  static std::string EscapeQueryValue(std::string_view text);

 private:
  std::function<ErrorSink*()> errors_;
};

}  // namespace brimble
