/*
 * Keeps card images in two lists: the hidden ones, open to the next card, and the one now showing.
 * A played card asks for a holder and comes back through ShowImage, which updates both lists,
 * dresses a copy and records the result in last_.
 */
#include "match/engine/discard_pile.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace brimble {
namespace {

eng::ui::RawImage* OverlayOf(eng::ui::RawImage& image) {
  eng::GameObject* child = image.gameObject().GetChild(0);
  return child ? child->GetComponent<eng::ui::RawImage>() : nullptr;
}

}  // namespace

void DiscardPile::Awake() {
  // Taken before ShowImage starts moving entries between the lists, so all_ keeps the scene order.
  all_ = inactiveCardImageHolders;
}

void DiscardPile::Start() {
  if (tableType != TableType::Event || !royalTableImageForDiscardPile) return;
  for (eng::ui::Image* image : discardPileImages)
    if (image) image->SetSprite(royalTableImageForDiscardPile);
}

eng::ui::RawImage* DiscardPile::GetRandomCardImageHolder() {
  // With no hidden image left, the shown one is offered again; null comes back only when both
  // lists are empty.
  if (inactiveCardImageHolders.empty()) return active_.empty() ? nullptr : active_.back();
  int i = engine().random().Range(0, static_cast<int>(inactiveCardImageHolders.size()));
  return inactiveCardImageHolders[static_cast<size_t>(i)];
}

void DiscardPile::ShowImage(eng::ui::RawImage& cardImage, std::optional<CardType> copiedType) {
  // What was shown rejoins the hidden list before cardImage is erased from it, so showing the same
  // image twice leaves it in one list only.
  for (eng::ui::RawImage* shown : active_) {
    inactiveCardImageHolders.push_back(shown);
    shown->gameObject().SetActive(false);
  }
  active_.clear();
  std::erase(inactiveCardImageHolders, &cardImage);
  active_.push_back(&cardImage);
  cardImage.gameObject().SetActive(true);
  cardImage.gameObject().SetAsLastSibling();

  eng::ui::RawImage* overlay = OverlayOf(cardImage);
  if (copiedType) {
    cardImage.SetTexture(copyState2Texture);
    if (overlay) {
      if (cardTextures) overlay->SetTexture(cardTextures->FindTextureForCardType(*copiedType));
      overlay->gameObject().SetActive(true);
    }
  } else if (overlay) {
    overlay->gameObject().SetActive(false);
  }
  LastCard last;
  last.Texture = cardImage.texture();
  last.Type = cardTextures ? cardTextures->FindCardType(last.Texture.get()) : CardType::None;
  last_ = last;
}

void DiscardPile::ShowImage(CardType cardType, std::optional<CardType> copiedType) {
  // The pile's own first card image: a played card flying in is a descendant for a while, and
  // must not take the snapshot's picture.
  if (all_.empty()) return;
  eng::ui::RawImage& image = *all_.front();
  // The face goes on first, because the other overload reads the card type back from the texture.
  if (cardTextures) image.SetTexture(cardTextures->FindTextureForCardType(cardType));
  ShowImage(image, copiedType);
}

}  // namespace brimble
