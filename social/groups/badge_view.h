#pragma once
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ui/popups/popup_style.h"
#include "social/groups/badge.h"
#include "social/groups/badge_editing.h"

namespace brimble {

// The five badge colours as the widgets draw them.
std::vector<ColorValues> BadgeColorTable();

// A badge widget of `size` at `position` under `parent`: the coloured ground, the icon and the
// frame over it.
Badge* BuildBadge(eng::GameObject& parent, const char* name, eng::ui::Vec2 position, float size,
                  std::shared_ptr<const BadgeSprites> sprites, const PopupStyle& style);

// The badge editor as a hidden modal popup under `parent`: the preview, a row of colour
// swatches, the grid of icons and the submit button.
BadgeEditing* BuildBadgeEditor(eng::GameObject& parent, std::shared_ptr<const BadgeSprites> sprites,
                               const PopupStyle& style);

}  // namespace brimble
