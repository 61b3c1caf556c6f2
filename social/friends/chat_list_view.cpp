/*
 * Keeps the chat list in one model and lays out the rows again after a change. ShowChats stores
 * the server's reply; the other public edits alter that copy in place and call LayOut, which has
 * AssignDataToPlayerItems fill the rows. Until the first ShowChats there is no model, and those
 * edits do nothing.
 */
#include "social/friends/chat_list_view.h"

#include <algorithm>
#include <string>

#include "engine/core/bind_alive.h"
#include "engine/text/text_engine.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/persian_date.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "social/friends/friend_rows.h"

namespace brimble {
namespace {

constexpr int kLastMessageLength = 20;

// The last message on one line: cut at a word, line breaks as blanks.
std::string OneLine(const std::string& text) {
  const std::string cut = UiExtensions::TruncateAtWord(text, kLastMessageLength);
  std::string out;
  out.reserve(cut.size());
  for (size_t i = 0; i < cut.size(); ++i) {
    // A Windows line break becomes a single blank: "Hi\r\nyou" gives "Hi you". The length test
    // keeps a text ending in a carriage return from being read past its end.
    if (cut[i] == '\r' && i + 1 < cut.size() && cut[i + 1] == '\n') {
      out += ' ';
      ++i;
    } else {
      out += cut[i] == '\n' ? ' ' : cut[i];
    }
  }
  return out;
}

}  // namespace

void ChatListView::ShowChats(const GetChatsResponseModel& model) {
  Model = model;
  LayOut();
}

void ChatListView::LayOut() {
  if (Model)
    LayOutRows(*this, objectPooler.get(), Model->Chats.size(),
               &ChatListView::AssignDataToPlayerItems);
}

// Rows count from 1, so index 1 shows Chats[0]. The height is returned even for an index outside
// the list, with the row left unfilled.
float ChatListView::AssignDataToPlayerItems(int index, FriendChatItem& row) {
  const float height = RowHeight(row.gameObject());
  if (!Model || index < 1 || index > static_cast<int>(Model->Chats.size())) return height;
  const ChatModel& chat = Model->Chats[static_cast<size_t>(index - 1)];
  row.Model = chat;
  if (AvatarHolder* a = row.avatar.get()) a->SetAvatar(chat.Avatar, chat.CrownId);
  if (auto* t = row.displayName.get()) t->SetText(eng::text::EscapeRichText(chat.DisplayName));
  // Escaped after the cut: cutting escaped text could split an escape and would count characters
  // the reader never sees.
  if (auto* t = row.lastMessage.get())
    t->SetText(eng::text::EscapeRichText(OneLine(chat.LastMessage)));
  if (auto* t = row.modifiedDate.get())
    t->SetText(PersianDate::ToPersianElapsedTimeString(chat.ModifiedDate, ServerClock()));
  if (auto* t = row.unseenMessagesCount.get()) t->SetText(std::to_string(chat.UnseenMessageCount));
  if (auto* o = row.unseenMessagesObject.get()) o->SetActive(chat.UnseenMessageCount != 0);
  ShowPresence(chat.IsOnline, chat.IsInGame, row.isOnlineIndicator, row.isInGameIndicator);
  // The id and the unescaped name are bound when the row is filled, so each layout wires the
  // button again for the chat the row now shows.
  if (CustomButton* b = row.button.get()) {
    UiExtensions::AddListener(b->onClick(),
                              eng::BindAlive(
                                  this,
                                  [](ChatListView* self, int64_t id, const std::string& name) {
                                    self->OnChatClicked.Invoke(id, name);
                                  },
                                  chat.UserId, chat.DisplayName),
                              true);
  }
  return height;
}

void ChatListView::MarkAsSeen(int64_t partnerId) {
  if (!Model) return;
  for (ChatModel& chat : Model->Chats)
    if (chat.UserId == partnerId) {
      chat.UnseenMessageCount = 0;
      break;
    }
  LayOut();
}

// Updates the sender's chat and moves it to the top without asking the server.
void ChatListView::MessageReceived(int64_t senderUserId, int64_t /*messageId*/,
                                   const std::string& message,
                                   const platform::DateTime& createdDate,
                                   const std::function<void()>& refresh, bool markAsRead) {
  if (!Model) return;
  auto& chats = Model->Chats;
  auto it = std::find_if(chats.begin(), chats.end(),
                         [senderUserId](const ChatModel& c) { return c.UserId == senderUserId; });
  // A message alone has no name or avatar to build a row from, so an unknown sender is left to the
  // caller's refresh.
  if (it == chats.end()) {
    if (refresh) refresh();
    return;
  }
  it->LastMessage = message;
  it->ModifiedDate = createdDate;
  // A message read on arrival leaves the count as it was; clearing it is up to MarkAsSeen.
  if (!markAsRead) ++it->UnseenMessageCount;
  // Moves one chat to the front and keeps the others in order: A, B, C with a message from C
  // becomes C, A, B. The fields are written first because afterwards the iterator's position may
  // hold another chat.
  std::rotate(chats.begin(), it, it + 1);
  LayOut();
}

void ChatListView::ChatDeleted(int64_t partnerUserId) {
  if (!Model) return;
  EraseFirst(Model->Chats, partnerUserId, [](const ChatModel& c) { return c.UserId; });
  LayOut();
}

}  // namespace brimble
