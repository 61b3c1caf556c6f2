#pragma once
#include <string>

namespace eng::audio {

// Length in seconds of a RIFF WAVE file from its header, 0 when it is not one.
double WavDuration(const std::string& path);
// Length in seconds of an Ogg Vorbis file (its sample rate and its last page's sample count),
// 0 when it is not one.
double OggVorbisDuration(const std::string& path);
// The length of a WAVE or Ogg Vorbis file; 0 for any other or unreadable file.
double ClipDuration(const std::string& path);

}  // namespace eng::audio
