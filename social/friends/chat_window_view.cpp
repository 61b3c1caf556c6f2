/*
 * Builds the conversation window in code: its header, the pooled list of bubbles, the footer and
 * the input box that opens over it. BuildChatWindow puts the parts together, calling
 * BuildChatBubble for each pooled row and once more for a measuring template, and BuildChatInput
 * for the text entry. Each builder creates objects, styles them and stores them in the fields of
 * ChatView, ChatMessage or ChatBox, which do the work at run time. The window, the input box and
 * the template are left inactive; ChatView::OpenChat and OpenChatBox switch the first two on.
 */
#include "social/friends/chat_window_view.h"

#include <string>

#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"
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

// The header and footer heights are also the top and bottom insets of the message area, so the
// list stays clear of both.
constexpr float kHeader = 150;
constexpr float kFooter = 150;
constexpr float kMessageText = 40;
constexpr float kTimeText = 26;
constexpr float kInputWindow = 170;

// A tick as a phone draws it: a short stroke down to the right, a long one up.
void Tick(GameObject& parent, float x, Color color) {
  GameObject* shortStroke = popup_parts::Node(parent, "Short", {x - 6, -2}, {12, 4});
  RectTransform::Of(*shortStroke)->SetLocalRotationZ(-45);
  Paint(*shortStroke, color, nullptr)->SetRaycastTarget(false);
  GameObject* longStroke = popup_parts::Node(parent, "Long", {x + 4, 2}, {22, 4});
  RectTransform::Of(*longStroke)->SetLocalRotationZ(50);
  Paint(*longStroke, color, nullptr)->SetRaycastTarget(false);
}

// The box starts 18 in and is 50 wide, so it ends at 68, within the 80 that
// ChatMessage::kTicksWidth keeps free beside the time.
GameObject* Ticks(GameObject& box, const char* name, int count, Color color) {
  GameObject* ticks = At(box, name, {0, 0}, {18, 12}, {50, 26});
  // Otherwise the bubble's vertical layout would stack the ticks as a third line under the time.
  ticks->AddComponent<eng::ui::LayoutElement>()->SetIgnoreLayout(true);
  // The second tick stands 12 to the right of the first, at 26 after 14, so the two overlap.
  for (int i = 0; i < count; ++i) Tick(*ticks, 14.0f + static_cast<float>(i) * 12, color);
  return ticks;
}

// One side of a bubble: its box at the row's top corner, the message and its time.
struct SideParts {
  RectTransform* holder;
  eng::ui::Text* message;
  eng::ui::Text* time;
  eng::ui::VerticalLayoutGroup* layout;
};

// The size given here is a starting value; ChatMessage::Layout sets the box to fit its text.
SideParts Side(GameObject& row, const char* name, Vec2 corner, Color color, HAlign timeAlign,
               const PopupStyle& style) {
  GameObject* box = At(row, name, corner, {0, 0}, {200, 100});
  Paint(*box, color, style.panel);
  auto* layout = box->AddComponent<eng::ui::VerticalLayoutGroup>();
  // ChatMessage::Layout reads this padding and the spacing back: a message 50 high with a time 30
  // high gives 18 + 16 + 50 + 4 + 30 = 118.
  layout->SetPadding({28, 28, 18, 16});
  layout->SetSpacing(4);
  layout->SetChildControlSize(true, true);
  // The texts fill the box's width but keep their own heights, which Layout's sum depends on.
  layout->SetChildForceExpand(true, false);
  GameObject* messageNode = eng::ui::CreateUiObject(*box, "Message");
  auto* message = messageNode->AddComponent<eng::ui::Text>();
  message->SetFontSize(kMessageText);
  message->SetColor(style.text);
  // Layout reads the message's height at the clamped width, so a long text has to wrap there.
  message->SetWrap(true);
  message->SetAlignment(HAlign::Natural);
  // The texts take no taps, leaving them to the box behind, where the partner's side has its
  // button.
  message->SetRaycastTarget(false);
  GameObject* timeNode = eng::ui::CreateUiObject(*box, "Time");
  auto* time = timeNode->AddComponent<eng::ui::Text>();
  time->SetFontSize(kTimeText);
  time->SetColor(style.textMuted);
  time->SetAlignment(timeAlign);
  time->SetRaycastTarget(false);
  return {RectTransform::Of(*box), message, time, layout};
}

}  // namespace

