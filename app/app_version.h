#pragma once
#include "build_info.h"
#include "foundation/model/game_enums.h"

namespace brimble {

// The version text of this build, as the version gate and the sign-in requests send it; the
// build sets it from the project's version.
inline constexpr const char* kAppVersion = BRIMBLE_VERSION;
// The commit this build was made from.
inline constexpr const char* kAppCommit = BRIMBLE_COMMIT;
// Whether this build was made for development (it carries the developer tools).
#ifdef BRIMBLE_DEVELOPMENT
inline constexpr bool kDevelopmentBuild = true;
#else
inline constexpr bool kDevelopmentBuild = false;
#endif
// The store this build is published for, as start-up and every sign-in request send it.
inline constexpr PublishPlatform kPublishPlatform = PublishPlatform::Bazaar;

}  // namespace brimble
