#pragma once
#include <filesystem>

#include "engine/audio/silent_wav.h"

namespace eng::testing {

// A silent 16-bit mono WAV file of the given length.
inline void WriteWav(const std::filesystem::path& path, double seconds) {
  eng::audio::WriteSilentWav(path, seconds);
}

}  // namespace eng::testing