ChatMessage* BuildChatBubble(GameObject& parent, const char* name, const PopupStyle& style) {
  GameObject* row = eng::ui::CreateUiObject(parent, name);
  // The height is provisional: SetData replaces it with the bubble's own and keeps the width.
  RectTransform::Of(*row)->SetSizeDelta({0, 120});
  auto* bubble = row->AddComponent<ChatMessage>();
  // The player's own on the left, the partner's on the right, as a Persian chat reads.
  const SideParts mine = Side(*row, "Mine", {0, 1}, style.neutral, HAlign::Right, style);
  bubble->myHolder = mine.holder;
  bubble->myMessage = mine.message;
  bubble->myCreatedTime = mine.time;
  bubble->myLayoutGroup = mine.layout;
  // Replaces the muted color that Side gave the time, so it has to come after that call.
  mine.time->SetColor(style.text.WithAlpha(0.75f));
  // Both sets of ticks sit in the same place; SetData shows one and hides the other by the
  // message's seen state.
  bubble->myIsNotSeen = Ticks(mine.holder->gameObject(), "NotSeen", 1, style.text.WithAlpha(0.75f));
  bubble->myIsSeen = Ticks(mine.holder->gameObject(), "Seen", 2, style.cautious);
  const SideParts theirs = Side(*row, "Theirs", {1, 1}, style.boxRaised, HAlign::Left, style);
  bubble->friendHolder = theirs.holder;
  bubble->friendMessage = theirs.message;
  bubble->friendCreatedTime = theirs.time;
  bubble->friendLayoutGroup = theirs.layout;
  // The button is on the box itself, so a tap anywhere in the bubble counts; ChatMessage::Start
  // gives it its action.
  bubble->friendButton = theirs.holder->gameObject().AddComponent<CustomButton>();
  // These limit the text's width, before the padding of 56: a text 60 wide gives a box of 176, and
  // one 900 wide wraps at 700 in a box of 756.
  bubble->myMinSize = bubble->friendMinSize = 120;
  bubble->myMaxSize = bubble->friendMaxSize = 700;
  return bubble;
}

ChatBox* BuildChatInput(GameObject& overlay, const PopupStyle& style) {
  GameObject* root = popup_parts::Filler(overlay, "ChatBox");
  root->SetActive(false);
  auto* box = root->AddComponent<ChatBox>();
  // A tap beside the window puts the box away.
  GameObject* dim = popup_parts::Filler(*root, "Dim");
  Paint(*dim, style.dim, nullptr);
  auto* dismiss = dim->AddComponent<CustomButton>();
  dismiss->PlaySound = false;
  // The click looks the object up through a handle, so it does nothing if the box is gone by then.
  eng::Handle<GameObject> rootHandle(root);
  dismiss->onClick().AddListener([rootHandle] {
    if (GameObject* r = rootHandle.get()) r->SetActive(false);
  });
  GameObject* window = At(*root, "Window", {0.5f, 0}, {0, 0}, {1080, kInputWindow});
  // Anchored to both bottom corners, the width becomes an offset from the parent's, so 0 below
  // means full width in place of the 1080 above.
  RectTransform::Of(*window)->SetAnchors({0, 0}, {1, 0});
  RectTransform::Of(*window)->SetSizeDelta({0, kInputWindow});
  Paint(*window, style.boxRaised, nullptr);
  // Around the middle the field spans -290 to 510 and the send button -500 to -300, which leaves
  // 10 between them.
  GameObject* fieldNode = At(*window, "Input", {0.5f, 0.5f}, {110, 0}, {800, 120});
  Paint(*fieldNode, style.box, style.button);
  auto* field = fieldNode->AddComponent<eng::ui::InputField>();
  GameObject* typedNode = Inset(*fieldNode, "Text", {30, 0, 30, 0});
  auto* typed = typedNode->AddComponent<eng::ui::Text>();
  typed->SetFontSize(38);
  typed->SetColor(style.text);
  typed->SetAlignment(HAlign::Natural);
  // Tags typed by the player stay visible as text, as they do in the bubbles, where the message is
  // escaped.
  typed->SetRichText(false);
  typed->SetRaycastTarget(false);
  // Has the same insets and font size as the typed text, so the hint stands where typing begins.
  GameObject* hintNode = Inset(*fieldNode, "Placeholder", {30, 0, 30, 0});
  eng::ui::Text* hint = Line(*hintNode, 38, style.textMuted);
  hint->SetText(std::string(Names::WriteMessageHint()));
  field->SetTextComponent(typed);
  field->SetPlaceholder(hint);
  field->SetCaretColor(style.text);
  field->SetCharacterLimit(500);
  CustomButton* send = Pill(*window, "Send", Names::SendChatMessage(), {0.5f, 0.5f}, {-400, 0},
                            {200, 120}, style.positive, style);
  // The submit action is left out here; ChatView::OpenChat sets it for each conversation.
  box->SubmitButton = send;
  box->InputField = field;
  box->panel = root;
  box->window = RectTransform::Of(*window);
  return box;
}

