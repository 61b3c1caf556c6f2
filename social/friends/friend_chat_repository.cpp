#include "social/friends/friend_chat_repository.h"

#include <utility>

#include "engine/core/task.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/retried_call.h"

namespace brimble {
namespace {

using Errors = std::function<ErrorSink*()>;

// The bodies, members in the order the server documents them.
struct UserIdBody {
  int64_t UserId = 0;
};
BRIMBLE_JSON(UserIdBody, UserId)

struct MessageIdBody {
  int64_t MessageId = 0;
};
BRIMBLE_JSON(MessageIdBody, MessageId)

struct EditMessageBody {
  std::string EditedMessage;
  int64_t MessageId = 0;
};
BRIMBLE_JSON(EditMessageBody, EditedMessage, MessageId)

struct SendMessageBody {
  std::string Message;
  int64_t UserId = 0;
};
BRIMBLE_JSON(SendMessageBody, Message, UserId)

// A message that replies to another: the reply's id goes out only when there is one.
struct SendReplyBody {
  std::string Message;
  int64_t UserId = 0;
  int64_t ReplyToMessageId = 0;
};
BRIMBLE_JSON(SendReplyBody, Message, UserId, ReplyToMessageId)

void Run(Errors errors, MakeCall make, FriendsFail onFail) {
  StartRetriedCall(std::move(errors), std::move(make), std::move(onFail));
}

template <class T, class Body>
void Post(const Errors& errors, std::string route, Body body, FriendsResult<T> result,
          FriendsFail onFail) {
  MakeCall make = [route = std::move(route), body = std::move(body), result = std::move(result)](
                      RequestHandler& handler, RequestHandler::FailCallback failed) {
    return handler.PostHttpRequest<Body, T>(route, body, result, std::move(failed), {}, {});
  };
  Run(errors, std::move(make), std::move(onFail));
}

template <class T>
void Get(const Errors& errors, std::string route, FriendsResult<T> result, FriendsFail onFail) {
  MakeCall make = [route = std::move(route), result = std::move(result)](
                      RequestHandler& handler, RequestHandler::FailCallback failed) {
    return handler.GetHttpRequest<T>(route, {}, result, std::move(failed), {});
  };
  Run(errors, std::move(make), std::move(onFail));
}

}  // namespace

FriendChatRepository::FriendChatRepository(std::function<ErrorSink*()> errors)
    : errors_(std::move(errors)) {}

std::string FriendChatRepository::EscapeQueryValue(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

void FriendChatRepository::AcceptFriendshipRequest(int64_t partnerUserId,
                                                   FriendsResult<bool> result, FriendsFail onFail) {
  Post(errors_, kAcceptFriendshipRequest, UserIdBody{partnerUserId}, std::move(result),
       std::move(onFail));
}

void FriendChatRepository::RejectFriendshipRequest(int64_t userId, FriendsResult<bool> result,
                                                   FriendsFail onFail) {
  Post(errors_, kRejectFriendshipRequest, UserIdBody{userId}, std::move(result), std::move(onFail));
}

void FriendChatRepository::GetFriends(FriendsResult<GetFriendsResponseModel> result,
                                      FriendsFail onFail) {
  Get(errors_, kGetFriends, std::move(result), std::move(onFail));
}

void FriendChatRepository::GetFriendRequests(
    FriendsResult<GetPendingFriendRequestsResponseModel> result, FriendsFail onFail) {
  Get(errors_, kGetFriendRequests, std::move(result), std::move(onFail));
}

void FriendChatRepository::RemoveFriend(int64_t userId, FriendsResult<bool> result,
                                        FriendsFail onFail) {
  Post(errors_, kRemoveFriend, UserIdBody{userId}, std::move(result), std::move(onFail));
}

void FriendChatRepository::RequestFriendship(int64_t userId, FriendsResult<bool> result,
                                             FriendsFail onFail) {
  Post(errors_, kRequestFriendship, UserIdBody{userId}, std::move(result), std::move(onFail));
}

void FriendChatRepository::Search(int32_t minLevel, int32_t maxLevel, const std::string& name,
                                  FriendsResult<SearchUserResponseModel> result,
                                  FriendsFail onFail) {
  // The maximum comes first, as the server's route declares it.
  std::string route = std::string(kSearch) + "?MaxLevel=" + std::to_string(maxLevel) +
                      "&MinLevel=" + std::to_string(minLevel) + "&Name=" + EscapeQueryValue(name);
  Get(errors_, std::move(route), std::move(result), std::move(onFail));
}

void FriendChatRepository::DeleteChat(int64_t userId, FriendsResult<bool> result,
                                      FriendsFail onFail) {
  Post(errors_, kDeleteChat, UserIdBody{userId}, std::move(result), std::move(onFail));
}

void FriendChatRepository::DeleteMessage(int64_t messageId, FriendsResult<bool> result,
                                         FriendsFail onFail) {
  Post(errors_, kDeleteMessage, MessageIdBody{messageId}, std::move(result), std::move(onFail));
}

void FriendChatRepository::EditMessage(const std::string& editedMessage, int64_t messageId,
                                       FriendsResult<bool> result, FriendsFail onFail) {
  Post(errors_, kEditMessage, EditMessageBody{editedMessage, messageId}, std::move(result),
       std::move(onFail));
}

void FriendChatRepository::SendMessage(const std::string& message,
                                       std::optional<int64_t> replayToMessageId, int64_t userId,
                                       FriendsResult<bool> result, FriendsFail onFail) {
  if (replayToMessageId) {
    Post(errors_, kSendMessage, SendReplyBody{message, userId, *replayToMessageId},
         std::move(result), std::move(onFail));
  } else {
    Post(errors_, kSendMessage, SendMessageBody{message, userId}, std::move(result),
         std::move(onFail));
  }
}

void FriendChatRepository::GetChatMessages(int64_t userId, int32_t page,
                                           FriendsResult<GetChatMessagesResponseModel> result,
                                           FriendsFail onFail) {
  std::string route = std::string(kGetChatMessages) + "?userId=" + std::to_string(userId) +
                      "&page=" + std::to_string(page);
  Get(errors_, std::move(route), std::move(result), std::move(onFail));
}

void FriendChatRepository::GetChats(int32_t /*page*/, FriendsResult<GetChatsResponseModel> result,
                                    FriendsFail onFail) {
  Get(errors_, kGetChats, std::move(result), std::move(onFail));
}

void FriendChatRepository::ReportMessage(int64_t messageId, FriendsResult<bool> result,
                                         FriendsFail onFail) {
  Post(errors_, kReportMessage, MessageIdBody{messageId}, std::move(result), std::move(onFail));
}

}  // namespace brimble
