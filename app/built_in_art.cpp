/*
 * Launches the three painters with std::launch::async, since the default policy could postpone
 * each until its getter's call.
 */
#include "app/built_in_art.h"

#include "app/badge_art.h"
#include "app/shop_art.h"

namespace brimble {

BuiltInArt::BuiltInArt()
    : packs_(std::async(std::launch::async, DrawStarterPackPictures)),
      stills_(std::async(std::launch::async, DrawEmoteStills)),
      badges_(std::async(std::launch::async, MakeBadgeSprites)) {}

}  // namespace brimble