// The input box goes under `overlay`, not under the window, so hiding the window does not hide it;
// ChatView::Hide switches both off.
ChatView* BuildChatWindow(GameObject& parent, eng::ui::Insets insets, GameObject& overlay,
                          ConfirmationPopup& confirmation, PlayerOptionsPopup& options,
                          const PopupStyle& style) {
  GameObject* root = Inset(parent, "Chat", insets);
  Paint(*root, style.box, style.panel);
  auto* view = root->AddComponent<ChatView>();
  view->confirmationPopup = &confirmation;
  view->playerOptionsPopup = &options;

  GameObject* header = At(*root, "Header", {0.5f, 1}, {0, 0}, {0, kHeader});
  RectTransform::Of(*header)->SetAnchors({0, 1}, {1, 1});
  RectTransform::Of(*header)->SetSizeDelta({0, kHeader});
  CustomButton* close = Pill(*header, "Close", Names::Back(), {1, 0.5f}, {-24, 0}, {220, 100},
                             style.boxRaised, style);
  // The device's back button acts as a press of this one.
  close->backButtonTriggersOnClick = true;
  view->closeButton = close;
  // The title reaches 260 to each side of the middle and the delete button takes 264 from the left
  // edge, so they stay apart in a window at least 1048 wide.
  GameObject* titleNode = At(*header, "Title", {0.5f, 0.5f}, {0, 0}, {520, 90});
  view->title = Line(*titleNode, 48, style.text, HAlign::Center);
  view->title->SetBold(true);
  view->deleteChatButton = Pill(*header, "Delete", Names::DeleteChat(), {0, 0.5f}, {24, 0},
                                {240, 100}, style.negative, style);

  GameObject* area = Inset(*root, "Messages", {16, kFooter, 16, kHeader});
  GameObject* content = nullptr;
  ObjectPoolingForScroll* list = PooledList(*area, "List", 18, style, &content);
  // Works with contentMinimum: once the content is at least as high as the view, a few bubbles
  // gather at its bottom edge.
  list->verticalLayoutGroup->SetChildAlignment(eng::ui::TextAnchor::LowerCenter);
  view->contentMinimum = content->AddComponent<eng::ui::LayoutElement>();
  view->chatParent = list;
  view->scrollRect = list->gameObject().GetComponent<eng::ui::ScrollRect>();
  // The pool has to be complete before the window first binds its rows, because ChatView::BindRows
  // goes through them once.
  for (int i = 0; i < kChatBubblePool; ++i) {
    const std::string name = "Bubble " + std::to_string(i);
    list->objects.emplace_back(
        RectTransform::Of(BuildChatBubble(*content, name.c_str(), style)->gameObject()));
  }
  // Comes from the same builder as the rows, so fonts, padding and limits match and measured
  // heights fit the shown bubbles. Its parent is the window, which keeps it out of the list's
  // layout and pool.
  ChatMessage* prefab = BuildChatBubble(*root, "Bubble template", style);
  prefab->gameObject().SetActive(false);
  view->messagePrefab = prefab;

  // Raised by 18 and 36 lower than its strip, the footer is 114 high with 18 free above and below.
  GameObject* footer = At(*root, "Footer", {0.5f, 0}, {0, 18}, {0, kFooter - 36});
  RectTransform::Of(*footer)->SetAnchors({0, 0}, {1, 0});
  // With stretched anchors, -48 leaves 24 free at each side.
  RectTransform::Of(*footer)->SetSizeDelta({-48, kFooter - 36});
  Paint(*footer, style.boxRaised, style.button);
  // The footer looks like a text field but is one large button; typing happens in the input box it
  // opens.
  view->chatButton = footer->AddComponent<CustomButton>();
  GameObject* hint = Inset(*footer, "Hint", {30, 0, 30, 0});
  Line(*hint, 38, style.textMuted)->SetText(std::string(Names::WriteMessageHint()));

  view->chatBox = BuildChatInput(overlay, style);
  root->SetActive(false);
  return view;
}

}  // namespace brimble
