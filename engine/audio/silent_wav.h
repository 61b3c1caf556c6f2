#pragma once
#include <filesystem>

namespace eng::audio {

// Writes a silent 16-bit mono 8 kHz WAV file of the given length; false when it cannot.
bool WriteSilentWav(const std::filesystem::path& path, double seconds);

}  // namespace eng::audio
