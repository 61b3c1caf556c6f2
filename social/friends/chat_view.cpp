/*
 * Holds the open conversation as two parallel deques, messages and their measured heights, oldest
 * first, with a set of message ids that keeps out repeats. The list numbers its items from 1, so
 * item n is entry n - 1 of both deques. OpenChat fills them from page 1 and hands the list a
 * callback that fills rows from them; Update later asks for older pages and puts them in front,
 * while pushed messages go on the end. An edit changes both deques together, then gives the list
 * its new count, and then moves the view if needed.
 */
#include "social/friends/chat_view.h"

#include <algorithm>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/text/text_engine.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/lists/object_pooling_data.h"
#include "foundation/ui/names.h"

namespace brimble {

void ChatView::Start() {
  if (CustomButton* b = deleteChatButton.get())
    b->onClick().AddListener(eng::BindAlive(this, &ChatView::OpenDeleteConfirmation));
  if (CustomButton* b = chatButton.get())
    b->onClick().AddListener(eng::BindAlive(this, &ChatView::OpenChatBox));
  if (CustomButton* b = closeButton.get())
    b->onClick().AddListener(eng::BindAlive(this, &ChatView::Hide));
  // OpenChat calls this too, so the rows are bound whichever of the two comes first.
  BindRows();
}

void ChatView::OpenChatBox() {
  if (ChatBox* box = chatBox.get()) box->gameObject().SetActive(true);
}

// Every bubble reports through the window's current report action.
void ChatView::BindRows() {
  ObjectPoolingForScroll* list = chatParent.get();
  // Without a list the flag stays false, so a later call can still bind the rows.
  if (rowsBound_ || !list) return;
  rowsBound_ = true;
  // onReport is read when a report is made, so the owner may set or replace it after the rows are
  // bound.
  auto report = eng::BindAlive(this, [](ChatView* self, const ChatMessageModel& message) {
    if (self->onReport) self->onReport(message);
  });
  for (const auto& row : list->objects)
    if (row)
      if (auto* bubble = row->gameObject().GetComponent<ChatMessage>())
        bubble->SetPlayerOptionsPopup(playerOptionsPopup, report);
}

bool ChatView::IsOpen() const {
  return gameObject().activeInHierarchy();
}

// Item 1 is heights_[0]; a number outside the loaded messages has height 0.
float ChatView::HeightOf(int index) const {
  if (index < 1 || index > static_cast<int>(heights_.size())) return 0;
  return heights_[static_cast<size_t>(index - 1)];
}

// Needs localPlayerId_ set already: the sender decides the side, and with it the width limits and
// the room for ticks.
float ChatView::Measure(const ChatMessageModel& message) {
  ChatMessage* prefab = messagePrefab.get();
  return prefab ? prefab->Measure(message, localPlayerId_) : 0;
}

// Number of the item in the topmost row, or 1 when there are no rows.
int ChatView::FirstRowId() const {
  const ObjectPoolingForScroll* list = chatParent.get();
  return list && !list->objectIdentifier().empty() ? list->objectIdentifier().front().Id : 1;
}

void ChatView::Reset(const std::vector<ChatMessageModel>& newestFirst) {
  messages_.clear();
  heights_.clear();
  shownIds_.clear();
  // The page is walked backwards to store it oldest first: ids 9, 8, 7 become 7, 8, 9.
  for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) {
    if (!shownIds_.insert(it->MessageId).second) continue;
    messages_.push_back(*it);
    heights_.push_back(Measure(*it));
  }
}

void ChatView::OpenChat(const GetChatMessagesResponseModel& model, int64_t partnerId,
                        const std::string& partnerName, SendAction onSendMessage,
                        DeleteAction deleteChat, PageRequest loadOlder) {
  partnerId_ = partnerId;
  // Set before Reset, whose measuring compares each sender with it.
  localPlayerId_ = Prefs().GetPlayerId();
  deleteChat_ = std::move(deleteChat);
  loadOlder_ = std::move(loadOlder);
  loadedPages_ = 1;
  loading_ = false;
  pendingOlder_.reset();
  // An empty first page means there is nothing older to ask for.
  historyComplete_ = model.Messages.empty();
  if (eng::ui::Text* t = title.get()) t->SetText(eng::text::EscapeRichText(partnerName));
  if (ChatBox* box = chatBox.get()) {
    // The partner is captured by value, so a text goes to the one this conversation was opened
    // with.
    box->OnSubmitMessage = [send = std::move(onSendMessage), partnerId](const std::string& text) {
      if (send) send(text, partnerId);
    };
  }
  Reset(model.Messages);
  gameObject().SetActive(true);
  BindRows();
  ObjectPoolingForScroll* list = chatParent.get();
  if (!list) return;
  list->Initialize<ChatMessage>(
      eng::BindAliveOr(0.0f, this,
                       [](ChatView* self, int index, ChatMessage& row) -> float {
                         if (index < 1 || index > static_cast<int>(self->messages_.size()))
                           return 0;
                         return row.SetData(self->messages_[static_cast<size_t>(index - 1)],
                                            self->localPlayerId_);
                       }),
      static_cast<int>(messages_.size()));
  // Speed left from an earlier scroll would carry the view away from the newest message.
  if (eng::ui::ScrollRect* scroll = scrollRect.get()) scroll->StopMovement();
  if (eng::ui::LayoutElement* minimum = contentMinimum.get())
    if (eng::ui::RectTransform* area = list->displayArea.get())
      minimum->SetMinHeight(area->rect().height);
  list->ShowEnd([this](int index) { return HeightOf(index); });
}

