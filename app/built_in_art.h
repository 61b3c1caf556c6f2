#pragma once
#include <future>
#include <memory>

#include "shop/cards/sprite_holders.h"
#include "social/groups/badge.h"

namespace brimble {

// The pictures the app draws in code that the menu's build hands out: the starter packs, the
// emote stills and the group badges. They are painted on worker threads from the start of the
// run, beside the display's and the scene's setup; a getter waits only for what is not done yet.
class BuiltInArt {
 public:
  BuiltInArt();

  std::shared_ptr<const StarterpackSpriteHolder> packPictures() const { return packs_.get(); }
  std::shared_ptr<const SpriteHolder> emoteStills() const { return stills_.get(); }
  // One set for the groups page and the profile.
  std::shared_ptr<const BadgeSprites> badges() const { return badges_.get(); }

 private:
  std::shared_future<std::shared_ptr<const StarterpackSpriteHolder>> packs_;
  std::shared_future<std::shared_ptr<const SpriteHolder>> stills_;
  std::shared_future<std::shared_ptr<const BadgeSprites>> badges_;
};

}  // namespace brimble
