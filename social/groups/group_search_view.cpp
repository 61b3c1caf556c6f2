/*
 * Builds the widget tree of the group search popup and stores the widgets in the popup component's
 * handles; the behaviour lives in GroupSearchPopup, which attaches its listeners in Awake. The box
 * holds a heading, a pooled list of result rows with a no-results label, and a masked filter panel
 * that hangs over the list. Offsets of the panel's rows run down from its top edge, so they have
 * to agree with the folded and unfolded heights that GroupSearchPopup animates to.
 */
#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/toggle.h"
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

constexpr Vec2 kBox{1000, 2100};
// Measured up from the box's centre. The box's top is at 2100 / 2 = 1050, so the panel starts 170
// below it and, folded to 310, ends at 570. The results area is inset by 1050 - 880 + 310 + 20 =
// 500 from the top, which puts it at 550, a gap of 20 under the panel.
constexpr float kFilterTop = 880;  // the filter panel hangs from here
constexpr float kGroupRow = 170;

// Makes one row without data and fills the handles of its GroupHolder; the group itself comes
// later, when GroupSearchPopup::AssignGroup calls FillData. The row as a whole is the button.
GroupHolder* BuildGroupRow(GameObject& content, const std::shared_ptr<const BadgeSprites>& sprites,
                           const PopupStyle& style) {
  GameObject* row = Row(content, "Group", kGroupRow, style);
  auto* holder = row->AddComponent<GroupHolder>();
  holder->openGroupButton = row->AddComponent<CustomButton>();
  // The name comes first, so that the row reads as its name.
  holder->title = Written(*At(*row, "Title", {1, 0.5f}, {-190, 22}, {560, 70}), 46, style.text);
  holder->title->SetBold(true);
  GameObject* count = At(*row, "Members", {1, 0.5f}, {-190, -38}, {560, 50});
  Label(*count, "Caption", Names::GroupMembersLabel(), 32, style.textMuted,
        eng::text::HAlign::Right);
  // The number has a text of its own, apart from the fixed caption. It runs left to right but
  // stays aligned to the right, beside the caption.
  holder->members = Line(*At(*count, "Count", {1, 0.5f}, {-110, 0}, {300, 50}), 32, style.cautious);
  holder->members->SetDirection(eng::text::TextDirection::LeftToRight);
  holder->members->SetAlignment(eng::text::HAlign::Right);
  Badge* badge = BuildBadge(*row, "Badge", {400, 0}, 140, sprites, style);
  holder->badge = badge;
  return holder;
}

// A range of the filter: its caption, then the lowest and the highest value's steppers.
void RangeRow(GameObject& panel, const char* name, std::string_view caption, float y, Stepper& low,
              Stepper& high, const PopupStyle& style) {
  // y counts from the panel's top edge, so it is negative. The lower limit's stepper sits to the
  // right of the upper one's, at 110 against -255, and so comes first when read from right to
  // left.
  GameObject* row = At(panel, name, {0.5f, 1}, {0, y}, {940, 100});
  Label(*At(*row, "Caption", {1, 0.5f}, {-10, 0}, {220, 90}), "Text", caption, 34, style.text,
        eng::text::HAlign::Right);
  low = BuildStepper(*row, "From", {110, 0}, "+", "-", 150, style);
  high = BuildStepper(*row, "To", {-255, 0}, "+", "-", 150, style);
}

}  // namespace

