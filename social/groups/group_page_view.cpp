/*
 * Builds the group page's object tree in code and wires its parts to the components that run it.
 * BuildGroupPage makes three sibling views under one root (no group, unreachable group, the group
 * itself) and puts the chat box in a separate overlay. The feed is a fixed pool of rows, and each
 * row carries every form an event can take. Views, row boxes and chat box are all left inactive,
 * so building shows nothing but the page's ground until other code switches something on. The
 * pieces that callers need later come back in GroupPageParts.
 */
#include "social/groups/group_page_view.h"

#include <string>
#include <utility>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"
#include "social/groups/badge_view.h"

namespace brimble {
namespace {

using namespace popup_parts;
using eng::GameObject;
using eng::text::HAlign;
using eng::ui::Color;
using eng::ui::Insets;
using eng::ui::RectTransform;
using eng::ui::Text;
using eng::ui::Vec2;

// Page measures, in canvas units from the page's centre. The menu's top bar steps aside on this
// page; the bottom bar ends 262 above the bottom.
constexpr float kHeaderY = 1100;
constexpr float kHeaderHeight = 240;
constexpr float kFeedTop = 300;     // inset from the page's top edge
constexpr float kFeedBottom = 440;  // inset from its bottom edge
constexpr float kChatButtonY = -905;
// With a page 1080 wide: 1080 less the feed's insets of 30 + 30 and the column's padding of 16 +
// 16 is 988. A change to either of those has to be carried over here by hand.
constexpr float kRowWidth = 988;  // the feed's width less its margins and padding
// The bubble starts 126 from its side of the row (avatar 110 plus 16), so it reaches 906 of 988
// and leaves 82 free on the far side.
constexpr float kBubbleWidth = 780;
constexpr float kAvatar = 110;
constexpr float kChatWindow = 170;

// A stretched child of `parent` with the given insets (left, bottom, right, top).
GameObject* Stretched(GameObject& parent, const char* name, Insets insets) {
  GameObject* o = eng::ui::CreateUiObject(parent, name);
  RectTransform::Of(*o)->Stretch(insets);
  return o;
}

// Blends each channel in a straight line: t = 0 gives a, t = 1 gives b. Alpha is set to 1 whatever
// the inputs hold, which keeps the feed's pictures opaque. t is not clamped, so callers pass
// values from 0 to 1.
Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// A name of a player or a group: bold, as written, on one line that ends in an ellipsis, and
// right-aligned even when it is written in Latin letters.
void OneLineName(Text& text) {
  text.SetBold(true);
  // With rich text off, markup typed into a name shows as plain characters and cannot restyle the
  // line.
  text.SetRichText(false);
  text.SetOverflow(eng::text::Overflow::Ellipsis);
  text.SetDirection(eng::text::TextDirection::RightToLeft);
}

// The insets shape a named holder, and the text returned sits in an object of its own inside it. A
// caller that moves the text afterwards, as BuildMessage does, places it relative to that holder;
// with empty insets the holder covers the whole parent.
Text* TextIn(GameObject& parent, const char* name, Insets insets, float size, Color color,
             HAlign align) {
  Text* text = Label(*Stretched(parent, name, insets), "Text", "", size, color, align);
  return text;
}

// The label takes the style's onButton colour whatever fill is passed, so a new fill has to stay
// readable under that one colour.
CustomButton* Button(GameObject& parent, const char* name, std::string_view label, Vec2 at,
                     Vec2 size, Color color, const PopupStyle& style, float fontSize = 46) {
  GameObject* node = Node(parent, name, at, size);
  Paint(*node, color, style.button);
  auto* button = node->AddComponent<CustomButton>();
  Label(*node, "Label", label, fontSize, style.onButton)->SetBold(true);
  return button;
}

AvatarHolder* Avatar(GameObject& parent, const char* name, Vec2 anchor, Vec2 at,
                     const PopupStyle& style) {
  GameObject* frame = Node(parent, name, at, {kAvatar, kAvatar});
  RectTransform* rect = RectTransform::Of(*frame);
  // Both anchors are the same point, so the frame keeps its fixed size and its distance from that
  // corner when a tall message stretches the row.
  rect->SetAnchors(anchor, anchor);
  Paint(*frame, style.boxRaised, style.circle);
  return popup_parts::AvatarParts(*frame, kAvatar - 12, {0, kAvatar / 2 + 8}, {56, 38});
}

// The parts of one chat bubble, collected so that a single builder serves both sides of a
// GroupEvent. Into takes four text handles of the same type in a row, so the compiler does not
// notice a swapped pair; keep the order name, role, body, elapsed at each call.
struct MessageBox {
  GameObject* box;
  AvatarHolder* avatar;
  Text *name, *role, *body, *elapsed;