// Clearing loading_ makes ShowOlderMessages drop an answer that arrives while the window is
// hidden.
void ChatView::Hide() {
  deleteChat_ = {};
  loadOlder_ = {};
  pendingOlder_.reset();
  loading_ = false;
  if (ChatBox* box = chatBox.get()) box->gameObject().SetActive(false);
  gameObject().SetActive(false);
}

void ChatView::OpenDeleteConfirmation() {
  ConfirmationPopup* popup = confirmationPopup.get();
  if (!popup || !deleteChat_) return;
  popup->OpenConfirmationPopup(
      Names::DeleteChatConfirmationMessage(), Names::DeleteChat(),
      [del = deleteChat_, partner = partnerId_] { del(partner); }, false);
}

void ChatView::Update() {
  ObjectPoolingForScroll* list = chatParent.get();
  if (!list || list->objectIdentifier().empty()) return;
  const eng::ui::ScrollRect* scroll = scrollRect.get();
  // An older page waits while a finger drags the list, which moves it from where it began.
  if (pendingOlder_ && !(scroll && scroll->dragging())) ApplyOlder();
  // One page at a time: a new request waits until the last one is answered and its messages are in
  // the deques.
  if (loading_ || historyComplete_ || !loadOlder_ || pendingOlder_) return;
  const ObjectPoolingData& first = list->objectIdentifier().front();
  eng::ui::RectTransform* area = list->displayArea.get();
  // Any other first item means that loaded messages still lie above the rows.
  if (first.Id != 1 || !area || !first.Obj || !first.Obj->gameObject().activeSelf()) return;
  if (!pooling::IsOnScreen(first.Obj.get(), *area)) return;
  // Set before the call, as an answer given during it would otherwise be dropped.
  loading_ = true;
  loadOlder_(partnerId_, loadedPages_ + 1);
}

void ChatView::ShowOlderMessages(int64_t partnerId, int32_t page,
                                 const GetChatMessagesResponseModel& model) {
  // With 2 pages loaded, page 3 is the one accepted.
  if (partnerId != partnerId_ || page != loadedPages_ + 1 || !loading_) return;
  loading_ = false;
  loadedPages_ = page;
  if (model.Messages.empty()) {
    historyComplete_ = true;
    return;
  }
  // Held for Update, which puts it in once no drag is going on.
  pendingOlder_ = model.Messages;
}

void ChatView::OlderMessagesFailed(int64_t partnerId, int32_t page) {
  // loadedPages_ stays as it was, so Update asks for the same page again while item 1 is on
  // screen.
  if (partnerId == partnerId_ && page == loadedPages_ + 1) loading_ = false;
}

// Update has checked both the waiting page and the list before calling this.
void ChatView::ApplyOlder() {
  std::vector<ChatMessageModel> page = std::move(*pendingOlder_);
  pendingOlder_.reset();
  ObjectPoolingForScroll* list = chatParent.get();
  int added = 0;
  float margin = 0;
  // Newest first: each goes in front of the ones before it.
  for (const ChatMessageModel& m : page) {
    // A page overlaps the one before it when messages came in between.
    if (!shownIds_.insert(m.MessageId).second) continue;
    messages_.push_front(m);
    heights_.push_front(Measure(m));
    // Sums the list's margin for each added height, so that ShowFrom can keep the view in place.
    margin += static_cast<float>(list->MarginOf(heights_.front()));
    ++added;
  }
  // If the whole page was known already the list is left alone, and Update may go on to ask for
  // the next page.
  if (added == 0) return;
  list->SetItemCount(static_cast<int>(messages_.size()));
  // The same message now has a higher number: with 20 added, the one that was item 1 is item 21.
  list->ShowFrom(
      FirstRowId() + added, [this](int index) { return HeightOf(index); }, margin);
}

