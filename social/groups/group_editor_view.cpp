/*
 * Builds the object tree of the group form under a parent and returns its EditGroupDetailsPopup
 * component with its fields pointing at the finished widgets. Nothing here handles a tap or fills
 * in a group's values; the code only makes the parts and wires them to the popup. The popup
 * component is added to the root first, and each section of the box then stores its widgets in it,
 * from the title down to the submit button. The creation confirmation is built last, inside the
 * same box.
 */
#include <string>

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

// Offsets are counted from the middle of the box. The submit button takes its place from this
// height, -1900 / 2 + 140 = -810, so it follows the bottom edge when the height changes, while the
// other rows have fixed offsets and must be moved by hand.
constexpr Vec2 kBox{1000, 1900};

// A row of the form: its caption on the right, a stepper on the left.
Stepper SteppedRow(GameObject& box, const char* name, std::string_view caption, float y,
                   std::string_view increase, std::string_view decrease, const PopupStyle& style) {
  GameObject* row = Node(box, name, {0, y}, {920, 120});
  Label(*At(*row, "Caption", {1, 0.5f}, {-10, 0}, {360, 100}), "Text", caption, 40, style.text,
        eng::text::HAlign::Right);
  return BuildStepper(*row, "Stepper", {-170, 0}, increase, decrease, 300, style);
}

// The gem price: the amount and the gem picture side by side.
eng::ui::Text* GemPrice(GameObject& parent, Vec2 at, const PopupStyle& style) {
  // The amount (140) and the gem (70) take 210 of the 220 units of width, so a wider amount needs
  // a wider price node. The amount starts empty, and the returned text is the caller's only way to
  // fill it.
  GameObject* price = Node(parent, "Price", at, {220, 90});
  eng::ui::Text* amount = Label(*At(*price, "Amount", {1, 0.5f}, {0, 0}, {140, 90}), "Text", "", 44,
                                style.onButton, eng::text::HAlign::Right);
  amount->SetBold(true);
  eng::ui::Text* gem = Label(*At(*price, "Gem", {0, 0.5f}, {0, 0}, {70, 70}), "Text",
                             Names::GemIcon(), 44, Color::White());
  gem->SetRichText(true);
  gem->SetRaycastTarget(false);
  return amount;
}

}  // namespace

EditGroupDetailsPopup* BuildEditGroupDetailsPopup(GameObject& parent,
                                                  std::shared_ptr<const BadgeSprites> sprites,
                                                  const PopupStyle& style) {
  GameObject* root = popup_parts::ModalRoot(parent, "Group form", style);
  auto* popup = root->AddComponent<EditGroupDetailsPopup>();
  GameObject* box = popup_parts::Box(*root, kBox, style);

  popup->panelTitle = Heading(*box, "Title", {0, 850}, {900, 100}, "", 56, style);
  Badge* badge = BuildBadge(*box, "Badge", {0, 640}, 230, std::move(sprites), style);
  popup->badge = badge;
  // The button sits on the badge's own object, so the badge can be tapped as well as the pill
  // below it.
  popup->badgeButton = badge->gameObject().AddComponent<CustomButton>();
  popup->editBadgeButton = Pill(*box, "Edit badge", Names::ChangeGroupBadge(), {0.5f, 0.5f},
                                {0, 470}, {360, 100}, style.neutral, style);
  popup->title = Entry(*box, "Name", {0, 330}, {900, 120}, Names::GroupNameHint(), false, style);
  popup->description =
      Entry(*box, "Description", {0, 140}, {900, 210}, Names::GroupDescriptionHint(), true, style);

  Stepper score = SteppedRow(*box, "Min score", Names::GroupMinScoreLabel(), -50, "+", "-", style);
  popup->increaseMinScoreButton = score.increase;
  popup->decreaseMinScoreButton = score.decrease;
  popup->minScoreDisplayer = score.value;
  // The increase sign is passed first, so "<" belongs to increaseJoinStatusButton and ">" to
  // decreaseJoinStatusButton. Swapping the two strings would turn the arrows against the order of
  // the choices.
  Stepper joining = SteppedRow(*box, "Joining", Names::GroupJoiningLabel(), -200, "<", ">", style);
  popup->increaseJoinStatusButton = joining.increase;
  popup->decreaseJoinStatusButton = joining.decrease;
  popup->joinStatusDisplayer = joining.value;

  // The submit button: the price to create, or the plain label to save an edit.
  GameObject* submit = Node(*box, "Submit", {0, -kBox.y / 2 + 140}, {620, 150});
  Paint(*submit, style.positive, style.button);
  popup->submitButton = submit->AddComponent<CustomButton>();
  GameObject* create = popup_parts::Filler(*submit, "Create");
  Label(*At(*create, "Label", {1, 0.5f}, {-40, 0}, {320, 120}), "Text", Names::CreateGroup(), 46,
        style.onButton, eng::text::HAlign::Right)
      ->SetBold(true);
  // Create and Save fill the same submit button. The popup keeps the object of each face, not just
  // its text, so that a whole face can be switched at once.
  popup->priceDisplayer = GemPrice(*create, {-170, 0}, style);
  popup->priceDisplayerObject = create;
  GameObject* save = popup_parts::Filler(*submit, "Save");
  Label(*save, "Text", Names::SaveGroup(), 48, style.onButton)->SetBold(true);
  popup->submitButtonText = save;

  // Overlay gives back two objects: the returned box takes the content, and the one written to
  // confirm is what the popup keeps as creationConfirmationPopup.
  GameObject* confirm = nullptr;
  GameObject* confirmBox = Overlay(*box, "Creation confirmation", {900, 560}, style, &confirm);
  Label(*Node(*confirmBox, "Message", {0, 150}, {800, 160}), "Text", Names::ConfirmCreatingGroup(),
        46, style.text);
  GameObject* priceRow = Node(*confirmBox, "Price row", {0, 0}, {300, 100});
  Paint(*priceRow, style.box, style.button)->SetRaycastTarget(false);
  popup->priceDisplayerOnPopup = GemPrice(*priceRow, {0, 0}, style);
  popup->confirmButton = Pill(*confirmBox, "Confirm", Names::Confirm(), {0.5f, 0.5f}, {0, -170},
                              {440, 130}, style.positive, style);
  popup->creationConfirmationPopup = confirm;
  return popup;
}

}  // namespace brimble
