#include "social/friends/friends_controller.h"

#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/player/result_code_name.h"
#include "foundation/services/audio/audio_clip_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"

namespace brimble {

FriendsController::FriendsController() {
  eng::Handle<FriendsController> self(this);
  repository_ = std::make_unique<FriendChatRepository>([self]() -> ErrorSink* {
    return self ? self->Errors() : ErrorDisplayer::CurrentErrorSink();
  });
}

ErrorSink* FriendsController::Errors() const {
  return errors ? errors() : ErrorDisplayer::CurrentErrorSink();
}

void FriendsController::Announce(std::string_view text) {
  Notice* popup = notice.get();
  if (!popup)
    if (ErrorDisplayer* displayer = ErrorDisplayer::InstanceOrNull()) popup = displayer->Notice();
  if (popup) {
    popup->Announcement(text, {});
  } else {
    eng::Log::Info(std::string(text));
  }
}

void FriendsController::ShowCodeError(ResultCode code) {
  RaiseError(Errors(), std::string(Names::HttpUnknownError()) + ResultCodeName(code),
             ErrorType::Close);
}

void FriendsController::Start() {
  const std::pair<CustomButton*, FriendsTab> tabs[] = {
      {chatTabButton.get(), FriendsTab::Chat},
      {friendsTabButton.get(), FriendsTab::FriendsList},
      {requestsTabButton.get(), FriendsTab::PendingRequests}};
  for (const auto& [button, tab] : tabs)
    if (button)
      button->onClick().AddListener(eng::BindAlive(this, &FriendsController::TabClicked, tab));
  if (BottomBarBehaviour* bar = bottomBar.get())
    pageListener_ =
        bar->OnPageChanged.AddListener(eng::BindAlive(this, &FriendsController::MenuPageChanged));
}

void FriendsController::OnDestroy() {
  RemoveHubListeners();
  if (BottomBarBehaviour* bar = bottomBar.get()) bar->OnPageChanged.RemoveListener(pageListener_);
}

void FriendsController::Initialize(const GameDataResponseModel& gameData) {
  if (!wired_) {
    wired_ = true;
    if (SearchView* search = searchView.get()) {
      search->Initialize(eng::BindAlive(this, &FriendsController::SearchUsers),
                         eng::BindAlive(this, &FriendsController::AddFriend),
                         eng::BindAlive(this, &FriendsController::OpenUserProfile));
    }
    if (ChatListView* chats = chatListView.get())
      chats->OnChatClicked.AddListener(
          eng::BindAlive(this, &FriendsController::RequestChatMessages));
    if (FriendsListView* friends = friendsListView.get())
      friends->OnFriendClicked.AddListener(
          eng::BindAlive(this, &FriendsController::OpenFriendOptions));
    if (PendingRequestsView* requests = pendingRequestsView.get())
      requests->OnAcceptOrRejectClicked.AddListener(
          eng::BindAlive(this, &FriendsController::ResolvePendingRequest));
    if (CustomButton* b = searchButton.get())
      b->onClick().AddListener(eng::BindAlive(this, &FriendsController::OpenSearch));
    if (CustomButton* b = copyButton.get())
      b->onClick().AddListener(eng::BindAlive(this, &FriendsController::CopyCode));
    if (ChatView* chat = chatView.get())
      chat->onReport =
          eng::BindAlive(this, [](FriendsController* self, const ChatMessageModel& message) {
            self->ReportMessage(message.MessageId);
          });
  }
  const int32_t requests = gameData.FriendshipRequestCount;
  ShowDot(requestsNotif, requestsNotifText, requests > 0, std::to_string(requests));
  ShowBottomBarDot(requests > 0 || gameData.UnseenChatCount > 0);
  code_ = gameData.AccountDetails.UniqueCode;
  if (eng::ui::Text* t = uniqueCode.get()) t->SetText(code_);
  UiExtensions::DelayTask(*this, eng::BindAlive(this, &FriendsController::SettleLayout));
}

void FriendsController::OpenSearch() {
  if (SearchView* search = searchView.get()) search->gameObject().SetActive(true);
}

void FriendsController::SettleLayout() {
  for (const auto& group : layoutGroups)
    if (auto* g = group.get()) g->SetEnabled(false);
  SelectTab(FriendsTab::Chat);
}

void FriendsController::SetSignalR(MainHubSignalR& mainHub) {
  RemoveHubListeners();
  signalR_ = &mainHub;
  eng::Handle<MainHubSignalR> hub(&mainHub);
  onMessagesSeen_ = [hub](int64_t userId) {
    if (MainHubSignalR* h = hub.get()) h->MarkMessagesAsSeen(userId);
  };
  HubListeners ids;
  ids.messagesSeen =
      mainHub.MessagesSeen.AddListener(eng::BindAlive(this, &FriendsController::MessagesSeen));
  ids.messageReceived = mainHub.MessageReceived.AddListener(
      eng::BindAlive(this, &FriendsController::MessageReceived));
  ids.chatDeleted =
      mainHub.ChatDeleted.AddListener(eng::BindAlive(this, &FriendsController::ChatDeleted));
  ids.friendshipAccepted = mainHub.FriendshipAccepted.AddListener(
      eng::BindAlive(this, &FriendsController::FriendshipAccepted));
  ids.messageEdited =
      mainHub.MessageEdited.AddListener(eng::BindAlive(this, &FriendsController::MessageEdited));
  ids.messageDeleted =
      mainHub.MessageDeleted.AddListener(eng::BindAlive(this, &FriendsController::MessageDeleted));
  ids.friendshipRequestReceived = mainHub.FriendshipRequestReceived.AddListener(
      eng::BindAlive(this, &FriendsController::FriendshipRequestReceived));
  hubListeners_ = ids;
}

void FriendsController::RemoveHubListeners() {
  MainHubSignalR* hub = signalR_.get();
  if (hub && hubListeners_) {
    const HubListeners& ids = *hubListeners_;
    hub->MessagesSeen.RemoveListener(ids.messagesSeen);
    hub->MessageReceived.RemoveListener(ids.messageReceived);
    hub->ChatDeleted.RemoveListener(ids.chatDeleted);
    hub->FriendshipAccepted.RemoveListener(ids.friendshipAccepted);
    hub->MessageEdited.RemoveListener(ids.messageEdited);
    hub->MessageDeleted.RemoveListener(ids.messageDeleted);
    hub->FriendshipRequestReceived.RemoveListener(ids.friendshipRequestReceived);
  }
  hubListeners_.reset();
  signalR_.reset();
  onMessagesSeen_ = {};
}

bool FriendsController::FriendsPageShown() const {
  const BottomBarBehaviour* bar = bottomBar.get();
  return !bar || bar->CurrentPage() == kFriendsPage;
}

bool FriendsController::Shown(const eng::Component* view) const {
  if (!view || !view->isActiveAndEnabled() || !FriendsPageShown()) return false;
  // The chat window and the search panel cover the tabs' lists.
  const ChatView* chat = chatView.get();
  const SearchView* search = searchView.get();
  return !(chat && chat->IsOpen()) && !(search && search->gameObject().activeInHierarchy());
}

bool FriendsController::ChatVisible() const {
  const ChatView* chat = chatView.get();
  return chat && chat->IsOpen() && FriendsPageShown();
}

void FriendsController::MarkSeen(int64_t partnerId) {
  if (onMessagesSeen_) onMessagesSeen_(partnerId);
  if (ChatListView* chats = chatListView.get()) chats->MarkAsSeen(partnerId);
}

void FriendsController::ShowBottomBarDot(bool on) {
  if (eng::GameObject* dot = bottomBarNotif.get()) dot->SetActive(on);
}

void FriendsController::ShowDot(const eng::Handle<eng::GameObject>& dot,
                                const eng::Handle<eng::ui::Text>& text, bool on,
                                const std::string& value) {
  if (eng::GameObject* d = dot.get()) d->SetActive(on);
  if (eng::ui::Text* t = text.get()) t->SetText(value);
}

void FriendsController::MenuPageChanged(int page) {
  if (page != kFriendsPage) return;
  AssignDataToTab(activeTab_);
  ShowBottomBarDot(false);
  // What came into the open chat while the page was away is on screen now.
  ChatView* chat = chatView.get();
  if (chat && chat->IsOpen() && unreadInOpenChat_) {
    unreadInOpenChat_ = false;
    if (onMessagesSeen_) onMessagesSeen_(chat->PartnerId());
  }
}

void FriendsController::TabClicked(FriendsTab tab) {
  SelectTab(tab);
  if (AudioClipManager* audio = AudioClipManager::Instance()) audio->PlayAudio(AudioName::Tab);
}

void FriendsController::SelectTab(FriendsTab tab) {
  activeTab_ = tab;
  auto only = [tab](FriendsTab mine, eng::GameObject* marker, eng::Component* view) {
    if (marker) marker->SetActive(tab == mine);
    if (view) view->gameObject().SetActive(tab == mine);
  };
  only(FriendsTab::Chat, activeChatTab.get(), chatListView.get());
  only(FriendsTab::FriendsList, activeFriendsTab.get(), friendsListView.get());
  only(FriendsTab::PendingRequests, activeRequestsTab.get(), pendingRequestsView.get());
  AssignDataToTab(tab);
  switch (tab) {
    case FriendsTab::Chat:
      ShowDot(chatNotif, chatNotifText, false, "");
      break;
    case FriendsTab::FriendsList:
      ShowDot(friendsNotif, friendsNotifText, false, "");
      break;
    case FriendsTab::PendingRequests:
      ShowDot(requestsNotif, requestsNotifText, false, "");
      break;
  }
}

void FriendsController::ReloadChats() {
  auto onChats = eng::BindAlive(
      this, [](FriendsController* self, const ApiResultModel<GetChatsResponseModel>& reply) {
        if (reply.Code != ResultCode::Ok) return;
        if (eng::GameObject* empty = self->youHaveNoChats.get())
          empty->SetActive(reply.Model.Chats.empty());
        ChatListView* chats = self->chatListView.get();
        if (!chats) return;
        chats->ShowChats(reply.Model);
        // A conversation on screen has no unseen messages, whatever the server counted.
        if (self->ChatVisible()) chats->MarkAsSeen(self->chatView->PartnerId());
      });
  repository_->GetChats(1, std::move(onChats), {});
}

void FriendsController::AssignDataToTab(FriendsTab tab) {
  switch (tab) {
    case FriendsTab::Chat:
      ReloadChats();
      break;
    case FriendsTab::FriendsList:
      repository_->GetFriends(
          eng::BindAlive(
              this,
              [](FriendsController* self, const ApiResultModel<GetFriendsResponseModel>& reply) {
                if (reply.Code != ResultCode::Ok) return;
                if (eng::GameObject* empty = self->youHaveNoFriends.get())
                  empty->SetActive(reply.Model.Friends.empty());
                if (FriendsListView* view = self->friendsListView.get())
                  view->ShowFriends(reply.Model);
              }),
          {});
      break;
    case FriendsTab::PendingRequests:
      repository_->GetFriendRequests(
          eng::BindAlive(this,
                         [](FriendsController* self,
                            const ApiResultModel<GetPendingFriendRequestsResponseModel>& reply) {
                           if (reply.Code != ResultCode::Ok) return;
                           if (eng::GameObject* empty = self->youHaveNoRequests.get())
                             empty->SetActive(reply.Model.Requests.empty());
                           if (PendingRequestsView* view = self->pendingRequestsView.get())
                             view->ShowRequests(reply.Model);
                         }),
          {});
      break;
  }
}

void FriendsController::SearchUsers(const std::string& searchFilter) {
  auto onFound = eng::BindAlive(
      this, [](FriendsController* self, const ApiResultModel<SearchUserResponseModel>& reply) {
        if (reply.Code != ResultCode::Ok) return;
        if (SearchView* view = self->searchView.get()) view->GetSearchResult(reply.Model);
      });
  repository_->Search(kSearchMinLevel, kSearchMaxLevel, searchFilter, std::move(onFound), {});
}

void FriendsController::AddFriend(int64_t userId) {
  repository_->RequestFriendship(
      userId,
      eng::BindAlive(this,
                     [](FriendsController* self, const ApiResultModel<bool>& reply) {
                       if (reply.Code == ResultCode::Ok) {
                         self->Announce(Names::RequestSent());
                       } else {
                         self->ShowCodeError(reply.Code);
                       }
                     }),
      {});
}

void FriendsController::OpenUserProfile(int64_t userId, std::optional<int32_t> avatar) {
  if (Profile* p = profile.get()) p->OpenProfile(userId, avatar);
}

void FriendsController::ResolvePendingRequest(int64_t userId, bool accepted) {
  auto result = eng::BindAlive(
      this, [userId, accepted](FriendsController* self, const ApiResultModel<bool>& reply) {
        if (reply.Code != ResultCode::Ok) return;
        if (PendingRequestsView* view = self->pendingRequestsView.get())
          view->RequestResolved(userId);
        if (accepted) self->Announce(Names::FriendAdded());
      });
  if (accepted) {
    repository_->AcceptFriendshipRequest(userId, std::move(result), {});
  } else {
    repository_->RejectFriendshipRequest(userId, std::move(result), {});
  }
}

void FriendsController::RequestChatMessages(int64_t userId, const std::string& userName) {
  auto onMessages = eng::BindAlive(
      this, [userId, userName](FriendsController* self,
                               const ApiResultModel<GetChatMessagesResponseModel>& reply) {
        if (reply.Code != ResultCode::Ok) return;
        ChatView* chat = self->chatView.get();
        if (!chat) return;
        chat->OpenChat(reply.Model, userId, userName,
                       eng::BindAlive(self, &FriendsController::SendMessage),
                       eng::BindAlive(self, &FriendsController::DeleteChat),
                       eng::BindAlive(self, &FriendsController::RequestOlderMessages));
        // Seen marks go for what is on screen.
        if (self->FriendsPageShown()) {
          self->unreadInOpenChat_ = false;
          self->MarkSeen(userId);
        } else {
          self->unreadInOpenChat_ = true;
        }
      });
  repository_->GetChatMessages(userId, 1, std::move(onMessages),
                               eng::BindAlive(this, &FriendsController::CloseChatPanel));
}

void FriendsController::RequestOlderMessages(int64_t partnerId, int32_t page) {
  auto onOlder = eng::BindAlive(
      this, [partnerId, page](FriendsController* self,
                              const ApiResultModel<GetChatMessagesResponseModel>& reply) {
        ChatView* chat = self->chatView.get();
        if (!chat) return;
        if (reply.Code == ResultCode::Ok) {
          chat->ShowOlderMessages(partnerId, page, reply.Model);
        } else {
          chat->OlderMessagesFailed(partnerId, page);
        }
      });
  repository_->GetChatMessages(
      partnerId, page, std::move(onOlder),
      eng::BindAlive(this, &FriendsController::OlderMessagesFailed, partnerId, page));
}

void FriendsController::OlderMessagesFailed(int64_t partnerId, int32_t page) {
  if (ChatView* chat = chatView.get()) chat->OlderMessagesFailed(partnerId, page);
}

void FriendsController::OpenFriendOptions(int64_t userId, int32_t avatar, float x, float y,
                                          const std::string& playerName) {
  PlayerOptionsPopup* popup = playerOptions.get();
  if (!popup) return;
  std::vector<Option> options(3);
  options[0] = {eng::BindAlive(this, &FriendsController::RequestChatMessages, userId, playerName),
                std::string(Names::SendMessage()), FeedbackType::Neutral};
  options[1] = {eng::BindAlive(this, &FriendsController::RemoveFriend, userId),
                std::string(Names::RemoveFriend()), FeedbackType::Negative};
  options[2] = {eng::BindAlive(this, &FriendsController::OpenUserProfile, userId, avatar),
                std::string(Names::Profile()), FeedbackType::Neutral};
  // The popup shows its title as written.
  popup->OpenUserOptions(options, x, y, playerName);
}

void FriendsController::RemoveFriend(int64_t userId) {
  ConfirmationPopup* popup = confirmationPopup.get();
  if (!popup) return;
  popup->OpenConfirmationPopup(
      Names::RemoveFriendConfirmation(), Names::RemoveFriend(),
      eng::BindAlive(this, &FriendsController::ConfirmRemoveFriend, userId), false);
}

void FriendsController::ConfirmRemoveFriend(int64_t userId) {
  repository_->RemoveFriend(
      userId,
      eng::BindAlive(this,
                     [userId](FriendsController* self, const ApiResultModel<bool>& reply) {
                       if (reply.Code != ResultCode::Ok) return;
                       if (self->activeTab_ != FriendsTab::FriendsList) return;
                       if (FriendsListView* view = self->friendsListView.get())
                         view->FriendRemoved(userId);
                     }),
      {});
}

void FriendsController::SendMessage(const std::string& message, int64_t userId) {
  // The message shows when the hub brings it back; a refusal is said, or the text would vanish
  // without a word.
  repository_->SendMessage(
      message, std::nullopt, userId,
      eng::BindAlive(this,
                     [](FriendsController* self, const ApiResultModel<bool>& reply) {
                       if (reply.Code != ResultCode::Ok) self->ShowCodeError(reply.Code);
                     }),
      {});
}

void FriendsController::DeleteChat(int64_t userId) {
  repository_->DeleteChat(
      userId,
      eng::BindAlive(this,
                     [userId](FriendsController* self, const ApiResultModel<bool>& reply) {
                       if (reply.Code != ResultCode::Ok) return;
                       self->Announce(Names::ChatDeletedSuccessfully());
                       self->ChatDeleted(userId);
                     }),
      {});
}

void FriendsController::CloseChatPanel() {
  if (ChatView* chat = chatView.get()) chat->Hide();
  unreadInOpenChat_ = false;
}

void FriendsController::ReportMessage(int64_t messageId) {
  repository_->ReportMessage(
      messageId,
      eng::BindAlive(this,
                     [](FriendsController* self, const ApiResultModel<bool>& reply) {
                       if (reply.Code == ResultCode::Ok) {
                         self->Announce(Names::SuccessfullyReported());
                       } else if (reply.Code == ResultCode::NotFound) {
                         RaiseError(self->Errors(), Names::MessageAlreadyDeleted(),
                                    ErrorType::Close);
                       } else {
                         self->ShowCodeError(reply.Code);
                       }
                     }),
      {});
}

void FriendsController::MessageReceived(int64_t senderUserId, int64_t messageId,
                                        const std::string& message,
                                        const platform::DateTime& createdDate) {
  const int64_t me = Prefs().GetPlayerId();
  const bool own = senderUserId == me;
  if (!FriendsPageShown()) ShowBottomBarDot(true);
  bool read = own;
  ChatView* chat = chatView.get();
  if (chat && chat->IsOpen() && (own || senderUserId == chat->PartnerId())) {
    // Each message once, however often it comes.
    if (!chat->MessageReceived(senderUserId, messageId, message, createdDate)) return;
    if (!own) {
      if (ChatVisible()) {
        if (onMessagesSeen_) onMessagesSeen_(senderUserId);
        read = true;
      } else {
        unreadInOpenChat_ = true;
      }
    }
  }
  // The list keeps up even under the chat window, which shows it again when it closes; only a
  // list on screen fetches itself again for a chat it does not have.
  ChatListView* chats = chatListView.get();
  const bool shown = Shown(chats);
  if (chats && chats->Model) {
    chats->MessageReceived(senderUserId, messageId, message, createdDate,
                           eng::BindAlive(this,
                                          [shown](FriendsController* self) {
                                            if (shown) self->ReloadChats();
                                          }),
                           read);
  }
  if (!shown && !read) ShowDot(chatNotif, chatNotifText, true, "");
}

void FriendsController::MessagesSeen(int64_t viewerUserId) {
  ChatView* chat = chatView.get();
  if (chat && chat->IsOpen()) chat->MessagesSeen(viewerUserId);
}

void FriendsController::ChatDeleted(int64_t partnerUserId) {
  ChatView* chat = chatView.get();
  if (chat && chat->IsOpen() && chat->PartnerId() == partnerUserId) CloseChatPanel();
  if (ChatListView* chats = chatListView.get()) chats->ChatDeleted(partnerUserId);
}

void FriendsController::MessageDeleted(int64_t messageId) {
  ChatView* chat = chatView.get();
  if (chat && chat->IsOpen()) chat->MessageDeleted(messageId);
}

void FriendsController::FriendshipAccepted(int64_t /*friendId*/) {
  ShowBottomBarDot(!FriendsPageShown());
  if (!Shown(friendsListView.get())) ShowDot(friendsNotif, friendsNotifText, true, "");
}

void FriendsController::FriendshipRequestReceived() {
  if (!FriendsPageShown()) ShowBottomBarDot(true);
  if (Shown(pendingRequestsView.get())) {
    AssignDataToTab(FriendsTab::PendingRequests);
  } else {
    ShowDot(requestsNotif, requestsNotifText, true, "");
  }
}

void FriendsController::MessageEdited(int64_t /*messageId*/, const std::string& /*editedMessage*/) {
}

void FriendsController::CopyCode() {
  StopTask(copyTask_);
  eng::ui::Text* field = uniqueCode.get();
  if (code_.empty() || !field) return;
  if (copyToClipboard) copyToClipboard(code_);
  copyTask_ = StartTask(CopyFeedback(field, code_));
}

eng::Task FriendsController::CopyFeedback(eng::Handle<eng::ui::Text> field, std::string code) {
  if (eng::ui::Text* t = field.get()) t->SetText(std::string(Names::CopiedSuccessfully()));
  co_await eng::Seconds{kCopyFeedbackSeconds};
  if (eng::ui::Text* t = field.get()) t->SetText(code);
}

}  // namespace brimble