// An empty conversation counts as being at the end, so its first message is followed.
bool ChatView::ScrolledToEnd() const {
  const ObjectPoolingForScroll* list = chatParent.get();
  if (!list || list->objectIdentifier().empty() || messages_.empty()) return true;
  if (list->objectIdentifier().back().Id < static_cast<int>(messages_.size())) return false;
  const eng::ui::RectTransform* content = list->content.get();
  const eng::ui::RectTransform* area = list->displayArea.get();
  if (!content || !area) return true;
  const float end = content->rect().height - area->rect().height;
  // Two units of slack: with content 1500 high in an area of 1000 the end is 500, so an offset of
  // 498 counts and 497 does not.
  return content->anchoredPosition().y >= end - 2;
}

bool ChatView::MessageReceived(int64_t senderUserId, int64_t messageId, const std::string& message,
                               const platform::DateTime& createdDate) {
  // The insert is also the test for a repeat, so a known id changes nothing.
  if (!shownIds_.insert(messageId).second) return false;
  ObjectPoolingForScroll* list = chatParent.get();
  // Read before the message is added; afterwards the last row would no longer hold the last item
  // and the answer would be false. The player's own message is followed from wherever the view is.
  const bool follow = ScrolledToEnd() || senderUserId == localPlayerId_;
  // Also taken beforehand: fewer messages than rows means a spare row can take the new one.
  const bool poolHadRoom = list && static_cast<int>(messages_.size()) <
                                       static_cast<int>(list->objectIdentifier().size());
  ChatMessageModel m;
  m.CreatedDate = createdDate;
  m.SenderUserId = senderUserId;
  m.ReceiverUserId = senderUserId == localPlayerId_ ? partnerId_ : localPlayerId_;
  m.MessageId = messageId;
  m.Message = message;
  m.Seen = false;  // the player's own waits for the partner's seen mark
  messages_.push_back(m);
  heights_.push_back(Measure(m));
  if (!list) return true;
  list->SetItemCount(static_cast<int>(messages_.size()));
  auto heightOf = [this](int index) { return HeightOf(index); };
  // When neither case holds, the rows are all in use and the reader is further up, so the count
  // grows and the view stays put.
  if (follow) {
    list->ShowEnd(heightOf);
  } else if (poolHadRoom) {
    list->ShowFrom(FirstRowId(), heightOf);
  }
  return true;
}

void ChatView::MessagesSeen(int64_t viewerUserId) {
  if (viewerUserId != partnerId_) return;
  // The stored messages are marked as well as the rows, because a row recycled later takes its
  // ticks from them.
  for (ChatMessageModel& m : messages_)
    if (m.SenderUserId == localPlayerId_) m.Seen = true;
  // Rows already filled would keep their old ticks until filled again, so they are switched
  // directly.
  if (ObjectPoolingForScroll* list = chatParent.get())
    for (const ObjectPoolingData& row : list->objectIdentifier())
      if (auto* bubble = dynamic_cast<ChatMessage*>(row.Component.get()))
        if (bubble->Model().SenderUserId == localPlayerId_) bubble->SetAsSeen();
}

void ChatView::MessageDeleted(int64_t messageId) {
  auto it =
      std::find_if(messages_.begin(), messages_.end(),
                   [messageId](const ChatMessageModel& m) { return m.MessageId == messageId; });
  if (it == messages_.end()) return;
  const auto at = static_cast<size_t>(it - messages_.begin());
  // Read before the erase, as the margin below needs it.
  const float height = heights_[at];
  messages_.erase(it);
  heights_.erase(heights_.begin() + static_cast<std::ptrdiff_t>(at));
  shownIds_.erase(messageId);
  ObjectPoolingForScroll* list = chatParent.get();
  if (!list) return;
  list->SetItemCount(static_cast<int>(messages_.size()));
  const int first = FirstRowId();
  auto heightOf = [this](int index) { return HeightOf(index); };
  // Gone from above the rows: they move up one item and the view with them.
  if (static_cast<int>(at) + 1 < first) {
    // With item 10 in the first row and item 4 deleted, the old item 10 is now 9, and the negative
    // margin takes up the lost height.
    list->ShowFrom(first - 1, heightOf, -static_cast<float>(list->MarginOf(height)));
  } else {
    // Deleted at or below the first row: that number stands, and if it was the first row's own
    // message, the next one takes its place.
    list->ShowFrom(first, heightOf);
  }
}

}  // namespace brimble
