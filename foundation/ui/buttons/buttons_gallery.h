#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_gallery.h"
#include "foundation/ui/buttons/bottom_bar_behaviour.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/buttons/custom_scroll_rect.h"
#include "foundation/ui/buttons/tool_tip.h"
#include "foundation/ui/buttons/two_direction_scroll.h"

namespace brimble {

// The developer scene that shows the main menu's kit (`--scene kit-buttons`).
constexpr int kButtonsGalleryScene = 91;

// What the developer screen made, for whoever drives it.
struct ButtonsGalleryParts {
  TwoDirectionScroll* pager = nullptr;
  BottomBarBehaviour* bar = nullptr;
  eng::ui::ScrollRect* pagesView = nullptr;
  eng::ui::RectTransform* strip = nullptr;
  std::vector<eng::ui::RectTransform*> pages;  // left to right
  std::vector<CustomButton*> icons;            // the bar's, left to right
  CustomScrollRect* list = nullptr;            // on the home page
  std::vector<CustomButton*> rows;             // the list's
  CustomButton* play = nullptr;
  CustomButton* minus = nullptr;
  CustomButton* plus = nullptr;
  eng::ui::Text* count = nullptr;
  CustomButton* back = nullptr;  // answers the back key: home
  ToolTip* tooltip = nullptr;
};

// A main menu in miniature: five pages on the pager under a top bar and the bottom bar, with
// buttons on the home page (one to press, a stepper that repeats while held, a back-key button,
// a profile button with its tooltip) and a vertical list that hands its drags to the pager.
// Built under `canvas`, which it fills.
ButtonsGalleryParts BuildButtonsGallery(eng::GameObject& canvas,
                                        const eng::ui::GalleryStyle& style);

}  // namespace brimble
