/*
 * Builds the group details popup and fills the handles that its logic works through. The main box
 * is laid out from top to bottom with fixed offsets, followed by two overlays for the join request
 * and for leaving. Member rows are created once, as a fixed pool, and share their sprites; the
 * popup fills them with members later. Callbacks and the clipboard device are not set here, so the
 * caller has to supply them.
 */
#include <string>

#include "engine/ui/ui_tree.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"
#include "social/friends/friends_view_parts.h"
#include "social/groups/badge_view.h"
#include "social/groups/group_popup_parts.h"
#include "social/groups/group_popups_view.h"

namespace brimble {
namespace {

using eng::GameObject;
using eng::ui::Color;
using eng::ui::Vec2;
using namespace friends_parts;
using namespace group_parts;
using popup_parts::Label;
using popup_parts::Node;
using popup_parts::Paint;

// Offsets in the box count from its centre, so they run to 500 either side and 1020 up and down.
constexpr Vec2 kBox{1000, 2040};
constexpr float kMemberRow = 150;

// The sprites come from the caller so that they are made once for the pool rather than once per
// row.
GroupMember* BuildMemberRow(GameObject& content, const PopupStyle& style,
                            const std::shared_ptr<eng::render::Sprite>& others,
                            const std::shared_ptr<eng::render::Sprite>& mine,
                            const std::shared_ptr<eng::render::Sprite> medals[3]) {
  GameObject* row = eng::ui::CreateUiObject(content, "Member");
  eng::ui::RectTransform::Of(*row)->SetSizeDelta({0, kMemberRow});
  auto* member = row->AddComponent<GroupMember>();
  // The image and the button sit on the row itself, which makes the whole row the tap target. It
  // starts with the look for other players, and the row holds both sprites to choose from.
  member->memeberHolder = Paint(*row, Color::White(), others);
  member->userHolder = others;
  member->thisUserHolder = mine;
  member->userButton = row->AddComponent<CustomButton>();

  // The parts are placed leftwards from the right edge: the medal takes 24 to 108, the avatar 126
  // to 238, and the name starts at 258. Widening one means moving those after it.
  GameObject* medal = At(*row, "Medal", {1, 0.5f}, {-24, 0}, {84, 84});
  // Gold is only the starting sprite. The rank number below uses the same rectangle, so it lies on
  // the medal.
  member->rankMedalHolder = Paint(*medal, Color::White(), medals[0]);
  member->rankMedalHolder->SetRaycastTarget(false);
  member->goldMedal = medals[0];
  member->silverMedal = medals[1];
  member->bronzeMedal = medals[2];
  GameObject* rank = At(*row, "Rank", {1, 0.5f}, {-24, 0}, {84, 84});
  member->rankDisplayer = Label(*rank, "Text", "", 36, style.text);
  member->rankDisplayer->SetBold(true);

  member->avatar = Avatar(*row, {1, 0.5f}, {-126, 0}, 112, style);
  member->onlineIndicator = Dot(*row, {1, 0.5f}, {-126, -40}, 30, style.positive, style);

  member->nameDisplayer =
      Written(*At(*row, "Name", {1, 0.5f}, {-258, 24}, {360, 60}), 40, style.text);
  member->nameDisplayer->SetBold(true);
  member->roleDisplayer =
      Line(*At(*row, "Role", {1, 0.5f}, {-258, -32}, {360, 50}), 32, style.cautious);

  // These two count from the row's centre: level spans -292 to -152 and score -462 to -302, which
  // leaves a gap of 10.
  member->levelDisplayer =
      Cell(*row, "Level", Names::GroupMemberLevel(), {-222, 0}, {140, 118}, style);
  member->scoreDisplayer =
      Cell(*row, "Score", Names::GroupMemberScore(), {-382, 0}, {160, 118}, style);
  return member;
}

}  // namespace

GroupDetailsPopup* BuildGroupDetailsPopup(GameObject& parent,
                                          std::shared_ptr<const BadgeSprites> sprites,
                                          const PopupStyle& style) {
  GameObject* root = popup_parts::ModalRoot(parent, "Group details", style);
  // The popup's Awake reads its handles and skips unset ones, so they have to be filled before it
  // runs.
  auto* popup = root->AddComponent<GroupDetailsPopup>();
  GameObject* box = popup_parts::Box(*root, kBox, style);

  popup->badge = BuildBadge(*box, "Badge", {350, 860}, 230, std::move(sprites), style);
  popup->title = Written(*Node(*box, "Title", {-140, 900}, {620, 90}), 56, style.text);
  popup->title->SetBold(true);
  GameObject* about = Node(*box, "Description", {-140, 790}, {620, 120});
  popup->description = Label(*about, "Text", "", 34, style.textMuted, eng::text::HAlign::Right);
  // Players write this text, so markup in it is shown as plain characters. Text too long for the
  // area ends in an ellipsis.
  popup->description->SetRichText(false);
  popup->description->SetDirection(eng::text::TextDirection::RightToLeft);
  popup->description->SetOverflow(eng::text::Overflow::Ellipsis);

  // Three cells of 290 at 320, 0 and -320 leave gaps of 30 and span 930, the width of the code
  // strip below.
  popup->membersCapacity =
      Cell(*box, "Members", Names::GroupMembersLabel(), {320, 640}, {290, 130}, style);
  popup->joiningStatus =
      Cell(*box, "Joining", Names::GroupJoiningLabel(), {0, 640}, {290, 130}, style);
  popup->requiredScore = Cell(*box, "Required score", Names::GroupRequiredScoreLabel(), {-320, 640},
                              {290, 130}, style);
  GameObject* code = Node(*box, "Code", {0, 500}, {930, 110});
  Paint(*code, style.boxRaised, style.button)->SetRaycastTarget(false);
  Label(*At(*code, "Caption", {1, 0.5f}, {-30, 0}, {220, 90}), "Text", Names::GroupCodeLabel(), 34,
        style.textMuted, eng::text::HAlign::Right);
  popup->uniqueId =
      Label(*At(*code, "Value", {0.5f, 0.5f}, {40, 0}, {360, 90}), "Text", "", 44, style.text);
  popup->uniqueId->SetBold(true);
  popup->uniqueId->SetRichText(false);
  popup->copyUniqueIdButton = Pill(*code, "Copy", Names::CopyGroupCode(), {0, 0.5f}, {16, 0},
                                   {200, 84}, style.neutral, style);

  // The members, between the code and the buttons.
  GameObject* area = Inset(*box, "Members list", {24, 230, 24, 600});
  GameObject* content = nullptr;
  // The area lies between y 420 and -790: 600 below the top edge and 230 above the bottom. That
  // clears the code strip, which ends at 445, and the buttons, which begin at -830.
  ObjectPoolingForScroll* list = PooledList(*area, "Members", 12, style, &content);
  const auto others = style.ButtonIn(style.boxRaised);
  const auto mine = style.ButtonIn(style.neutral.WithAlpha(1));
  // The order is a contract with BuildMemberRow, which takes index 0 as gold, 1 as silver and 2 as
  // bronze.
  const std::shared_ptr<eng::render::Sprite> medals[3] = {
      PopupStyle::Tinted(style.circle, Color::FromRgba(0xF2C230ff)),
      PopupStyle::Tinted(style.circle, Color::FromRgba(0xC9CED6ff)),
      PopupStyle::Tinted(style.circle, Color::FromRgba(0xCD7F45ff))};
  for (int i = 0; i < kGroupMemberRows; ++i) {
    GroupMember* row = BuildMemberRow(*content, style, others, mine, medals);
    // The list works on these transforms, so a row left out of it would never be given a member.
    list->objects.push_back(eng::ui::RectTransform::Of(row->gameObject()));
  }
  popup->objectPooler = list;

  // -1020 + 120 gives -900, the centre line of all three buttons. Join overlaps the other two,
  // which works because it shows only to players without a group, while edit and leave need a role
  // in this one.
  const float buttonsY = -kBox.y / 2 + 120;
  popup->joinButton =
      Pill(*box, "Join", "", {0.5f, 0.5f}, {0, buttonsY}, {520, 140}, style.positive, style);
  // The caption starts empty and is written by SetJoiningStatus, so the popup needs the text
  // inside the button as well as the button.
  popup->joinButtonText =
      popup->joinButton->gameObject().GetComponentInChildren<eng::ui::Text>(true);
  popup->editButton = Pill(*box, "Edit", Names::EditGroup(), {0.5f, 0.5f}, {230, buttonsY},
                           {400, 140}, style.neutral, style);
  popup->leaveButton = Pill(*box, "Leave", Names::LeaveGroup(), {0.5f, 0.5f}, {-230, buttonsY},
                            {400, 140}, style.negative, style);

  GameObject* form = nullptr;
  // Overlay returns the inner box to build in and hands back the whole overlay through the last
  // argument. The popup keeps the latter, because that is what it switches on and off.
  GameObject* formBox = Overlay(*box, "Join request", {900, 560}, style, &form);
  Heading(*formBox, "Title", {0, 190}, {820, 90},
          Names::GetJoinText(GroupJoiningStatus::RequestOnly), 48, style);
  popup->joinRequestText =
      Entry(*formBox, "Message", {0, 20}, {820, 200}, Names::JoinRequestHint(), true, style);
  // Caps the message while it is typed; SubmitJoinRequest trims it but does not check its length.
  popup->joinRequestText->SetCharacterLimit(150);
  popup->joinRequestSubmit = Pill(*formBox, "Send", Names::SendJoinRequest(), {0.5f, 0.5f},
                                  {0, -190}, {480, 130}, style.positive, style);
  popup->joinRequestPopup = form;

  GameObject* leave = nullptr;
  GameObject* leaveBox = Overlay(*box, "Leave confirmation", {900, 480}, style, &leave);
  Label(*Node(*leaveBox, "Message", {0, 80}, {800, 220}), "Text", Names::LeaveGroupConfirmation(),
        46, style.text);
  // This button, not the one in the main box, is the one that runs the leave callback.
  popup->confirmLeaveButton = Pill(*leaveBox, "Confirm", Names::LeaveGroup(), {0.5f, 0.5f},
                                   {0, -150}, {440, 130}, style.negative, style);
  popup->leaveGroupConfirmation = leave;
  return popup;
}

}  // namespace brimble
