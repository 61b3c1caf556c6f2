/*
 * Forwards the match driver's calls to the local hand, looking its handle up on each call, so that
 * without a hand they do nothing.
 */
#include "match/engine/player_hand_adapter.h"

#include "match/engine/player_cards_manager.h"

namespace brimble {

void PlayerHandAdapter::TopCardChanged(CardType type) {
  if (PlayerCardsManager* h = hand.get()) h->TopCardChanged(type);
}

void PlayerHandAdapter::FailedToPlayCard(int32_t cardId) {
  PlayerCardsManager* h = hand.get();
  if (!h) return;
  PlayerCardHolder* pending = h->PlayingCard();
  // A pending card alone is not enough: while card 9 is pending, a late return of card 7 must not
  // take 9 back.
  if (pending && pending->Card().Id == cardId) h->FailedToPlayCard(cardId);
}

void PlayerHandAdapter::DeactivateTargettingPanelIfActive() {
  if (PlayerCardsManager* h = hand.get()) h->DeactivateTargettingPanelIfActive();
}

void PlayerHandAdapter::ShowInvalidActionNotice(std::string_view text, bool permanent) {
  if (PlayerCardsManager* h = hand.get()) h->ShowInvalidActionNotice(text, permanent);
}

}  // namespace brimble
