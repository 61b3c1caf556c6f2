/*
 * Shows a card of the local hand face up and keeps a Copy in step with the discard pile. Setting
 * the card or sending the view back to its place ends in HandleCopy, which reads the top of the
 * pile and passes it to ChangeCopy. ChangeCopy stores its result through the base SetCard, because
 * the override would call HandleCopy again without end.
 */
#include "match/engine/player_card_holder.h"

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/ui/ui_tweens.h"
#include "match/engine/discard_pile.h"

namespace brimble {

CardHolder::Texture PlayerCardHolder::Face(CardType type) const {
  return cardTextures ? cardTextures->FindTextureForCardType(type) : nullptr;
}

void PlayerCardHolder::SetCard(const brimble::Card& card) {
  CardHolder::SetCard(card);
  HandleCopy();
}

bool PlayerCardHolder::HasTarget() const {
  for (const std::optional<CardType>& t : {Card().Type, Card().CopiedType}) {
    if (!t) continue;
    switch (*t) {
      case CardType::Favor:
      case CardType::TargetedAttack:
      case CardType::Spy:
      case CardType::Swap:
      case CardType::BurnSame:
        return true;
      default:
        break;
    }
  }
  return false;
}

void PlayerCardHolder::HandleCopy() {
  if (!Card().Type) return;
  // A card that is not a Copy drops any CopiedType, which HasTarget would otherwise still count.
  if (Card().Type != CardType::Copy) {
    if (Card().CopiedType) {
      brimble::Card c = Card();
      c.CopiedType.reset();
      CardHolder::SetCard(c);
    }
    return;
  }
  DiscardPile* pile = discardPile.get();
  if (!pile) {
    pile = engine().FindObjectOfType<DiscardPile>(false);
    discardPile = pile;
  }
  // With no card on the pile a Copy keeps the state it has.
  if (pile && pile->Last()) ChangeCopy(pile->Last()->Type, pile->Last()->Texture);
}

void PlayerCardHolder::ChangeCopy(CardType type, Texture texture) {
  brimble::Card c = Card();
  bool copies = type != CardType::Defuse && type != CardType::Copy;
  if (copies) {
    c.CopiedType = type;
  } else {
    c.CopiedType.reset();
  }
  CardHolder::SetCard(c);
  SetCardTexture(Face(copies ? CardType::Copied : CardType::Copy));
  if (eng::ui::RawImage* copied = CopiedIcon()) {
    if (copies) copied->SetTexture(std::move(texture));
    copied->gameObject().SetActive(copies);
  }
}

void PlayerCardHolder::DoCardPlayedAnimation(Vec3, Vec3 discardPilePosition, float endingScale,
                                             float duration, Texture, eng::Ease ease,
                                             Action callBack) {
  // Read before the view is made the last sibling, so that land can put it back in its old slot.
  int siblingIndex = Rect().siblingIndex();
  Rect().SetAsLastSibling();
  auto land = eng::BindAlive(this, [siblingIndex, ease, callBack](PlayerCardHolder* h) {
    // The view goes home before callBack runs, since that may take the card out of the hand.
    h->ReturnToOriginalPosition(0, siblingIndex, ease, {});
    if (callBack) callBack();
  });
  if (duration <= 0) {
    land();
    return;
  }
  // The card reaches its final size in the first third of the flight: 0.2 seconds of 0.6.
  eng::ui::DoScale(CardPosition(), endingScale, duration / 3).SetEase(ease);
  GoToPosition(discardPilePosition, duration, ease, land);
}

void PlayerCardHolder::DoDrawRotate(Vec3 startingRotation, float duration, eng::Ease, Action) {
  CardType type = Card().Type.value_or(CardType::None);
  FlipAndFlipBack(startingRotation.z, duration, Face(CardType::None), Face(type), {});
}

void PlayerCardHolder::ReturnToOriginalPosition(float duration) {
  CardHolder::ReturnToOriginalPosition(duration);
  HandleCopy();
}

void PlayerCardHolder::ReturnToOriginalPosition(float duration, int siblingIndex, eng::Ease ease,
                                                Action callBack) {
  CardHolder::ReturnToOriginalPosition(duration, siblingIndex, ease, std::move(callBack));
  HandleCopy();
}

}  // namespace brimble
