#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/chat/chat_box.h"
#include "foundation/ui/lists/object_pooling_for_scroll.h"
#include "foundation/ui/popups/confirmation_popup.h"
#include "foundation/ui/popups/player_options_popup.h"
#include "platform/json/date_time.h"
#include "social/friends/chat_message.h"
#include "social/friends/friend_models.h"

namespace brimble {

// The window of one conversation, over the friends page: the partner's name, the messages as
// bubbles with the newest at the bottom, the chat box for new ones and a button that deletes
// the whole conversation. The bubbles are a fixed pool of rows in a recycling list; scrolling
// up to the oldest loaded message asks for the page before it, which comes in above without
// moving what is on screen. Messages pushed while the window is open come in at the bottom;
// each message shows once, however often it arrives.
class ChatView : public eng::Component {
 public:
  // Scene data.
  eng::Handle<ChatMessage> messagePrefab;          // hidden; measures bubbles not on screen
  eng::Handle<ObjectPoolingForScroll> chatParent;  // the bubbles
  eng::Handle<eng::ui::ScrollRect> scrollRect;     // the list's scroll view
  eng::Handle<ChatBox> chatBox;
  eng::Handle<CustomButton> chatButton;  // opens the chat box
  eng::Handle<CustomButton> deleteChatButton;
  eng::Handle<CustomButton> closeButton;
  eng::Handle<eng::ui::Text> title;
  eng::Handle<ConfirmationPopup> confirmationPopup;
  eng::Handle<PlayerOptionsPopup> playerOptionsPopup;  // the bubbles' report option
  // At least the view's height, so that a short conversation stands at the bottom.
  eng::Handle<eng::ui::LayoutElement> contentMinimum;

  using SendAction = std::function<void(const std::string& text, int64_t partnerId)>;
  using DeleteAction = std::function<void(int64_t partnerId)>;
  // Asks for `page` of the conversation; the answer comes through ShowOlderMessages.
  using PageRequest = std::function<void(int64_t partnerId, int32_t page)>;

  // What a report of a partner's message does (the owner sends it and tells the player).
  ChatMessage::ReportAction onReport;

  // Shows page 1 of the conversation with `partnerId`, scrolled to its newest message.
  void OpenChat(const GetChatMessagesResponseModel& model, int64_t partnerId,
                const std::string& partnerName, SendAction onSendMessage, DeleteAction deleteChat,
                PageRequest loadOlder = {});
  // An older page asked for by the window. An empty page ends the history; one for another
  // conversation or page is dropped.
  void ShowOlderMessages(int64_t partnerId, int32_t page,
                         const GetChatMessagesResponseModel& model);
  // The page could not be had; reaching the oldest message asks again.
  void OlderMessagesFailed(int64_t partnerId, int32_t page);

  // A message of this conversation pushed by the hub; false when it is shown already. The
  // player's own shows unseen until the partner has seen it.
  bool MessageReceived(int64_t senderUserId, int64_t messageId, const std::string& message,
                       const platform::DateTime& createdDate);
  // The partner has seen the player's messages.
  void MessagesSeen(int64_t viewerUserId);
  void MessageDeleted(int64_t messageId);
  // Hides the window; its bubbles wait for the next conversation.
  void Hide();

  bool IsOpen() const;
  int64_t PartnerId() const { return partnerId_; }
  // The conversation as loaded, oldest first.
  const std::deque<ChatMessageModel>& messages() const { return messages_; }
  int32_t loadedPages() const { return loadedPages_; }
  bool historyComplete() const { return historyComplete_; }

  void Start() override;
  void Update() override;

 private:
  float HeightOf(int index) const;
  float Measure(const ChatMessageModel& message);
  // Forgets the conversation and keeps the page's messages (newest first), each once.
  void Reset(const std::vector<ChatMessageModel>& newestFirst);
  void ApplyOlder();
  bool ScrolledToEnd() const;
  int FirstRowId() const;
  void BindRows();
  void OpenDeleteConfirmation();
  void OpenChatBox();

  std::deque<ChatMessageModel> messages_;
  std::deque<float> heights_;
  std::unordered_set<int64_t> shownIds_;
  std::optional<std::vector<ChatMessageModel>> pendingOlder_;
  int64_t partnerId_ = 0;
  int64_t localPlayerId_ = 0;
  int32_t loadedPages_ = 0;
  bool loading_ = false;
  bool historyComplete_ = false;
  bool rowsBound_ = false;
  DeleteAction deleteChat_;
  PageRequest loadOlder_;
};

}  // namespace brimble
