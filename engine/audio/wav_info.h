#pragma once
#include <string>

namespace eng::audio {

// Length in seconds of a RIFF WAVE file from its header, 0 when it is not one.
double WavDuration(const std::string& path);

}  // namespace eng::audio
