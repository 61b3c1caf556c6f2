/*
 * Finds the picture of a card type, and the type of a picture, in one table. Entries come either
 * complete or empty with a painter that fills them on request, and lookups choose the classic or
 * the new picture by the cached art group.
 */
#include "match/engine/card_textures.h"

#include <algorithm>

namespace brimble {

// A missing reader counts as no group, which gives the classic art.
bool ArtGroupCache::Classic() {
  if (!group_ && read_) group_ = read_();
  return !group_ || *group_ == AbTestGroup::A;
}

CardTextures::CardTextures(std::vector<CardTexture> cards, ArtGroupReader readGroup)
    : cards_(std::move(cards)), group_(std::move(readGroup)) {}

CardTextures::CardTextures(const std::vector<CardType>& types, CardArtPainter paint,
                           ArtGroupReader readGroup)
    : paint_(std::move(paint)), group_(std::move(readGroup)) {
  for (CardType type : types) {
    CardTexture entry;
    entry.CardType = type;
    cards_.push_back(std::move(entry));
  }
}

// With a painter, fills the texture and sprite of just the set asked for; the entry's other set
// can stay null, so read only the one matching `classic`. The pointer leads into cards_, which
// isn't resized after construction.
const CardTexture* CardTextures::Painted(CardType type, bool classic) {
  auto it = std::find_if(cards_.begin(), cards_.end(),
                         [type](const CardTexture& c) { return c.CardType == type; });
  if (it == cards_.end()) return nullptr;
  CardTexture* c = &*it;
  if (!paint_) return c;
  auto& texture = classic ? c->Texture : c->NewTexture;
  if (!texture) {
    texture = paint_(type, classic);
    (classic ? c->Sprite : c->NewSprite) = eng::render::Sprite::Create(texture);
  }
  return c;
}

const CardTexture* CardTextures::Find(CardType type) const {
  for (const CardTexture& c : cards_)
    if (c.CardType == type) return &c;
  return nullptr;
}

std::shared_ptr<eng::render::Texture> CardTextures::FindTextureForCardType(CardType type) {
  bool classic = group_.Classic();
  const CardTexture* c = Painted(type, classic);
  if (!c) return nullptr;
  return classic ? c->Texture : c->NewTexture;
}

std::shared_ptr<eng::render::Sprite> CardTextures::FindSpriteForCardType(CardType type) {
  bool classic = group_.Classic();
  const CardTexture* c = Painted(type, classic);
  if (!c) return nullptr;
  return classic ? c->Sprite : c->NewSprite;
}

// Compares by address, so a picture that hasn't been painted yet can't be found.
CardType CardTextures::FindCardType(const eng::render::Texture* texture) const {
  if (!texture) return CardType::None;
  for (const CardTexture& c : cards_)
    if ((c.Texture && c.Texture.get() == texture) ||
        (c.NewTexture && c.NewTexture.get() == texture))
      return c.CardType == CardType::Copied ? CardType::Copy : c.CardType;
  return CardType::None;
}

}  // namespace brimble
