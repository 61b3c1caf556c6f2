#pragma once
#include <string_view>

namespace brimble {

// What the clip manager logs when a sound cannot play.
inline constexpr std::string_view kNoAudioSource = "No available audio source found";
inline constexpr std::string_view kAudioClipMissing = "Audio Clip is missing";
inline constexpr std::string_view kAudioFileMissing = "Missing audio file";

}  // namespace brimble
