#pragma once
#include <memory>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/geometry.h"
#include "engine/ui/image.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/popups/popup_style.h"
#include "shop/events/event_leaderboard.h"
#include "shop/events/event_page_layout.h"

// The pieces the event page and its popups are laid out with.
namespace brimble::event_layout {

// A rounded button of `color` with its label.
CustomButton* Button(eng::GameObject& parent, const char* name, std::string_view label,
                     eng::ui::Vec2 at, eng::ui::Vec2 size, eng::ui::Color color,
                     const PopupStyle& style, float textSize = 44);

// The featured pair of cards, side by side and leaning apart, centred at `at`.
void CardPair(eng::GameObject& parent, eng::ui::Vec2 at, float cardWidth,
              eng::Handle<eng::ui::Image>& left, eng::Handle<eng::ui::Image>& right);

// A leaderboard `size` big at `at`: a pooled list of rows over the player's own row.
EventLeaderboard* Leaderboard(eng::GameObject& parent, eng::ui::Vec2 at, eng::ui::Vec2 size,
                              const EventPageLook& look);

// The close cross at a popup box's corner, closing `popup`.
void CloseCross(eng::GameObject& box, eng::ui::Vec2 at, PopupBehaviour& popup,
                const PopupStyle& style);

// The medal colours of ranks 1, 2 and 3.
eng::ui::Color MedalColor(int rank);

}  // namespace brimble::event_layout