GroupSearchPopup* BuildGroupSearchPopup(GameObject& parent,
                                        std::shared_ptr<const BadgeSprites> sprites,
                                        const PopupStyle& style) {
  GameObject* root = popup_parts::ModalRoot(parent, "Group search", style);
  // Awake attaches listeners and writes labels through the handles assigned below, so they have to
  // be filled before it runs.
  auto* popup = root->AddComponent<GroupSearchPopup>();
  GameObject* box = popup_parts::Box(*root, kBox, style);
  Heading(*box, "Title", {0, 975}, {900, 100}, Names::SearchGroups(), 56, style);

  // The groups found, under the folded filter panel; unfolded, the panel lies over them.
  GameObject* area =
      Inset(*box, "Results",
            {24, 40, 24, kBox.y / 2 - kFilterTop + GroupSearchPopup::kFoldedHeight + 20});
  GameObject* content = nullptr;
  ObjectPoolingForScroll* list = PooledList(*area, "Groups", 14, style, &content);
  // A fixed set of rows is built up front and handed to the pool, so this loop does not depend on
  // how many groups a search finds.
  for (int i = 0; i < kGroupSearchRows; ++i) {
    GroupHolder* row = BuildGroupRow(*content, sprites, style);
    list->objects.push_back(eng::ui::RectTransform::Of(row->gameObject()));
  }
  popup->objectPooler = list;
  GameObject* empty = Node(*area, "No results", {0, 0}, {800, 200});
  Label(*empty, "Text", Names::NoGroupFound(), 44, style.textMuted);
  // Hidden until GetSearchResult receives an empty list, so the popup does not report a lack of
  // groups before the first reply.
  empty->SetActive(false);
  popup->noResults = empty;

  GameObject* panel =
      At(*box, "Filters", {0.5f, 0.5f}, {0, kFilterTop}, {960, GroupSearchPopup::kFoldedHeight});
  // The pivot at the top edge keeps that edge in place while ToggleExtraDetails changes the
  // height: unfolding moves only the bottom edge, from 570 down to 200 above the box's centre.
  eng::ui::RectTransform::Of(*panel)->SetPivot({0.5f, 1});
  Paint(*panel, style.boxRaised, style.panel);
  // Clips what lies beyond the panel's current height. The name and action rows fit within the
  // folded 310; the rows from 320 down show only as it unfolds.
  panel->AddComponent<eng::ui::RectMask>();
  popup->searchBox = eng::ui::RectTransform::Of(*panel);

  GameObject* name = At(*panel, "Name row", {0.5f, 1}, {0, -20}, {940, 120});
  popup->titleInput =
      Entry(*name, "Name", {140, 0}, {640, 110}, Names::GroupNameHint(), false, style);
  popup->titleInput->SetCharacterLimit(32);
  popup->searchButton = Pill(*name, "Search", Names::SearchGroupButton(), {0, 0.5f}, {10, 0},
                             {270, 110}, style.positive, style);

  GameObject* actions = At(*panel, "Actions", {0.5f, 1}, {0, -150}, {940, 110});
  popup->openExtraDetailsButton = Pill(*actions, "Fold", Names::GroupFilters(), {1, 0.5f}, {-10, 0},
                                       {380, 100}, style.neutral, style);
  GameObject* arrow =
      At(popup->openExtraDetailsButton->gameObject(), "Arrow", {0, 0.5f}, {24, 0}, {48, 48});
  // Both arrows are the same circle in different tints, so the colour tells the state. The panel
  // starts folded, and the icon starts with arrowDown to match extraDetailsVisible_ being false.
  popup->arrowDown = PopupStyle::Tinted(style.circle, style.onButton);
  popup->arrowUp = PopupStyle::Tinted(style.circle, style.cautious);
  popup->extraDetailsButtonIcon = Paint(*arrow, Color::White(), popup->arrowDown);
  // Lets a tap on the arrow reach the fold button it sits on.
  popup->extraDetailsButtonIcon->SetRaycastTarget(false);
  popup->resetButton = Pill(*actions, "Reset", Names::ResetGroupFilters(), {0, 0.5f}, {10, 0},
                            {300, 100}, style.cautious, style);

  // RangeRow fills these, and the assignments below give Awake its buttons and ShowValues its
  // labels. A swapped pair would still compile but would step the wrong limit.
  Stepper minScore, maxScore, minMembers, maxMembers;
  RangeRow(*panel, "Score", Names::GroupScoreRangeLabel(), -320, minScore, maxScore, style);
  RangeRow(*panel, "Members", Names::GroupMembersRangeLabel(), -420, minMembers, maxMembers, style);
  popup->minScoreIncreaseButton = minScore.increase;
  popup->minScoreDecreaseButton = minScore.decrease;
  popup->minScore = minScore.value;
  popup->maxScoreIncreaseButton = maxScore.increase;
  popup->maxScoreDecreaseButton = maxScore.decrease;
  popup->maxScore = maxScore.value;
  popup->minMemberIncreaseButton = minMembers.increase;
  popup->minMemberDecreaseButton = minMembers.decrease;
  popup->minMembers = minMembers.value;
  popup->maxMemberIncreaseButton = maxMembers.increase;
  popup->maxMemberDecreaseButton = maxMembers.decrease;
  popup->maxMembers = maxMembers.value;

  GameObject* policy = At(*panel, "Joining", {0.5f, 1}, {0, -515}, {940, 100});
  Label(*At(*policy, "Caption", {1, 0.5f}, {-10, 0}, {300, 90}), "Text", Names::GroupJoiningLabel(),
        34, style.text, eng::text::HAlign::Right);
  // The first label belongs to the increase button, as with "+" in the ranges, so "<" moves to the
  // next policy and ">" to the previous one, in keeping with the right-to-left layout.
  Stepper joining = BuildStepper(*policy, "Stepper", {-130, 0}, "<", ">", 260, style);
  popup->increaseJoinStatusButton = joining.increase;
  popup->decreaseJoinStatusButton = joining.decrease;
  popup->joinStatusText = joining.value;

  // The last row starts at 606 and is 70 high, so it ends at 676, just inside the unfolded 680.
  // Another row below it would need a larger kUnfoldedHeight.
  GameObject* only = At(*panel, "Can join", {0.5f, 1}, {0, -606}, {900, 70});
  Paint(*only, Color::Clear(), nullptr);  // the whole line takes the tap
  auto* toggle = only->AddComponent<eng::ui::Toggle>();
  GameObject* check = At(*only, "Box", {1, 0.5f}, {-10, 0}, {60, 60});
  Paint(*check, style.box, style.button)->SetRaycastTarget(true);
  GameObject* mark = Node(*check, "Check", {0, 0}, {36, 36});
  // Only the mark is given to the toggle as its graphic; the box around it is painted separately.
  toggle->SetGraphic(Paint(*mark, style.positive, style.circle));
  Label(*Inset(*only, "Label", {0, 0, 90, 0}), "Text", Names::OnlyGroupsICanJoin(), 34, style.text,
        eng::text::HAlign::Right);
  // Matches the filter's default canJoin of false without raising a change event.
  toggle->SetIsOnWithoutNotify(false);
  popup->onlyGroupsICanJoin = toggle;
  return popup;
}

}  // namespace brimble
