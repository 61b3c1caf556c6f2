#pragma once
#include <memory>

#include "social/groups/badge.h"

namespace brimble {

// The pictures of group badges, drawn until the art arrives: ten white icons (tinted by the
// badge) and three frames, ids from 1.
std::shared_ptr<const BadgeSprites> MakeBadgeSprites();

}  // namespace brimble
