/*
 * Turns an event's picture id into a pair of card types, looks up their sprites and puts them on
 * two images.
 */
#include "shop/events/featured_cards.h"

namespace brimble {

std::pair<CardType, CardType> FeaturedCardPair(int32_t pictureId) {
  using C = CardType;
  // The position in this table is the id, so inserting or reordering pairs changes what existing
  // ids show.
  static constexpr std::pair<CardType, CardType> kPairs[] = {
      {C::Swap, C::Tornado},     {C::BurnSame, C::Tornado}, {C::Spy, C::Tornado},
      {C::Spinner, C::Tornado},  {C::Swap, C::BurnSame},    {C::Spy, C::BurnSame},
      {C::Spinner, C::BurnSame}, {C::Spy, C::Swap},         {C::Spinner, C::Swap},
      {C::Spinner, C::Spy},      {C::Copy, C::Copy},
  };
  // Ids count from 1: id 1 gives Swap and Tornado, id 11 gives Copy twice, and 0 or 12 gives None
  // twice.
  if (pictureId < 1 || pictureId > static_cast<int32_t>(std::size(kPairs)))
    return {C::None, C::None};
  return kPairs[pictureId - 1];
}

std::pair<std::shared_ptr<eng::render::Sprite>, std::shared_ptr<eng::render::Sprite>>
FeaturedCardSprites(CardTextures* cardTextures, int32_t pictureId) {
  // Without textures both sprites are null, and ShowFeaturedCards still assigns them.
  if (!cardTextures) return {};
  const auto [left, right] = FeaturedCardPair(pictureId);
  return {cardTextures->FindSpriteForCardType(left), cardTextures->FindSpriteForCardType(right)};
}

void ShowFeaturedCards(CardTextures* cardTextures, int32_t pictureId,
                       const eng::Handle<eng::ui::Image>& left,
                       const eng::Handle<eng::ui::Image>& right) {
  auto sprites = FeaturedCardSprites(cardTextures, pictureId);
  if (eng::ui::Image* image = left.get()) image->SetSprite(std::move(sprites.first));
  if (eng::ui::Image* image = right.get()) image->SetSprite(std::move(sprites.second));
}

}  // namespace brimble
