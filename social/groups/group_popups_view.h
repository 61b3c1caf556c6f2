#pragma once
#include <memory>

#include "engine/core/game_object.h"
#include "foundation/ui/popups/confirmation_popup.h"
#include "foundation/ui/popups/popup_style.h"
#include "social/groups/badge.h"
#include "social/groups/badge_editing.h"
#include "social/groups/edit_group_details_popup.h"
#include "social/groups/group_details_popup.h"
#include "social/groups/group_player_options.h"
#include "social/groups/group_search_popup.h"
#include "social/groups/player_options_controller.h"

namespace platform::device {
class Device;
}

namespace brimble {

struct GroupPopupParts {
  GroupSearchPopup* search = nullptr;
  GroupDetailsPopup* details = nullptr;
  EditGroupDetailsPopup* editor = nullptr;
  BadgeEditing* badgeEditor = nullptr;
  PlayerOptionsController* options = nullptr;
  GroupPlayerOptions* optionsPopup = nullptr;
  ConfirmationPopup* confirmation = nullptr;
};

// Rows each pooled list of the popups is made with.
constexpr int kGroupMemberRows = 12;
constexpr int kGroupSearchRows = 12;

// The group popups, hidden, over `overlay` in the order they open over each other: the search,
// the details, the create-and-edit form with its badge editor, the member options and their
// confirmation. `device` gives the clipboard for the public code.
GroupPopupParts BuildGroupPopups(eng::GameObject& overlay,
                                 std::shared_ptr<const BadgeSprites> sprites,
                                 const PopupStyle& style, platform::device::Device* device);

// Each popup alone, hidden under `parent`, which it covers.
GroupDetailsPopup* BuildGroupDetailsPopup(eng::GameObject& parent,
                                          std::shared_ptr<const BadgeSprites> sprites,
                                          const PopupStyle& style);
EditGroupDetailsPopup* BuildEditGroupDetailsPopup(eng::GameObject& parent,
                                                  std::shared_ptr<const BadgeSprites> sprites,
                                                  const PopupStyle& style);
GroupSearchPopup* BuildGroupSearchPopup(eng::GameObject& parent,
                                        std::shared_ptr<const BadgeSprites> sprites,
                                        const PopupStyle& style);
GroupPlayerOptions* BuildGroupPlayerOptions(eng::GameObject& parent, const PopupStyle& style);

}  // namespace brimble
