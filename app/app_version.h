#pragma once
#include "foundation/model/game_enums.h"

namespace brimble {

// The version text of this build, as the version gate and the sign-in requests send it.
inline constexpr const char* kAppVersion = "1.0.0";
// The store this build is published for, as start-up and every sign-in request send it.
inline constexpr PublishPlatform kPublishPlatform = PublishPlatform::Bazaar;

}  // namespace brimble
