#pragma once
#include <memory>

#include "foundation/ui/lottie/lottie_animations.h"
#include "shop/cards/sprite_holders.h"

// The shop's built-in art: the starter-pack pictures, the still pictures of emotes and the
// emote animations, which the scene data of the shop page points at.
namespace brimble {

// The emote ids on sale have their own animations; the build ships a few and gives every emote
// id from 87 on one of them.
inline constexpr int kFirstShopEmote = 87;
inline constexpr int kLastShopEmote = 99;

std::shared_ptr<const LottieAnimations> LoadEmoteAnimations();
// Pack pictures 1 to 3 and the grey picture 0 of a pack that can no longer be had.
std::shared_ptr<const StarterpackSpriteHolder> DrawStarterPackPictures();
std::shared_ptr<const SpriteHolder> DrawEmoteStills();

}  // namespace brimble
