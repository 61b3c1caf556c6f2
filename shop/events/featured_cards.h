#pragma once
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "foundation/model/card_type.h"
#include "match/engine/card_textures.h"

namespace brimble {

// The pair of card kinds an event features by its picture id, left card first; None for both
// when the id is not one of the pairs.
std::pair<CardType, CardType> FeaturedCardPair(int32_t pictureId);

// The pair's pictures from `cardTextures` (none without it).
std::pair<std::shared_ptr<eng::render::Sprite>, std::shared_ptr<eng::render::Sprite>>
FeaturedCardSprites(CardTextures* cardTextures, int32_t pictureId);

// Shows the pair of `pictureId` in the two images.
void ShowFeaturedCards(CardTextures* cardTextures, int32_t pictureId,
                       const eng::Handle<eng::ui::Image>& left,
                       const eng::Handle<eng::ui::Image>& right);

}  // namespace brimble
