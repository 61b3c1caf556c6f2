#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/event.h"
#include "engine/ui/text.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/lists/object_pooling_for_scroll.h"
#include "platform/json/date_time.h"
#include "social/friends/friend_models.h"

namespace brimble {

// One conversation of the chat tab.
class FriendChatItem : public eng::Component {
 public:
  eng::Handle<AvatarHolder> avatar;
  eng::Handle<eng::ui::Text> displayName;
  eng::Handle<eng::ui::Text> lastMessage;
  eng::Handle<eng::ui::Text> modifiedDate;
  eng::Handle<eng::ui::Text> unseenMessagesCount;
  eng::Handle<eng::GameObject> unseenMessagesObject;
  eng::Handle<eng::GameObject> isOnlineIndicator;
  eng::Handle<eng::GameObject> isInGameIndicator;
  eng::Handle<CustomButton> button;
  ChatModel Model;
};

// The chat tab: the player's conversations, the latest first, in a recycling list. It keeps the
// reply it shows and edits it as messages come, are read or chats go.
class ChatListView : public eng::Component {
 public:
  eng::Handle<ObjectPoolingForScroll> objectPooler;
  std::optional<GetChatsResponseModel> Model;
  // Partner's user id and name.
  eng::ui::Event<int64_t, const std::string&> OnChatClicked;

  void ShowChats(const GetChatsResponseModel& model);
  void MarkAsSeen(int64_t partnerId);
  // A message from `senderUserId`: their chat takes it and moves to the front, counting it
  // unseen unless `markAsRead`. A sender without a chat row runs `refresh` instead.
  void MessageReceived(int64_t senderUserId, int64_t messageId, const std::string& message,
                       const platform::DateTime& createdDate, const std::function<void()>& refresh,
                       bool markAsRead);
  void ChatDeleted(int64_t partnerUserId);

 private:
  float AssignDataToPlayerItems(int index, FriendChatItem& row);
  void LayOut();
};

}  // namespace brimble
