#pragma once
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "foundation/ui/chat/chat_box.h"
#include "foundation/ui/lists/expandable_object_pooling_for_scroll.h"
#include "foundation/ui/popups/popup_style.h"
#include "social/groups/badge.h"
#include "social/groups/group_event.h"
#include "social/groups/group_event_manager.h"
#include "social/groups/group_main_page.h"

namespace platform::device {
class Device;
}

namespace brimble {

struct GroupPageParts {
  GroupMainPage* page = nullptr;
  GroupEventManager* feed = nullptr;
  ExpandableObjectPoolingForScroll* list = nullptr;
  ChatBox* chat = nullptr;
  std::vector<GroupEvent*> rows;
};

// Pooled feed items: enough for a whole history of a hundred events and its marker.
constexpr int kGroupFeedPool = 101;

// The groups page laid out over `page` (a full-screen menu page under the top and bottom bars):
// the no-group view, the try-again view and the group view with its header, feed and chat
// button. The chat input goes under `overlay`, above the bars. `keyboard` measures the
// on-screen keyboard (none: no keyboard).
GroupPageParts BuildGroupPage(eng::GameObject& page, eng::GameObject& overlay,
                              std::shared_ptr<const BadgeSprites> sprites, const PopupStyle& style,
                              platform::device::Device* keyboard);

}  // namespace brimble
