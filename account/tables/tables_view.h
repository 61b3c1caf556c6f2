#pragma once
#include <array>
#include <memory>

#include "account/tables/cards_info_displayer.h"
#include "account/tables/choose_table_page.h"
#include "account/tables/table.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/ui/popups/popup_style.h"
#include "match/engine/card_textures.h"

// Lays out the table carousel, its three cards and the deck grid in code, wired to each other.
// The menu scene and the developer screen both start from it.
namespace brimble {

struct TablesViewParts {
  ChooseTablePage* page = nullptr;  // hidden until the ranked start button shows it
  std::array<Table*, 3> cards{};    // beginner, professional, royal
  CardsInfoDisplayer* deckGrid = nullptr;
  eng::ui::Button* closeButton = nullptr;
  eng::ui::Button* nextButton = nullptr;
  eng::ui::Button* previousButton = nullptr;
};

// `parent` is a full-screen node; `canvas` its canvas's rectangle (the screen-ratio factor).
TablesViewParts BuildTablesView(eng::GameObject& parent, eng::ui::RectTransform* canvas,
                                const PopupStyle& style, std::shared_ptr<CardTextures> cardTextures,
                                GameDataManager* dataManager);

// The deck grid on its own (the event page shows one too): a hidden modal root with `cells`
// cells.
CardsInfoDisplayer* BuildDeckGrid(eng::GameObject& parent, const PopupStyle& style,
                                  std::shared_ptr<CardTextures> cardTextures, int cells = 18);

}  // namespace brimble
