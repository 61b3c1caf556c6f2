#pragma once

namespace brimble {

// The version text of this build, as the version gate and the sign-in requests send it.
inline constexpr const char* kAppVersion = "1.0.0";

}  // namespace brimble
