#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "foundation/model/game_enums.h"
#include "match/engine/match_links.h"
#include "match/engine/match_models.h"

// The card effects the match driver hands each event to. Their presentations are built on
// their own; until one is wired the driver puts the match state right by itself (a card moves,
// a hand is replaced), so that nothing waits on a presentation that is not there.
namespace brimble {

class CardsManager;
class Player;

// One seat's new hand after a swap, a tornado or a spinner.
struct SwapModel {
  brimble::Player* Player = nullptr;
  std::vector<Card> Cards;
};
struct TornadoAnimationModel {
  brimble::Player* Player = nullptr;
  std::vector<Card> Cards;
};
struct SpinnerModel {
  brimble::Player* Player = nullptr;
  std::vector<Card> Cards;
  brimble::CardsManager* CardsManager = nullptr;
};

class AttackAnimationLink {
 public:
  virtual ~AttackAnimationLink() = default;
  virtual void ShowAttackAnimation(Player& attacker, Player& target) = 0;
};

// The skip and super-skip effects.
class SkipAnimationLink {
 public:
  virtual ~SkipAnimationLink() = default;
  virtual void PlaySkipAnimation() = 0;
};

class ShuffleAnimationLink {
 public:
  virtual ~ShuffleAnimationLink() = default;
  virtual void PlayShuffleAnimation() = 0;
};

// The direction arrows between the seats and the highlight of the seat on turn.
class TurnDirectionLink {
 public:
  virtual ~TurnDirectionLink() = default;
  virtual void UpdateTurnDirection(TurnDirection direction, bool noAnimation) = 0;
  virtual void TurnUpdated(int visualSeat) = 0;
};

class SpyAnimationLink : public HideableEffect {
 public:
  // The local player spied: the target's cards, face up.
  virtual void CardsSpied(const std::vector<Card>& cards) = 0;
  virtual void YouWereSpied(Player& spier) = 0;
  virtual void SomeoneWasSpied(Player& spier, Player& spied, int cardCount) = 0;
};

// These presentations give each seat its new hand when they end or are hidden.
class SwapAnimationLink : public HideableEffect {
 public:
  virtual void SwapPlayed(Player& player, Player& targetPlayer, std::vector<SwapModel> models) = 0;
};
class TornadoAnimationLink : public HideableEffect {
 public:
  virtual void PlayTornadoAnimation(std::vector<TornadoAnimationModel> models) = 0;
};
class SpinnerAnimationLink : public HideableEffect {
 public:
  virtual void SpinCards(std::vector<SpinnerModel> models, TurnDirection direction) = 0;
};

// The opening deal of a fresh match; it removes itself when it ends or is cut short, and runs
// each subscriber once then.
class GameStartAnimationLink {
 public:
  virtual ~GameStartAnimationLink() = default;
  virtual void PlayStartAnimation(const std::vector<Card>& playerCards) = 0;
  virtual void Disrupted() = 0;
  virtual bool Playing() const = 0;
  virtual void SubscribeEnded(std::function<void()> onEnded) = 0;
};

// The special draw's clip; `onEnd` gets the clip's card image and the card's picture, from
// where the card goes into the seat's hand.
class SpecialDrawAnimationLink {
 public:
  virtual ~SpecialDrawAnimationLink() = default;
  virtual void PlaySpecialCardDrawAnimation(
      int visualSeat, const Card& card,
      std::function<void(eng::ui::RectTransform& image,
                         std::shared_ptr<eng::render::Texture> picture)>
          onEnd) = 0;
};

}  // namespace brimble
