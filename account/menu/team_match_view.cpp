/*
 * Builds the widgets of the team match in code and hooks them to a TeamMatchMakeController.
 * BuildTeamMatch creates the start button and the controller, then lets one builder each make the
 * choice popup, the friend picker, the waiting popup and the invitation banner, and stores the
 * results in the controller's handles. The popups and the banner go under screens, the start
 * button and the controller under page. The search page, table page, game data and friends source
 * are not set here, so they have to be supplied separately.
 */
#include "account/menu/team_match_view.h"

#include "engine/core/bind_alive.h"
#include "engine/ui/grey_effect.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"

namespace brimble {
namespace {

using eng::GameObject;
using eng::ui::RectTransform;
using eng::ui::Vec2;
using namespace popup_parts;

// The picker's column controls the width of its rows but not their height, so this value is what
// gives a row its height.
constexpr float kRowHeight = 150;

// The frame is 12 units larger than the picture, which leaves a rim of 6 on every side: a size of
// 110 gives a frame of 122. The other measures scale with the size too, here to {0, 60.5} and {66,
// 44}. The frame is no raycast target, so it does not catch taps meant for what lies behind it.
AvatarHolder* Avatar(GameObject& parent, Vec2 at, float size, const PopupStyle& style) {
  GameObject* frame = Node(parent, "Avatar", at, {size + 12, size + 12});
  Paint(*frame, style.boxRaised, style.circle)->SetRaycastTarget(false);
  return AvatarParts(*frame, size, {0, size * 0.55f}, {size * 0.6f, size * 0.4f});
}

// Sets right-to-left direction on every label made here, including those created empty and filled
// later. The label is returned so that the caller can style it or keep a handle to it.
eng::ui::Text* TextAt(GameObject& parent, const char* name, Vec2 at, Vec2 size,
                      std::string_view text, float fontSize, eng::ui::Color color) {
  GameObject* node = Node(parent, name, at, size);
  eng::ui::Text* label = Label(*node, "Text", text, fontSize, color);
  label->SetDirection(eng::text::TextDirection::RightToLeft);
  return label;
}

// Takes the controller because it fills two of its button handles itself; the returned root
// becomes selectTeammatePopup. The buttons are 140 high with centres at 40 and -140, so they span
// 110 to -30 and -70 to -210, with 40 between them.
GameObject* BuildChoice(GameObject& screens, const PopupStyle& style,
                        TeamMatchMakeController& controller) {
  GameObject* root = ModalRoot(screens, "Team choice", style);
  GameObject* box = Box(*root, {820, 560}, style);
  TextAt(*box, "Title", {0, 190}, {760, 100}, Names::TeamGame(), 56, style.text)->SetBold(true);
  controller.quickMatchButton = LabelledButton(*box, "Quick match", Names::QuickMatch(), {0, 40},
                                               {620, 140}, nullptr, style.positive, style);
  controller.selectTeammateButton =
      LabelledButton(*box, "Choose teammate", Names::ChooseTeammate(), {0, -140}, {620, 140},
                     nullptr, style.neutral, style);
  CustomButton* close = CloseCross(*box, {340, 210}, 100, style);
  // Hides the popup without destroying it, since the controller shows the same object again at the
  // next table click.
  close->onClick().AddListener(eng::BindAlive(root, &GameObject::SetActive, false));
  return root;
}

InviteFriendItem* BuildRow(GameObject& holder, const PopupStyle& style) {
  GameObject* row = eng::ui::CreateUiObject(holder, "Friend");
  RectTransform::Of(*row)->SetSizeDelta({0, kRowHeight});
  Paint(*row, style.boxRaised, style.panel);
  row->AddComponent<eng::ui::GreyEffect>();
  auto* item = row->AddComponent<InviteFriendItem>();
  item->button = row->AddComponent<CustomButton>();
  item->isNotAvailable = row->GetComponent<eng::ui::GreyEffect>();
  item->avatar = Avatar(*row, {300, 0}, 110, style);
  item->displayName = TextAt(*row, "Name", {20, 20}, {400, 70}, "", 44, style.text);
  // The online and the in-game line share one position, so they would print over each other if
  // both were visible; the item gets a handle to each to switch them.
  GameObject* online = Node(*row, "Online", {20, -40}, {400, 50});
  Label(*online, "Text", Names::FriendOnline(), 34, style.positive);
  item->isOnlineIndicator = online;
  GameObject* inGame = Node(*row, "In game", {20, -40}, {400, 50});
  Label(*inGame, "Text", Names::FriendInGame(), 34, style.cautious);
  item->isInGameIndicator = inGame;
  // A row starts hidden, so its empty name and both state lines are not seen; whoever fills the
  // row has to activate it.
  row->SetActive(false);
  return item;
}

ChooseTeammatePopup* BuildPicker(GameObject& screens, const PopupStyle& style) {
  GameObject* root = ModalRoot(screens, "Choose teammate", style);
  auto* popup = root->AddComponent<ChooseTeammatePopup>();
  GameObject* box = Box(*root, {900, 1400}, style);
  TextAt(*box, "Title", {-50, 610}, {700, 110}, Names::ChooseTeammateTitle(), 50, style.text)
      ->SetBold(true);
  GameObject* list = Node(*box, "Friends", {0, -20}, {840, 1100});
  RectTransform* rect = RectTransform::Of(*list);
  // Moving the pivot to the top edge makes the list hang from there. The position is set again to
  // keep it in place: centre -20 plus half of 1100 gives 530.
  rect->SetPivot({0.5f, 1});
  rect->SetAnchoredPosition({0, 530});
  auto* column = list->AddComponent<eng::ui::VerticalLayoutGroup>();
  // With this spacing three rows take 3 * 150 + 2 * 14 = 478 units.
  column->SetSpacing(14);
  column->SetChildControlSize(true, false);
  column->SetChildForceExpand(true, false);
  column->SetChildAlignment(eng::ui::TextAnchor::UpperCenter);
  popup->friendHolder = list;
  // The style is captured by value because rows are built after this function has returned, when
  // its reference may no longer be valid.
  popup->inviteFriendPrefab = [style](GameObject& holder) { return BuildRow(holder, style); };
  CustomButton* close = CloseCross(*box, {380, 610}, 110, style);
  // Goes through the popup's own Close, the same way the controller shuts it, and does not just
  // deactivate the root.
  close->onClick().AddListener(eng::BindAlive(popup, &ChooseTeammatePopup::Close));
  return popup;
}

WaitingForTeammatePopup* BuildWaiting(GameObject& screens, const PopupStyle& style) {
  GameObject* root = ModalRoot(screens, "Waiting for teammate", style);
  auto* popup = root->AddComponent<WaitingForTeammatePopup>();
  GameObject* box = Box(*root, {820, 760}, style);
  popup->avatarHolder = Avatar(*box, {0, 200}, 200, style);
  popup->displayName = TextAt(*box, "Name", {0, 20}, {760, 90}, "", 50, style.text);
  popup->waitingText = TextAt(*box, "Waiting", {0, -90}, {760, 90}, "", 44, style.textMuted);
  // No action is bound here: the controller passes CancelInvite to OpenPopup along with the
  // friend's details.
  popup->cancelButton = LabelledButton(*box, "Cancel", Names::CancelTeamInvite(), {0, -260},
                                       {520, 130}, nullptr, style.negative, style);
  return popup;
}

MatchInviteNotif* BuildBanner(GameObject& screens, const PopupStyle& style) {
  // The holder passes taps through; only the banner's box takes them.
  GameObject* holder = Filler(screens, "Team invitation");
  auto* notif = holder->AddComponent<MatchInviteNotif>();
  GameObject* body = Node(*holder, "Body", {0, 0}, {1000, 330});
  RectTransform* rect = RectTransform::Of(*body);
  // Both anchors sit at the middle of the top edge, so the banner keeps its size and follows that
  // edge whatever the screen's height.
  rect->SetAnchors({0.5f, 1}, {0.5f, 1});
  // Pivot y 0 hangs the banner above the top edge; 1 brings it into view.
  rect->SetPivot({0.5f, 0});
  // The offset stays zero because the pivot alone places the banner: at a pivot y of 0.5, half of
  // its 330 units, 165, would be in view.
  rect->SetAnchoredPosition({0, 0});
  Paint(*body, style.box, style.panel);
  notif->body = rect;
  TextAt(*body, "Title", {-40, 110}, {700, 70}, Names::TeamInviteTitle(), 40, style.textMuted);
  notif->avatar = Avatar(*body, {380, 20}, 170, style);
  // The name, entry and reward start empty, since they depend on the invitation on show. As
  // children of the body they move along with it.
  notif->displayNameText = TextAt(*body, "Name", {-40, 40}, {700, 70}, "", 48, style.text);
  notif->entryText = TextAt(*body, "Entry", {110, -30}, {400, 60}, "", 38, style.cautious);
  notif->rewardText = TextAt(*body, "Reward", {-190, -30}, {400, 60}, "", 38, style.positive);
  notif->acceptButton = LabelledButton(*body, "Accept", Names::AcceptTeamInvite(), {140, -115},
                                       {300, 90}, nullptr, style.positive, style);
  notif->rejectButton = LabelledButton(*body, "Reject", Names::RejectTeamInvite(), {-200, -115},
                                       {300, 90}, nullptr, style.negative, style);
  return notif;
}

}  // namespace

// The controller is created before the popups because BuildChoice writes into it. Its Awake reads
// the handles set here, so they must be filled by the time that runs. The returned controller
// still needs SetSignalR before it hears of any invitation.
TeamMatchMakeController* BuildTeamMatch(GameObject& page, GameObject& screens,
                                        const PopupStyle& style) {
  // In the gap between the tables card and the shortcuts row under it.
  GameObject* start = Node(page, "Team start", {0, -592}, {560, 110});
  Paint(*start, style.neutral, style.button);
  auto* startButton = start->AddComponent<CustomButton>();
  Label(*start, "Label", Names::TeamGame(), 44, style.onButton)->SetBold(true);

  GameObject* node = eng::ui::CreateUiObject(page, "Team match");
  auto* controller = node->AddComponent<TeamMatchMakeController>();
  controller->startTeamMatchButton = startButton;
  controller->selectTeammatePopup = BuildChoice(screens, style, *controller);
  controller->chooseTeammatePopup = BuildPicker(screens, style);
  controller->waitingForTeammatePopup = BuildWaiting(screens, style);
  controller->matchInviteNotif = BuildBanner(screens, style);
  return controller;
}

}  // namespace brimble
