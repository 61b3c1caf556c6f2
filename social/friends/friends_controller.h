#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/menu/main_hub_signalr.h"
#include "account/profile/profile.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "foundation/player/game_data_models.h"
#include "foundation/ui/buttons/bottom_bar_behaviour.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/errors/notice.h"
#include "foundation/ui/popups/confirmation_popup.h"
#include "foundation/ui/popups/player_options_popup.h"
#include "platform/json/date_time.h"
#include "social/friends/chat_list_view.h"
#include "social/friends/chat_view.h"
#include "social/friends/friend_chat_repository.h"
#include "social/friends/friends_list_view.h"
#include "social/friends/pending_requests_view.h"
#include "social/friends/search_view.h"

namespace brimble {

class ErrorSink;

enum class FriendsTab : int32_t { Chat = 0, FriendsList = 1, PendingRequests = 2 };

// The friends page, page 1 of the menu: the chats, friends and requests tabs, the search panel,
// the one-to-one chat window, a friend's options, and the dots that tell of new messages and
// requests (one per tab, one on the page's icon in the bottom bar). It turns the main hub's
// friend and chat messages into updates of what is on screen. A chat's messages count as seen
// only once they were on screen: the window open while the page is the one shown.
class FriendsController : public eng::Component {
 public:
  static constexpr int kFriendsPage = 1;
  static constexpr int32_t kSearchMinLevel = 1;
  static constexpr int32_t kSearchMaxLevel = 1000;
  static constexpr float kCopyFeedbackSeconds = 1;

  // Scene data, per tab in the order chats, friends, requests.
  eng::Handle<eng::GameObject> activeChatTab, activeFriendsTab, activeRequestsTab;
  eng::Handle<eng::GameObject> youHaveNoChats, youHaveNoFriends, youHaveNoRequests;
  eng::Handle<eng::GameObject> chatNotif, friendsNotif, requestsNotif;
  eng::Handle<eng::ui::Text> chatNotifText, friendsNotifText, requestsNotifText;
  eng::Handle<ChatListView> chatListView;
  eng::Handle<FriendsListView> friendsListView;
  eng::Handle<PendingRequestsView> pendingRequestsView;
  eng::Handle<CustomButton> chatTabButton, friendsTabButton, requestsTabButton;
  eng::Handle<ChatView> chatView;
  eng::Handle<SearchView> searchView;
  eng::Handle<CustomButton> searchButton;  // shows the search panel
  eng::Handle<CustomButton> copyButton;
  eng::Handle<eng::ui::Text> uniqueCode;
  eng::Handle<PlayerOptionsPopup> playerOptions;
  eng::Handle<BottomBarBehaviour> bottomBar;
  eng::Handle<eng::GameObject> bottomBarNotif;
  eng::Handle<Profile> profile;
  eng::Handle<ConfirmationPopup> confirmationPopup;
  std::vector<eng::Handle<eng::ui::HorizontalLayoutGroup>> layoutGroups;
  // The scene's notice popup; unset: the one the error access point finds.
  eng::Handle<Notice> notice;
  // Where errors go; unset: the current scene's error popup.
  std::function<ErrorSink*()> errors;
  // Puts a text on the system clipboard.
  std::function<void(const std::string& text)> copyToClipboard;

  FriendsController();

  // The player's account data, each time it is fetched: dots, the code, then the chats tab.
  void Initialize(const GameDataResponseModel& gameData);
  // The main hub, before it connects; a second hub replaces the first one's handlers.
  void SetSignalR(MainHubSignalR& mainHub);
  void MenuPageChanged(int page);

  void TabClicked(FriendsTab tab);
  void SelectTab(FriendsTab tab);
  void AssignDataToTab(FriendsTab tab);
  void SearchUsers(const std::string& searchFilter);
  void OpenUserProfile(int64_t userId, std::optional<int32_t> avatar);
  void ResolvePendingRequest(int64_t userId, bool accepted);
  void RequestChatMessages(int64_t userId, const std::string& userName);
  void OpenFriendOptions(int64_t userId, int32_t avatar, float x, float y,
                         const std::string& playerName);
  void RemoveFriend(int64_t userId);
  void SendMessage(const std::string& message, int64_t userId);
  void DeleteChat(int64_t userId);
  void CloseChatPanel();
  void ReportMessage(int64_t messageId);

  // The main hub's messages.
  void MessageReceived(int64_t senderUserId, int64_t messageId, const std::string& message,
                       const platform::DateTime& createdDate);
  void MessagesSeen(int64_t viewerUserId);
  void ChatDeleted(int64_t partnerUserId);
  void MessageDeleted(int64_t messageId);
  void FriendshipAccepted(int64_t friendId);
  void FriendshipRequestReceived();
  void MessageEdited(int64_t messageId, const std::string& editedMessage);

  FriendsTab activeTab() const { return activeTab_; }
  FriendChatRepository& repository() { return *repository_; }

  void Start() override;
  void OnDestroy() override;

 private:
  // The ids of the handlers added to the main hub, removed with the controller or a new hub.
  struct HubListeners {
    int messagesSeen = 0, messageReceived = 0, chatDeleted = 0, friendshipAccepted = 0,
        messageEdited = 0, messageDeleted = 0, friendshipRequestReceived = 0;
  };

  bool FriendsPageShown() const;
  // On screen: active, enabled, on the page the menu shows, not under the chat or the search.
  bool Shown(const eng::Component* view) const;
  // The open chat window on the page the menu shows.
  bool ChatVisible() const;
  void MarkSeen(int64_t partnerId);
  void CopyCode();
  void AddFriend(int64_t userId);
  void RequestOlderMessages(int64_t partnerId, int32_t page);
  void OlderMessagesFailed(int64_t partnerId, int32_t page);
  void ConfirmRemoveFriend(int64_t userId);
  void OpenSearch();
  void SettleLayout();
  void ReloadChats();
  void ShowBottomBarDot(bool on);
  static void ShowDot(const eng::Handle<eng::GameObject>& dot,
                      const eng::Handle<eng::ui::Text>& text, bool on, const std::string& value);
  void Announce(std::string_view text);
  void ShowCodeError(ResultCode code);
  ErrorSink* Errors() const;
  void RemoveHubListeners();
  static eng::Task CopyFeedback(eng::Handle<eng::ui::Text> field, std::string code);

  std::unique_ptr<FriendChatRepository> repository_;
  eng::Handle<MainHubSignalR> signalR_;
  std::function<void(int64_t userId)> onMessagesSeen_;
  std::optional<HubListeners> hubListeners_;
  int pageListener_ = 0;
  FriendsTab activeTab_ = FriendsTab::Chat;
  std::string code_;
  eng::TaskHandle copyTask_;
  bool wired_ = false;
  // Messages of the open chat that came while the page was not shown: seen once it is.
  bool unreadInOpenChat_ = false;
};

}  // namespace brimble
