/*
 * Keeps the views in activeCardHolders_ in step with the server's cards and puts the right face on
 * each. A full list goes through a diff that touches only what changed, while single draws and
 * plays are passed to CardsManager, with the face or card data set around that call.
 */
#include "match/engine/face_up_hand.h"

#include "engine/core/log.h"
#include "match/engine/card_identity.h"
#include "match/engine/hand_sync.h"
#include "match/engine/player.h"

namespace brimble {

std::vector<Card> FaceUpHand::Cards() const {
  std::vector<Card> cards;
  for (CardHolder* view : activeCardHolders_) cards.push_back(view->Card());
  return cards;
}

CardHolder* FaceUpHand::FindCard(std::optional<int32_t> id) const {
  // Two empty optionals compare equal, so without this check an absent id could match a card that
  // has none either.
  if (!id) return nullptr;
  for (CardHolder* view : activeCardHolders_)
    if (view->Card().Id == id) return view;
  return nullptr;
}

void FaceUpHand::ShowFace(CardHolder& view) {
  const Card& card = view.Card();
  CardType type = card.Type.value_or(CardType::None);
  // Only a Copy with a known copied type gets the Copied face and the icon; a Copy without one
  // keeps its plain face. The icon is switched off in the other cases, since a view may have shown
  // a copy before.
  bool copied = type == CardType::Copy && card.CopiedType;
  view.SetCardTexture(Face(copied ? CardType::Copied : type));
  if (eng::ui::RawImage* icon = view.CopiedIcon()) {
    if (copied) icon->SetTexture(Face(*card.CopiedType));
    icon->gameObject().SetActive(copied);
  }
}

void FaceUpHand::ChangeCards(const std::vector<Card>& cards) {
  HandDiff diff = DiffHand(Cards(), cards);
  // The removed indices refer to the hand as it was at the diff, so they are turned into pointers
  // before any view is taken out.
  std::vector<CardHolder*> going;
  for (size_t i : diff.removed) going.push_back(activeCardHolders_[i]);
  for (CardHolder* view : going) RemoveCardFromHand(*view, false, true);
  for (const Card& card : diff.added) {
    CardHolder* view = AddCardToHand(card);
    if (!view) break;  // the pool is spent: the hand shows what it can
    ShowFace(*view);
    AddToHandAnimation(view, 0);
  }
  if (!diff.removed.empty() || !diff.added.empty()) ReOrderCards(true);
}

void FaceUpHand::CardDrawn(const Card& card) {
  int before = CardCount();
  CardsManager::CardDrawn(card);
  // If the count did not grow, lastAddedCard may be an older card, whose face must stay.
  if (CardCount() > before && lastAddedCard && !IsBomb(card)) ShowFace(*lastAddedCard);
}

void FaceUpHand::CardPlayed(const Card& card, Player* target) {
  CardHolder* view = FindCard(card.Id);
  if (!view) return;
  // The view takes over the played card's data first, so the base class plays it with what the
  // server sent.
  view->SetCard(card);
  CardsManager::CardPlayed(*view, target, {});
}

void FaceUpHand::FailedToPlayCard(int32_t cardId) {
  if (FindCard(cardId)) ReOrderCards(true);
}

void FaceUpHand::ShowInvalidActionNotice(std::string_view text, bool) {
  eng::Log::Info(std::string(text));
}

}  // namespace brimble
