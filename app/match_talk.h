#pragma once
#include "engine/core/game_object.h"
#include "engine/ui/widget_gallery.h"
#include "foundation/ui/popups/popup_style.h"
#include "match/engine/match_end_builder.h"
#include "match/engine/match_panels_builder.h"
#include "match/engine/match_table_builder.h"
#include "match/interaction/talk_views.h"

namespace brimble {

class AppRuntime;
class ErrorHandler;
class GameplayManager;
class Notice;

struct MatchTalkTargets {
  eng::GameObject* layer = nullptr;  // above the table, below the purchase and error popups
  GameplayManager* driver = nullptr;
  const MatchTableParts* table = nullptr;
  ErrorHandler* errors = nullptr;
  Notice* notice = nullptr;
};

struct MatchTalkParts {
  TableTalkParts talk;
  MatchEndParts end;
};

// The match's end and the table's talk, wired to the driver and the seats: stickers, emoji,
// the free chat and gifts with the table's dressing; the result window with the way back to
// the menu, the report popup behind the seats' report buttons, and the profile popup that a
// seat's avatar opens.
MatchTalkParts BuildMatchTalk(const MatchTalkTargets& targets, const eng::ui::GalleryStyle& style,
                              const PopupStyle& popups, AppRuntime& runtime);

}  // namespace brimble
