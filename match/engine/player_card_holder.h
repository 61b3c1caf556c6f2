#pragma once
#include <memory>

#include "match/engine/card_holder.h"
#include "match/engine/card_textures.h"

namespace brimble {

class DiscardPile;

// A card view of the local hand: always face up, and a Copy shows what it would copy now (the
// card on top of the discard pile, unless that is a Defuse or a Copy).
class PlayerCardHolder : public CardHolder {
 public:
  std::shared_ptr<CardTextures> cardTextures;
  eng::Handle<DiscardPile> discardPile;

  void SetCard(const brimble::Card& card) override;
  // Flies to the pile face up (no turn-over on the way).
  void DoCardPlayedAnimation(Vec3 endingRotation, Vec3 discardPilePosition, float endingScale,
                             float duration, Texture cardTexture, eng::Ease ease,
                             Action callBack) override;
  // Turns the drawn card from its back to its face.
  void DoDrawRotate(Vec3 startingRotation, float duration, eng::Ease ease,
                    Action callback) override;
  void ReturnToOriginalPosition(float duration) override;
  void ReturnToOriginalPosition(float duration, int siblingIndex, eng::Ease ease,
                                Action callBack) override;

  // The card is played at another seat (by its own type or by what it copies).
  bool HasTarget() const;
  // Re-targets a Copy: a copiable type shows the copy face with `texture` laid over it;
  // a Defuse or Copy on top leaves the plain Copy face and nothing copied.
  void ChangeCopy(CardType type, Texture texture);
  void HandleCopy();

 protected:
  int RandomRotationRange() const override { return 6; }

 private:
  Texture Face(CardType type) const;
};

}  // namespace brimble
