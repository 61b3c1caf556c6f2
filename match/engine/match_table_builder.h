#pragma once
#include <array>
#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_gallery.h"
#include "foundation/model/game_enums.h"
#include "match/engine/card_holder.h"
#include "match/engine/card_info_box.h"
#include "match/engine/card_textures.h"
#include "match/engine/cards_manager.h"
#include "match/engine/discard_pile.h"
#include "match/engine/draw_pile.h"
#include "match/engine/player.h"
#include "match/engine/player_cards_manager.h"
#include "match/engine/targetting_panel.h"

// Builds the match table's views in code: the four seats with their hands and pools of card
// views, the draw and discard piles and the card info box, wired to each other. The match
// scene and the developer screen both start from it.
namespace brimble {

// The app's colours and shapes (the same set the widget gallery takes).
using MatchTableStyle = eng::ui::GalleryStyle;

struct MatchTableOptions {
  std::shared_ptr<CardTextures> cardTextures;
  std::vector<CardColorMatch> cardColors;
  ArtGroupReader readArtGroup;
  // The stored table choice and game type of the match.
  TableType tableType = TableType::None;
  GameType gameType = GameType::Ranked;
  // Largest hand each seat can show: its pool of card views.
  int localPoolSize = 16;
  int opponentPoolSize = 12;
  // Makes the hand component of the local seat on its node, and each of its card views; the
  // defaults are the local hand and its face-up views.
  std::function<CardsManager*(eng::GameObject&)> makeLocalHand;
  std::function<CardHolder*(eng::GameObject&)> makeLocalCardHolder;
};

struct MatchTableParts {
  eng::GameObject* table = nullptr;
  std::array<Player*, 4> seats{};  // by visual seat
  std::array<CardsManager*, 4> hands{};
  DrawPile* drawPile = nullptr;
  DiscardPile* discardPile = nullptr;
  eng::ui::Text* remainingCards = nullptr;
  CardInfoBox* cardInfoBox = nullptr;
  eng::ui::RectTransform* drawTriggerArea = nullptr;
  eng::ui::RectTransform* discardArea = nullptr;
  // The local seat's hand (null when makeLocalHand made something else) and its panels.
  PlayerCardsManager* localHand = nullptr;
  TargettingPanel* targettingPanel = nullptr;
  eng::GameObject* npcPlayers = nullptr;
};

// Builds the table under `canvas` (a stretched node), which it fills.
MatchTableParts BuildMatchTable(eng::GameObject& canvas, const MatchTableStyle& style,
                                const MatchTableOptions& options);

// The pieces, for screens that need only some of them.
CardHolder* BuildCardHolder(eng::GameObject& hand, eng::ui::Vec2 cardSize, float pivotY,
                            const std::function<CardHolder*(eng::GameObject&)>& make = {});
DrawPile* BuildDrawPile(eng::GameObject& parent, eng::ui::Vec2 position,
                        const MatchTableStyle& style, CardTextures& textures, int images = 5);
DiscardPile* BuildDiscardPile(eng::GameObject& parent, eng::ui::Vec2 position,
                              const MatchTableStyle& style, std::shared_ptr<CardTextures> textures);
CardInfoBox* BuildCardInfoBox(eng::GameObject& parent, const MatchTableStyle& style);
Player* BuildSeat(eng::GameObject& parent, int visualSeat, const MatchTableStyle& style);

}  // namespace brimble
