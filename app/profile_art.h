#pragma once
#include <memory>

#include "account/profile/medal.h"
#include "engine/render/texture.h"

namespace brimble {

// The profile's built-in pictures until the art arrives: the medals by picture id (a ribbon and
// a disc in the medal's metal with a star) and the coin and gem of the avatar prices.
std::shared_ptr<const MedalSprites> MakeMedalSprites();
std::shared_ptr<eng::render::Sprite> MakeCoinSprite();
std::shared_ptr<eng::render::Sprite> MakeGemSprite();

}  // namespace brimble
