/*
 * Builds the object tree of the friends page in code and stores the parts in the controller's
 * handles. The page's root carries the controller; under it come the header, the tab strip, the
 * empty notes and the three lists, then the search panel and the chat window that cover them. Each
 * list gets a fixed set of rows, made once with the row's component filled in and its rect
 * registered with the pool. Data is put into those rows later by the views, so the builders set up
 * only layout, colours and fixed labels.
 */
#include "social/friends/friends_page_view.h"

#include <string>

#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"
#include "foundation/ui/popups/popup_views.h"
#include "social/friends/chat_window_view.h"
#include "social/friends/friends_view_parts.h"

namespace brimble {
namespace {

using eng::GameObject;
using eng::text::HAlign;
using eng::ui::Color;
using eng::ui::RectTransform;
using eng::ui::Vec2;
using namespace friends_parts;
using popup_parts::Paint;

// Distances from the page's edges: the top bar and the page title above, the bar below.
constexpr float kUnderTitle = 470;
constexpr float kAboveBar = 280;
// The header and tab strips stack down from the root's top: tabs begin at 130 and the lists at 130
// + 130 = 260. Each strip is drawn 20 shorter than its share, which leaves the gap below it.
constexpr float kHeader = 130;
constexpr float kTabs = 130;
constexpr float kRowHeight = 170;
// Rows are measured from the right edge. An avatar inset by 30 takes up 30 + 130 = 160, so the
// texts at 190 start 30 past it; changing this size means moving those offsets too.
constexpr float kAvatar = 130;

// The name and the line under it, right of the avatar.
eng::ui::Text* Name(GameObject& row, float dy) {
  // Callers pass dy 28 to lift the name above a second line at -36, or 0 to centre it when it
  // stands alone.
  GameObject* node = At(row, "Name", {1, 0.5f}, {-190, dy}, {520, 60});
  return Line(*node, 44, Color::White());
}

eng::ui::Text* Secondary(GameObject& row, const PopupStyle& style) {
  GameObject* node = At(row, "Secondary", {1, 0.5f}, {-190, -36}, {520, 50});
  return Line(*node, 34, style.textMuted);
}

// The presence dots on the avatar's lower left.
void PresenceDots(GameObject& row, eng::Handle<GameObject>& online, eng::Handle<GameObject>& inGame,
                  const PopupStyle& style) {
  // Both dots share one spot, so with both active one would cover the other. Which of them shows
  // is decided when the row is filled, from the friend's online and in-game flags.
  online = Dot(row, {1, 0.5f}, {-130, -50}, 34, style.positive, style);
  inGame = Dot(row, {1, 0.5f}, {-130, -50}, 34, style.cautious, style);
}

eng::ui::Text* LevelBadge(GameObject& row, const PopupStyle& style) {
  GameObject* badge = At(row, "Level", {0, 0.5f}, {30, 0}, {90, 90});
  // The badge takes no raycasts, so a tap on it reaches the row's button.
  Paint(*badge, style.box, style.circle)->SetRaycastTarget(false);
  eng::ui::Text* level = popup_parts::Label(*badge, "Text", "", 36, style.cautious);
  level->SetBold(true);
  return level;
}

ChatListView* ChatList(GameObject& area, const PopupStyle& style) {
  GameObject* content = nullptr;
  // PooledList hands back the scrolled content through its last argument, and the rows must be
  // created under that object rather than under the list itself.
  ObjectPoolingForScroll* list = PooledList(area, "Chats", 14, style, &content);
  // The view sits on the list's own object, so switching that object on or off shows or hides the
  // view and its rows together.
  auto* view = list->gameObject().AddComponent<ChatListView>();
  view->objectPooler = list;
  for (int i = 0; i < kFriendRowPool; ++i) {
    GameObject* row = Row(*content, "Chat", kRowHeight, style);
    auto* item = row->AddComponent<FriendChatItem>();
    item->button = row->AddComponent<CustomButton>();
    item->avatar = Avatar(*row, {1, 0.5f}, {-30, 0}, kAvatar, style);
    item->displayName = Name(*row, 28);
    item->lastMessage = Secondary(*row, style);
    GameObject* date = At(*row, "Date", {0, 0.5f}, {30, 36}, {260, 46});
    item->modifiedDate = Line(*date, 28, style.textMuted, HAlign::Left);
    // Dot writes a raw pointer, while the item keeps a handle, hence the local in between.
    eng::ui::Text* count = nullptr;
    item->unseenMessagesObject = Dot(*row, {0, 0.5f}, {40, -34}, 56, style.negative, style, &count);
    item->unseenMessagesCount = count;
    PresenceDots(*row, item->isOnlineIndicator, item->isInGameIndicator, style);
    // Registering the rect is what makes the row available to the pool; a row left out here would
    // exist but never be handed out for data.
    list->objects.emplace_back(RectTransform::Of(*row));
  }
  return view;
}

FriendsListView* FriendList(GameObject& area, const PopupStyle& style) {
  GameObject* content = nullptr;
  ObjectPoolingForScroll* list = PooledList(area, "Friends", 14, style, &content);
  auto* view = list->gameObject().AddComponent<FriendsListView>();
  view->objectPooler = list;
  for (int i = 0; i < kFriendRowPool; ++i) {
    GameObject* row = Row(*content, "Friend", kRowHeight, style);
    auto* item = row->AddComponent<FriendItem>();
    item->button = row->AddComponent<CustomButton>();
    item->avatar = Avatar(*row, {1, 0.5f}, {-30, 0}, kAvatar, style);
    item->displayName = Name(*row, 0);
    // The level sits at the row's left end, away from the avatar and name, so the name needs no
    // second line and stays centred.
    item->levelDisplayer = LevelBadge(*row, style);
    PresenceDots(*row, item->isOnlineIndicator, item->isInGameIndicator, style);
    list->objects.emplace_back(RectTransform::Of(*row));
  }
  return view;
}

PendingRequestsView* RequestList(GameObject& area, const PopupStyle& style) {
  GameObject* content = nullptr;
  ObjectPoolingForScroll* list = PooledList(area, "Requests", 14, style, &content);
  auto* view = list->gameObject().AddComponent<PendingRequestsView>();
  view->objectPooler = list;
  for (int i = 0; i < kFriendRowPool; ++i) {
    GameObject* row = Row(*content, "Request", kRowHeight, style);
    auto* item = row->AddComponent<RequestFriendShipItem>();
    item->button = row->AddComponent<CustomButton>();
    item->avatar = Avatar(*row, {1, 0.5f}, {-30, 0}, kAvatar, style);
    item->displayName = Name(*row, 28);
    GameObject* level = At(*row, "Level", {1, 0.5f}, {-190, -36}, {200, 50});
    item->level = Line(*level, 34, style.cautious);
    // The buttons are placed from the left: reject covers 30 to 190, and accept starts at 210,
    // which leaves 20 between them.
    item->acceptButton = Pill(*row, "Accept", Names::AcceptRequest(), {0, 0.5f}, {210, 0},
                              {160, 100}, style.positive, style);
    item->rejectButton = Pill(*row, "Reject", Names::RejectRequest(), {0, 0.5f}, {30, 0},
                              {160, 100}, style.negative, style);
    PresenceDots(*row, item->isOnlineIndicator, item->isInGameIndicator, style);
    list->objects.emplace_back(RectTransform::Of(*row));
  }
  return view;
}

SearchView* SearchPanel(GameObject& parent, eng::ui::Insets insets, const PopupStyle& style) {
  GameObject* root = Inset(parent, "Search", insets);
  Paint(*root, style.box, style.panel);
  auto* view = root->AddComponent<SearchView>();
  GameObject* top = At(*root, "Query", {0.5f, 1}, {0, -24}, {0, 120});
  // The anchors now span the panel's width, so the size delta is relative to that span: -48 means
  // 24 free on each side. The zero width given at creation is only a placeholder.
  RectTransform::Of(*top)->SetAnchors({0, 1}, {1, 1});
  RectTransform::Of(*top)->SetSizeDelta({-48, 120});
  CustomButton* close =
      Pill(*top, "Close", Names::Back(), {1, 0.5f}, {0, 0}, {200, 110}, style.boxRaised, style);
  // The device's back button runs the same click handler, so it closes the panel as well.
  close->backButtonTriggersOnClick = true;
  // The listener keeps a handle instead of the raw pointer, so a click that comes after the panel
  // is destroyed does nothing.
  eng::Handle<GameObject> rootHandle(root);
  close->onClick().AddListener([rootHandle] {
    if (GameObject* r = rootHandle.get()) r->SetActive(false);
  });
  GameObject* fieldNode = At(*top, "Name", {1, 0.5f}, {-220, 0}, {560, 110});
  Paint(*fieldNode, style.boxRaised, style.button);
  auto* field = fieldNode->AddComponent<eng::ui::InputField>();
  GameObject* typedNode = Inset(*fieldNode, "Text", {24, 0, 24, 0});
  auto* typed = typedNode->AddComponent<eng::ui::Text>();
  typed->SetFontSize(40);
  typed->SetColor(style.text);
  typed->SetAlignment(HAlign::Natural);
  // With rich text off, markup typed by the player appears as plain characters instead of styling
  // the query.
  typed->SetRichText(false);
  typed->SetRaycastTarget(false);
  GameObject* hintNode = Inset(*fieldNode, "Placeholder", {24, 0, 24, 0});
  eng::ui::Text* hint = Line(*hintNode, 40, style.textMuted);
  hint->SetText(std::string(Names::SearchPlayerHint()));
  field->SetTextComponent(typed);
  field->SetPlaceholder(hint);
  field->SetCaretColor(style.text);
  field->SetCharacterLimit(32);
  view->inputField = field;
  view->searchButton = Pill(*top, "Search", Names::SearchPlayers(), {0, 0.5f}, {0, 0}, {200, 110},
                            style.neutral, style);

  // Insets run left, bottom, right, top. The top 170 clears the query bar, which ends at 24 + 120
  // = 144, and leaves 26 before the results.
  GameObject* area = Inset(*root, "Results", {24, 24, 24, 170});
  GameObject* content = nullptr;
  ObjectPoolingForScroll* list = PooledList(*area, "Players", 14, style, &content);
  view->objectPooler = list;
  for (int i = 0; i < kFriendRowPool; ++i) {
    GameObject* row = Row(*content, "Player", kRowHeight, style);
    auto* item = row->AddComponent<SearchUserItem>();
    item->avatar = Avatar(*row, {1, 0.5f}, {-30, 0}, kAvatar, style);
    item->displayName = Name(*row, 0);
    item->addFriendButton = Pill(*row, "Add", Names::AddFriend(), {0, 0.5f}, {30, 0}, {180, 100},
                                 style.positive, style);
    item->profileButton = Pill(*row, "Profile", Names::Profile(), {0, 0.5f}, {230, 0}, {180, 100},
                               style.neutral, style);
    list->objects.emplace_back(RectTransform::Of(*row));
  }
  // The panel starts hidden, since it would otherwise cover the page; the controller's search
  // button brings it up.
  root->SetActive(false);
  return view;
}

// Raw pointers used only while the page is being built; BuildFriendsPage copies them into the
// controller's handles.
struct Tab {
  CustomButton* button;
  GameObject* marker;
  GameObject* dot;
  eng::ui::Text* dotText;
};

Tab TabButton(GameObject& row, const char* name, std::string_view label, const PopupStyle& style) {
  GameObject* node = eng::ui::CreateUiObject(row, name);
  Paint(*node, style.boxRaised, style.button);
  Tab tab{node->AddComponent<CustomButton>(), nullptr, nullptr, nullptr};
  // The chosen tab stands out: lighter, with a bar under its name.
  tab.marker = Inset(*node, "Selected", {});
  Paint(*tab.marker, style.neutral, style.button)->SetRaycastTarget(false);
  // Created after the marker so that the name is drawn over the marker's fill instead of being
  // hidden by it.
  popup_parts::Label(*node, "Label", label, 42, style.text)->SetBold(true);
  // Anchored to the top left corner and pushed 6 outwards both ways, so the dot overhangs the
  // button's edge.
  tab.dot = Dot(*node, {0, 1}, {-6, 6}, 52, style.negative, style, &tab.dotText);
  return tab;
}

// The note starts inactive, so an empty list is not announced before any data has arrived.
GameObject* EmptyNote(GameObject& area, std::string_view text, const PopupStyle& style) {
  GameObject* note = At(area, "Empty", {0.5f, 0.5f}, {0, 120}, {820, 260});
  popup_parts::Label(*note, "Text", text, 44, style.textMuted);
  note->SetActive(false);
  return note;
}

}  // namespace

FriendsPageParts BuildFriendsPage(GameObject& page, GameObject& overlay, const PopupStyle& style) {
  FriendsPageParts parts;
  // The bottom and top insets keep the root between the bar and the title, and everything placed
  // on the root inherits these limits.
  GameObject* root = Inset(page, "Friends", {0, kAboveBar, 0, kUnderTitle});
  auto* controller = root->AddComponent<FriendsController>();
  parts.controller = controller;

  // The player's code to share, and the search.
  GameObject* header = At(*root, "Header", {0.5f, 1}, {0, 0}, {0, kHeader});
  RectTransform::Of(*header)->SetAnchors({0, 1}, {1, 1});
  RectTransform::Of(*header)->SetSizeDelta({-48, kHeader - 20});
  GameObject* code = At(*header, "Code", {1, 0.5f}, {0, 0}, {640, 110});
  Paint(*code, style.boxRaised, style.button)->SetRaycastTarget(false);
  GameObject* codeLabel = At(*code, "Label", {1, 0.5f}, {-24, 0}, {190, 80});
  Line(*codeLabel, 38, style.textMuted)->SetText(std::string(Names::MyFriendCode()));
  // Inside the 640 wide box, label and value reach 220 + 240 = 460 from the right, and the copy
  // button takes 10 + 150 = 160 from the left, which leaves 20 free.
  GameObject* codeValue = At(*code, "Value", {1, 0.5f}, {-220, 0}, {240, 80});
  controller->uniqueCode = Line(*codeValue, 40, style.cautious, HAlign::Center);
  controller->copyButton =
      Pill(*code, "Copy", Names::CopyCode(), {0, 0.5f}, {10, 0}, {150, 90}, style.neutral, style);
  controller->searchButton = Pill(*header, "Search", Names::SearchPlayers(), {0, 0.5f}, {0, 0},
                                  {300, 110}, style.positive, style);

  // The tabs, in reading order from the right.
  GameObject* tabs = At(*root, "Tabs", {0.5f, 1}, {0, -kHeader}, {0, kTabs - 20});
  RectTransform::Of(*tabs)->SetAnchors({0, 1}, {1, 1});
  RectTransform::Of(*tabs)->SetSizeDelta({-48, kTabs - 20});
  auto* row = tabs->AddComponent<eng::ui::HorizontalLayoutGroup>();
  row->SetSpacing(18);
  // The group sizes its children and stretches them to fill the strip, which is why TabButton sets
  // no size of its own.
  row->SetChildControlSize(true, true);
  row->SetChildForceExpand(true, true);
  // Children are created as chats, friends, requests; the reversal puts the first of them at the
  // right end.
  row->SetReverseArrangement(true);
  controller->layoutGroups.emplace_back(row);
  const Tab chats = TabButton(*tabs, "Chats tab", Names::ChatsTab(), style);
  const Tab friends = TabButton(*tabs, "Friends tab", Names::FriendsTab(), style);
  const Tab requests = TabButton(*tabs, "Requests tab", Names::RequestsTab(), style);
  controller->chatTabButton = chats.button;
  controller->activeChatTab = chats.marker;
  controller->chatNotif = chats.dot;
  controller->chatNotifText = chats.dotText;
  controller->friendsTabButton = friends.button;
  controller->activeFriendsTab = friends.marker;
  controller->friendsNotif = friends.dot;
  controller->friendsNotifText = friends.dotText;
  controller->requestsTabButton = requests.button;
  controller->activeRequestsTab = requests.marker;
  controller->requestsNotif = requests.dot;
  controller->requestsNotifText = requests.dotText;

  // The three lists and their notes all lie in this one area, on top of each other, so only the
  // chosen tab's content should be active at a time.
  GameObject* area = Inset(*root, "Lists", {24, 0, 24, kHeader + kTabs});
  controller->youHaveNoChats = EmptyNote(*area, Names::NoChatsYet(), style);
  controller->youHaveNoFriends = EmptyNote(*area, Names::NoFriendsYet(), style);
  controller->youHaveNoRequests = EmptyNote(*area, Names::NoFriendRequests(), style);
  controller->chatListView = ChatList(*area, style);
  controller->friendsListView = FriendList(*area, style);
  controller->pendingRequestsView = RequestList(*area, style);

  // Both popups must exist before the chat window, which takes them by reference. The controller
  // and the chat window share the same two instances.
  PlayerOptionsPopup* options = BuildPlayerOptionsPopup(overlay, style);
  ConfirmationPopup* confirmation = BuildConfirmationPopup(overlay, style);
  controller->playerOptions = options;
  controller->confirmationPopup = confirmation;
  // Empty insets make the panel cover the whole root, header and tabs included. It is built after
  // the lists, and the chat window after it, so that each lies over what came before.
  parts.search = SearchPanel(*root, {}, style);
  controller->searchView = parts.search;
  parts.chat = BuildChatWindow(*root, {}, overlay, *confirmation, *options, style);
  controller->chatView = parts.chat;
  parts.chatBox = parts.chat->chatBox.get();
  return parts;
}

}  // namespace brimble
