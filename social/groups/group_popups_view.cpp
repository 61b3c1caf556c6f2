/*
 * Assembles the group popups on one common layer and connects those that work together.
 * BuildGroupPopups makes each popup in turn, then hands the details popup its device, the editor
 * its badge editor, and the controller both the options popup and the confirmation.
 * BuildGroupPlayerOptions lays out the member options and fills the handles that
 * GroupPlayerOptions uses to show, bind and place its parts. The actions are bound later, through
 * that component's Setup and OpenUserOptions.
 */
#include "social/groups/group_popups_view.h"

#include <string>

#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"
#include "foundation/ui/popups/popup_views.h"
#include "social/groups/badge_view.h"
#include "social/groups/group_popup_parts.h"

namespace brimble {
namespace {

using eng::GameObject;
using eng::ui::Color;
using popup_parts::Paint;

// Preferred height of one option; the window's height grows with it.
constexpr float kOptionButton = 110;

// Only the height is set here; the width comes from the window's column, which expands its
// children sideways.
CustomButton* OptionButton(GameObject& window, const char* name, std::string_view label,
                           Color color, const PopupStyle& style) {
  GameObject* node = eng::ui::CreateUiObject(window, name);
  Paint(*node, color, style.button);
  node->AddComponent<eng::ui::LayoutElement>()->SetPreferredHeight(kOptionButton);
  auto* button = node->AddComponent<CustomButton>();
  popup_parts::Label(*node, "Label", label, 42, style.onButton)->SetBold(true);
  return button;
}

}  // namespace

GroupPlayerOptions* BuildGroupPlayerOptions(GameObject& parent, const PopupStyle& style) {
  GameObject* root = popup_parts::ModalRoot(parent, "Group member options", style);
  // Relies on ModalRoot having put an Image on the root, since the result is used without a check.
  root->GetComponent<eng::ui::Image>()->SetColor(style.dim.WithAlpha(0.25f));
  auto* popup = root->AddComponent<GroupPlayerOptions>();
  GameObject* window = popup_parts::Node(*root, "Window", {0, 0}, {560, 200});
  Paint(*window, style.box, style.panel);
  // PlaceWindow counts on this pivot: it treats the anchored position as the middle of the top
  // edge. Another pivot would let the window slip past the area's edges.
  eng::ui::RectTransform::Of(*window)->SetPivot({0.5f, 1});
  auto* column = window->AddComponent<eng::ui::VerticalLayoutGroup>();
  column->SetPadding({30, 30, 30, 30});
  column->SetSpacing(16);
  column->SetChildForceExpand(true, false);
  // Replaces the starting height of 200 with what the column needs. With all six buttons that is
  // 60 of padding, 80 for the name, 660 for the buttons and six gaps of 16, 896 in all.
  window->AddComponent<eng::ui::ContentSizeFitter>()->SetVerticalFit(
      eng::ui::ContentSizeFitter::FitMode::PreferredSize);
  GameObject* name = eng::ui::CreateUiObject(*window, "Username");
  name->AddComponent<eng::ui::LayoutElement>()->SetPreferredHeight(80);
  popup->usernameDisplayer = group_parts::Written(*name, 44, style.textMuted);
  popup->usernameDisplayer->SetAlignment(eng::text::HAlign::Center);
  popup->window = eng::ui::RectTransform::Of(*window);
  // The buttons stand in the column in the order they are created, so moving a line here moves its
  // button on screen.
  popup->openProfileButton =
      OptionButton(*window, "Profile", Names::Profile(), style.neutral, style);
  popup->kickButton = OptionButton(*window, "Kick", Names::Kick(), style.negative, style);
  popup->promoteButton = OptionButton(*window, "Promote", Names::Promote(), style.positive, style);
  popup->demoteButton = OptionButton(*window, "Demote", Names::Demote(), style.cautious, style);
  popup->deleteMessageButton =
      OptionButton(*window, "Delete", Names::DeleteGroupMessage(), style.negative, style);
  popup->reportMessageButton =
      OptionButton(*window, "Report", Names::Report(), style.cautious, style);
  return popup;
}

GroupPopupParts BuildGroupPopups(GameObject& overlay, std::shared_ptr<const BadgeSprites> sprites,
                                 const PopupStyle& style, platform::device::Device* device) {
  GroupPopupParts parts;
  GameObject* layer = popup_parts::Filler(overlay, "Group popups");
  // Creation order is also stacking order: a popup that opens from another must be built after it,
  // as the badge editor is after the editor and the confirmation after the options.
  parts.search = BuildGroupSearchPopup(*layer, sprites, style);
  parts.details = BuildGroupDetailsPopup(*layer, sprites, style);
  parts.details->device = device;
  parts.editor = BuildEditGroupDetailsPopup(*layer, sprites, style);
  parts.badgeEditor = BuildBadgeEditor(*layer, sprites, style);
  parts.editor->badgeEditing = parts.badgeEditor;
  parts.optionsPopup = BuildGroupPlayerOptions(*layer, style);
  parts.confirmation = BuildConfirmationPopup(*layer, style);
  // The controller lives on the layer, which stays active.
  parts.options = layer->AddComponent<PlayerOptionsController>();
  // The controller reaches both popups through these references, so they are set once both exist.
  parts.options->playerOptionsPopup = parts.optionsPopup;
  parts.options->confirmationPopup = parts.confirmation;
  return parts;
}

}  // namespace brimble
