#pragma once
#include <array>
#include <memory>

#include "engine/core/game_object.h"
#include "match/engine/match_panels_builder.h"
#include "match/engine/match_table_builder.h"
#include "match/fx/fx_kit.h"

// Builds the match's presentations over the table and the panels (the action cards, the turn
// direction, the bombs, the deal, spy and swap, tornado, spinner, burn-same and the special
// draw) and ties them to the driver, the seats and the hands.
namespace brimble {

class AttackAnimation;
class BombBurnAnimation;
class CardBurnAnimation;
class GameStartAnimation;
class SpinnerAnimation;
class SpyAnimation;
class SwapAnimation;
class TornadoAnimation;
namespace Gameplay::CardAnimation::SpecialDraw {
class SpecialDrawAnimationController;
}
class NPCPlaceBombAnimationHandler;
class ReverseAnimation;
class ShuffleAnimationManager;
class SkipAnimation;
class TurnDirectionAnimation;

struct MatchFxOptions {
  fx::ClipSource clips;  // the clip controllers by name
  std::shared_ptr<CardTextures> cardTextures;
};

struct MatchFxParts {
  AttackAnimation* attack = nullptr;
  SkipAnimation* skip = nullptr;
  SkipAnimation* superSkip = nullptr;
  ShuffleAnimationManager* shuffle = nullptr;
  ReverseAnimation* reverse = nullptr;
  TurnDirectionAnimation* chasingLight = nullptr;
  std::array<BombBurnAnimation*, 4> bombs{};
  NPCPlaceBombAnimationHandler* npcPlaceBomb = nullptr;
  GameStartAnimation* deal = nullptr;
  SpyAnimation* spy = nullptr;
  SwapAnimation* swap = nullptr;
  TornadoAnimation* tornado = nullptr;
  SpinnerAnimation* spinner = nullptr;
  CardBurnAnimation* burn = nullptr;
  Gameplay::CardAnimation::SpecialDraw::SpecialDrawAnimationController* specialDraw = nullptr;
};

MatchFxParts BuildMatchFx(eng::GameObject& canvas, const MatchTableStyle& style,
                          const MatchTableParts& table, const MatchPanelsParts& panels,
                          const MatchFxOptions& options);
void WireMatchFx(GameplayManager& driver, const MatchTableParts& table,
                 const MatchPanelsParts& panels, const MatchFxParts& fx);

}  // namespace brimble