  // Hands the parts to an item's references for one side.
  void Into(eng::Handle<GameObject>& toBox, eng::Handle<AvatarHolder>& toAvatar,
            eng::Handle<Text>& toName, eng::Handle<Text>& toRole, eng::Handle<Text>& toBody,
            eng::Handle<Text>& toElapsed) const {
    toBox = box;
    toAvatar = avatar;
    toName = name;
    toRole = role;
    toBody = body;
    toElapsed = elapsed;
  }
};

// A chat message: the bubble beside the avatar, the player's own on the left.
MessageBox BuildMessage(GameObject& row, const char* name, bool mine, const PopupStyle& style) {
  MessageBox m;
  // The bubble takes the taps for the box's button. The list fades whole rows in to full
  // opacity, so every picture of a row is opaque.
  m.box = Stretched(row, name, {});
  m.box->AddComponent<CustomButton>();
  // The row edge the message hangs on: 0 is left, 1 is right. It serves as both anchor and pivot
  // below, so the two sides differ only in the sign of their offsets.
  const float side = mine ? 0.0f : 1.0f;
  // Anchored to the row's top corner. Half the avatar plus 4 puts its centre 59 in and 59 down,
  // which leaves a margin of 4 at both edges.
  m.avatar = Avatar(*m.box, "Avatar", {side, 1},
                    {mine ? kAvatar / 2 + 4 : -kAvatar / 2 - 4, -kAvatar / 2 - 4}, style);
  GameObject* bubble = eng::ui::CreateUiObject(*m.box, "Bubble");
  RectTransform* b = RectTransform::Of(*bubble);
  // The anchors span the row's full height but meet at one x, so the bubble's height follows the
  // row while its width stays fixed. The size delta of -8 then makes it 8 shorter than the row, 4
  // at the top and 4 at the bottom.
  b->SetAnchors({side, 0}, {side, 1});
  b->SetPivot({side, 0.5f});
  b->SetAnchoredPosition({mine ? kAvatar + 16 : -kAvatar - 16, 0});
  b->SetSizeDelta({kBubbleWidth, -8});
  Paint(*bubble, mine ? Mix(style.boxRaised, style.neutral, 0.45f) : style.boxRaised, style.button);
  const HAlign align = HAlign::Right;
  m.name = TextIn(*bubble, "Name", {}, 32, mine ? style.text : style.cautious, align);
  RectTransform* nameRect = RectTransform::Of(m.name->gameObject());
  nameRect->SetAnchors({0, 1}, {1, 1});
  nameRect->SetPivot({0.5f, 1});
  // In a bubble 780 wide the name gets 780 - 224 = 556. Moved 88 right of centre it runs from 200
  // to 756, which leaves 24 at the right edge.
  nameRect->SetSizeDelta({-224, 50});
  nameRect->SetAnchoredPosition({88, -12});  // 200 free on the left for the role
  OneLineName(*m.name);
  m.role = TextIn(*bubble, "Role", {}, 26, style.textMuted, HAlign::Left);
  RectTransform* role = RectTransform::Of(m.role->gameObject());
  role->SetAnchors({0, 1}, {0, 1});
  role->SetPivot({0, 1});
  role->SetSizeDelta({180, 50});
  role->SetAnchoredPosition({24, -12});
  // The top inset of 64 clears the name line, which ends at 12 + 50 = 62. With the bottom inset of
  // 44 and the bubble's own 8, a text of height h needs a row of h + 116; changing any of these
  // changes the height a row has to be given.
  m.body = TextIn(*bubble, "Message", {24, 44, 24, 64}, 36, style.text, HAlign::Natural);
  m.body->SetRichText(false);
  m.elapsed = TextIn(*bubble, "Elapsed", {}, 24, style.textMuted, HAlign::Left);
  RectTransform* elapsed = RectTransform::Of(m.elapsed->gameObject());
  elapsed->SetAnchors({0, 0}, {1, 0});
  elapsed->SetPivot({0.5f, 0});
  elapsed->SetSizeDelta({-48, 40});
  elapsed->SetAnchoredPosition({0, 6});
  return m;
}

// Builds one pooled row with four boxes laid over the same area: own message, other player's
// message, action line and join request. All the references are set here once, so showing another
// event in the row needs no new objects.
GroupEvent* BuildFeedRow(GameObject& content, const PopupStyle& style,
                         const std::shared_ptr<eng::render::Sprite>& blue,
                         const std::shared_ptr<eng::render::Sprite>& green) {
  GameObject* row = eng::ui::CreateUiObject(content, "Event");
  // Only a starting height. The feed's column does not control child heights, so a row stays at
  // 110 until it is resized for its event.
  RectTransform::Of(*row)->SetSizeDelta({kRowWidth, 110});
  auto* item = row->AddComponent<GroupEvent>();

  MessageBox mine = BuildMessage(*row, "My message", true, style);
  mine.Into(item->myMessage, item->myAvatarHolder, item->myName, item->myRole, item->myMessageText,
            item->myMessageElapsedTime);
  MessageBox other = BuildMessage(*row, "Other message", false, style);
  other.Into(item->otherUserMessage, item->otherAvatarHolder, item->otherUserName, item->otherRole,
             item->otherMessageText, item->otherMessageElapsedTime);

  GameObject* action = Stretched(*row, "Action", {40, 6, 40, 6});
  // White leaves the sprite's own colour untinted. The two looks differ by sprite, not by tint,
  // and the item keeps both so it can swap them.
  item->actionImage = Paint(*action, Color::White(), blue);
  action->AddComponent<CustomButton>();
  item->action = action;
  item->actionText = TextIn(*action, "Text", {24, 0, 24, 0}, 30, style.text, HAlign::Center);
  item->actionBlueSprite = blue;
  item->actionGreenSprite = green;

  GameObject* request = Stretched(*row, "Join request", {0, 6, 0, 6});
  Paint(*request, style.boxRaised, style.panel);
  request->AddComponent<CustomButton>();
  item->joinRequest = request;
  // These insets count from all four edges, so they need a tall box. In one 290 high the name gets
  // 290 - 200 - 20 = 70 and ends 90 below the top, exactly where the note's top inset begins.
  item->requesterName =
      TextIn(*request, "Name", {300, 200, 36, 20}, 36, style.cautious, HAlign::Right);
  OneLineName(*item->requesterName);
  item->joinRequestElapsedTime =
      TextIn(*request, "Elapsed", {36, 200, 700, 20}, 24, style.textMuted, HAlign::Left);
  item->requestBody = TextIn(*request, "Note", {36, 110, 36, 90}, 32, style.text, HAlign::Natural);
  item->requestBody->SetRichText(false);
  GameObject* answers = Stretched(*request, "Answers", {0, 20, 0, 190});
  // Centres at 200 and -200 with a width of 300 leave a gap of 100 between the two answers.
  item->accept = Button(*answers, "Accept", Names::AcceptJoinRequest(), {200, 0}, {300, 90},
                        style.positive, style, 38);
  item->reject = Button(*answers, "Reject", Names::RejectJoinRequest(), {-200, 0}, {300, 90},
                        style.negative, style, 38);

  // The boxes cover one another, so a fresh row starts with none of them active, and showing an
  // event means switching on the one that fits it.
  for (GameObject* box : {mine.box, other.box, action, request}) box->SetActive(false);
  return item;
}

// What BuildFeed hands back. rows and list->objects are filled in step, so the same index means
// the same row in both.
struct Feed {
  eng::ui::ScrollRect* scroll;
  ExpandableObjectPoolingForScroll* list;
  std::vector<GroupEvent*> rows;
};

Feed BuildFeed(GameObject& view, const PopupStyle& style) {
  Feed feed;
  Paint(view, style.box.WithAlpha(0.5f), style.panel);
  // Clips the rows to the view; without it the ones scrolled past its edge would draw over the
  // header and the chat button.
  view.AddComponent<eng::ui::RectMask>();
  feed.scroll = view.AddComponent<eng::ui::ScrollRect>();
  feed.scroll->SetAxes(false, true);
  feed.scroll->SetMovementType(eng::ui::ScrollRect::MovementType::Clamped);
  GameObject* content = eng::ui::CreateUiObject(view, "Content");
  RectTransform* crt = RectTransform::Of(*content);
  // It stands on the bottom and grows upwards, as a chat does.
  crt->SetAnchors({0, 0}, {1, 0});
  crt->SetPivot({0.5f, 0});
  // Zero width delta makes the content as wide as the view. The height is only a start, as the
  // fitter below takes it over.
  crt->SetSizeDelta({0, 0});
  feed.scroll->SetContent(crt);
  auto* column = content->AddComponent<eng::ui::VerticalLayoutGroup>();
  column->SetPadding({16, 16, 16, 16});
  column->SetSpacing(14);
  // The column sets the rows' width but leaves their height alone, because each row is as tall as
  // its event. The fitter then sums them up: two rows of 110 give 16 + 110 + 14 + 110 + 16 = 266.
  column->SetChildControlSize(true, false);
  column->SetChildForceExpand(true, false);
  auto* fitter = content->AddComponent<eng::ui::ContentSizeFitter>();
  fitter->SetVerticalFit(eng::ui::ContentSizeFitter::FitMode::PreferredSize);
  GameObject* holder = eng::ui::CreateUiObject(*content, "Rows");
  RectTransform::Of(*holder)->Stretch();
  // The holder is a child of the content but not a row. Were it not ignored, the column would give
  // it a place and add another spacing of 14.
  holder->AddComponent<eng::ui::LayoutElement>()->SetIgnoreLayout(true);

  feed.list = view.AddComponent<ExpandableObjectPoolingForScroll>();
  feed.list->content = crt;
  feed.list->displayArea = RectTransform::Of(view);
  feed.list->objectHolder = RectTransform::Of(*holder);
  feed.list->verticalLayoutGroup = column;
  feed.list->contentSizeFitter = fitter;
  // Both sprites are made once, ahead of the loop, and shared by every row of the pool.
  const auto blue = style.ButtonIn(Mix(style.box, style.neutral, 0.6f));
  const auto green = style.ButtonIn(Mix(style.box, style.positive, 0.6f));
  for (int i = 0; i < kGroupFeedPool; ++i) {
    GroupEvent* row = BuildFeedRow(*content, style, blue, green);
    feed.rows.push_back(row);
    feed.list->objects.push_back(RectTransform::Of(row->gameObject()));
  }
  return feed;
}

ChatBox* BuildChatBox(GameObject& overlay, const PopupStyle& style,
                      platform::device::Device* keyboard) {
  // This one object is the dimmed ground, the closing button and the panel that the chat box shows
  // or hides, so deactivating it takes the window along.
  GameObject* root = Filler(overlay, "Group chat");
  // A tap beside the window closes the box.
  Paint(*root, style.dim, nullptr);
  auto* closer = root->AddComponent<CustomButton>();
  closer->PlaySound = false;
  GameObject* window = Node(*root, "Window", {0, 0}, {1080, kChatWindow});
  RectTransform* w = RectTransform::Of(*window);
  // Anchor and pivot both lie on the bottom edge, so the window's y position is simply the gap
  // beneath it. The box receives this rect as `window` and can raise it by changing y alone.
  w->SetAnchors({0.5f, 0}, {0.5f, 0});
  w->SetPivot({0.5f, 0});
  Paint(*window, style.boxRaised, nullptr);
  // The field runs from -510 to 290 and the send button from 310 to 510: a gap of 20 between them
  // and 30 to each edge of the 1080 window.
  GameObject* fieldNode = Node(*window, "Input", {-110, 0}, {800, 120});
  Paint(*fieldNode, style.box, style.button);
  auto* field = fieldNode->AddComponent<eng::ui::InputField>();
  Text* typed = TextIn(*fieldNode, "Text", {30, 0, 30, 0}, 38, style.text, HAlign::Natural);
  // A draft shows its markup characters as typed, the same way the feed's message body does.
  typed->SetRichText(false);
  Text* hint =
      TextIn(*fieldNode, "Placeholder", {30, 0, 30, 0}, 38, style.textMuted, HAlign::Right);
  hint->SetText(std::string(Names::WriteGroupMessage()));
  field->SetTextComponent(typed);
  field->SetPlaceholder(hint);
  field->SetCaretColor(style.text);
  field->SetCharacterLimit(200);
  CustomButton* send = Button(*window, "Send", Names::SendGroupMessage(), {410, 0}, {200, 120},
                              style.positive, style, 40);
  auto* box = root->AddComponent<ChatBox>();
  box->SubmitButton = send;
  box->InputField = field;
  box->panel = root;
  box->window = w;
  box->device = keyboard;
  // The listener holds a handle, not a raw pointer, and tests it, so a tap does nothing once the
  // root is gone. Closing only deactivates the box, which keeps its objects and wiring for the
  // next opening.
  eng::Handle<GameObject> rootHandle(root);
  closer->onClick().AddListener([rootHandle] {
    if (rootHandle) rootHandle->SetActive(false);
  });
  root->SetActive(false);
  return box;
}

}  // namespace

// Each call adds a complete new page under `page` and a chat box under `overlay`, so call it once
// per page. The chat box is no child of the page root, and hiding that root does not hide it.
GroupPageParts BuildGroupPage(GameObject& page, GameObject& overlay,
                              std::shared_ptr<const BadgeSprites> sprites, const PopupStyle& style,
                              platform::device::Device* keyboard) {
  GroupPageParts parts;
  GameObject* root = Filler(page, "Group page");
  // Over the page's own title and picture, in the page's colour.
  const eng::ui::Image* ground = page.GetComponent<eng::ui::Image>();
  // A page without an Image of its own falls back to the style's box colour.
  Paint(*root, ground ? ground->color() : style.box, nullptr);
  auto* main = root->AddComponent<GroupMainPage>();
  parts.page = main;

  // Without a group.
  GameObject* none = Filler(*root, "No group");
  Label(*Node(*none, "Message", {0, 260}, {900, 140}), "Text", Names::NoGroupMessage(), 52,
        style.text)
      ->SetBold(true);
  main->searchGroupsButtons.push_back(
      Button(*none, "Search", Names::SearchGroups(), {0, 20}, {640, 150}, style.positive, style));
  main->createGroupButton =
      Button(*none, "Create", Names::CreateGroup(), {0, -170}, {640, 150}, style.neutral, style);
  main->noGroupView = none;

  // A group that could not be reached.
  GameObject* unavailable = Filler(*root, "Unavailable");
  Label(*Node(*unavailable, "Message", {0, 160}, {900, 160}), "Text", Names::GroupUnavailable(), 48,
        style.text);
  main->tryAgainButton = Button(*unavailable, "Try again", Names::GroupTryAgain(), {0, -60},
                                {560, 150}, style.neutral, style);
  main->unavailableView = unavailable;

  // The group.
  GameObject* group = Filler(*root, "Group");
  GameObject* header = Node(*group, "Header", {0, kHeaderY}, {1020, kHeaderHeight});
  Paint(*header, style.box, style.panel);
  // The whole header is the button that opens the group's details, not just the badge or the
  // title.
  main->groupInfoButton = header->AddComponent<CustomButton>();
  // The badge spans 300 to 500 from the header's centre, and the title's right inset of 240 ends
  // it at 270, 30 short of the badge. `sprites` is moved from here and must not be used further
  // down.
  main->badge = BuildBadge(*header, "Badge", {400, 0}, 200, std::move(sprites), style);
  main->groupName = TextIn(*header, "Title", {40, 110, 240, 30}, 54, style.text, HAlign::Right);
  OneLineName(*main->groupName);
  GameObject* online = Node(*header, "Online", {-30, -55}, {700, 70});
  // The dot takes no raycasts, so a tap on it reaches the header's button.
  Paint(*Node(*online, "Dot", {330, 0}, {26, 26}), style.positive, style.circle)
      ->SetRaycastTarget(false);
  // Count and label are both right-aligned, the count ending 50 from the right and the label 150.
  // That leaves 100 units for the digits; a longer number would run into the label.
  main->groupOnlineCount = TextIn(*online, "Count", {440, 0, 50, 0}, 38, style.text, HAlign::Right);
  TextIn(*online, "Label", {0, 0, 150, 0}, 34, style.textMuted, HAlign::Right)
      ->SetText(std::string(Names::GroupOnline()));

  GameObject* feedView = Stretched(*group, "Feed", {30, kFeedBottom, 30, kFeedTop});
  Feed feed = BuildFeed(*feedView, style);
  parts.list = feed.list;
  parts.rows = feed.rows;
  main->scrollRect = feed.scroll;
  // The event manager sits on the root and not on `group`, so it stays active while the group view
  // is hidden.
  auto* events = root->AddComponent<GroupEventManager>();
  events->objectPooler = feed.list;
  main->messageHistoryManager = events;
  parts.feed = events;

  main->openChatBoxButton = Button(*group, "Open chat", Names::SendMessage(), {0, kChatButtonY},
                                   {900, 130}, style.positive, style);
  // Made after the feed so that it draws over it. Its centre is 190 above the chat button's, which
  // leaves 190 - 65 - 55 = 70 between the two.
  GameObject* down = Node(*group, "Scroll down", {-440, kChatButtonY + 190}, {110, 110});
  Paint(*down, style.boxRaised, style.circle);
  main->scrollDownButton = down->AddComponent<CustomButton>();
  Label(*down, "Glyph", "▼", 44, style.text);
  main->groupView = group;

  parts.chat = BuildChatBox(overlay, style, keyboard);
  main->chatBox = parts.chat;

  // Which view applies depends on the group's state, which is not known here, so all three start
  // hidden. The root stays active and shows only its ground colour.
  none->SetActive(false);
  unavailable->SetActive(false);
  group->SetActive(false);
  return parts;
}

}  // namespace brimble
