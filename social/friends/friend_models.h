#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/model/friend_records.h"
#include "platform/json/date_time.h"
#include "platform/json/fields.h"

namespace brimble {

// The friends and chat replies. Dates are the server's; the client only shows how long ago
// they were.

struct ChatModel {
  int32_t Avatar = 0;
  std::string DisplayName;
  bool IsOnline = false;
  std::string LastMessage;
  platform::DateTime ModifiedDate;
  int32_t UnseenMessageCount = 0;
  int64_t UserId = 0;  // the chat partner
  std::optional<int32_t> CrownId;
  bool IsInGame = false;
};
BRIMBLE_JSON(ChatModel, Avatar, DisplayName, IsOnline, LastMessage, ModifiedDate,
             UnseenMessageCount, UserId, CrownId, IsInGame)

struct GetChatsResponseModel {
  std::vector<ChatModel> Chats;
};
BRIMBLE_JSON(GetChatsResponseModel, Chats)

struct ChatMessageModel {
  platform::DateTime CreatedDate;
  bool Edited = false;  // carried, not shown
  std::string Message;
  int64_t ReceiverUserId = 0;
  std::string ReplyToMessage;  // carried, not shown
  bool Seen = false;
  int64_t SenderUserId = 0;
  int64_t MessageId = 0;
};
BRIMBLE_JSON(ChatMessageModel, CreatedDate, Edited, Message, ReceiverUserId, ReplyToMessage, Seen,
             SenderUserId, MessageId)

// One page of a conversation, newest first.
struct GetChatMessagesResponseModel {
  std::vector<ChatMessageModel> Messages;
};
BRIMBLE_JSON(GetChatMessagesResponseModel, Messages)

// The players who asked the local player for friendship.
struct GetPendingFriendRequestsResponseModel {
  std::vector<FriendModel> Requests;
};
BRIMBLE_JSON(GetPendingFriendRequestsResponseModel, Requests)

struct SearchUserModel {
  int32_t Avatar = 0;
  std::optional<int32_t> CrownId;
  std::string DisplayName;
  int64_t Id = 0;
  int32_t Level = 0;
};
BRIMBLE_JSON(SearchUserModel, Avatar, CrownId, DisplayName, Id, Level)

struct SearchUserResponseModel {
  std::vector<SearchUserModel> Users;
};
BRIMBLE_JSON(SearchUserResponseModel, Users)

// Declared with the others; no request returns it yet.
struct FindByUniqueCodeResponseModel {
  int32_t Avatar = 0;
  std::string DisplayName;
  int64_t Id = 0;
  int32_t Level = 0;
};
BRIMBLE_JSON(FindByUniqueCodeResponseModel, Avatar, DisplayName, Id, Level)

}  // namespace brimble
