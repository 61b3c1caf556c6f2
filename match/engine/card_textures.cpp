#include "match/engine/card_textures.h"

namespace brimble {

bool ArtGroupCache::Classic() {
  if (!group_ && read_) group_ = read_();
  return !group_ || *group_ == AbTestGroup::A;
}

CardTextures::CardTextures(std::vector<CardTexture> cards, ArtGroupReader readGroup)
    : cards_(std::move(cards)), group_(std::move(readGroup)) {}

const CardTexture* CardTextures::Find(CardType type) const {
  for (const CardTexture& c : cards_)
    if (c.CardType == type) return &c;
  return nullptr;
}

std::shared_ptr<eng::render::Texture> CardTextures::FindTextureForCardType(CardType type) {
  bool classic = group_.Classic();
  const CardTexture* c = Find(type);
  if (!c) return nullptr;
  return classic ? c->Texture : c->NewTexture;
}

std::shared_ptr<eng::render::Sprite> CardTextures::FindSpriteForCardType(CardType type) {
  bool classic = group_.Classic();
  const CardTexture* c = Find(type);
  if (!c) return nullptr;
  return classic ? c->Sprite : c->NewSprite;
}

CardType CardTextures::FindCardType(const eng::render::Texture* texture) const {
  if (!texture) return CardType::None;
  for (const CardTexture& c : cards_)
    if (c.Texture.get() == texture || c.NewTexture.get() == texture)
      return c.CardType == CardType::Copied ? CardType::Copy : c.CardType;
  return CardType::None;
}

}  // namespace brimble
