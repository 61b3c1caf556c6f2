#pragma once
#include <filesystem>
#include <span>
#include <string_view>

#include "foundation/services/audio/audio_name.h"

namespace eng::audio {
class AudioSystem;
}

namespace brimble {

class AudioClipManager;

// One row of the app's clip table: the clip's own file under assets/audio/, music or sound,
// and its loudness factor.
struct ClipFile {
  AudioName name;
  std::string_view file;
  AudioType type;
  float baseVolume;
};

// Every name of AudioName, in order, with its own file.
std::span<const ClipFile> AudioClipFiles();

// Fills the manager's table with the clips of `folder` (music streamed, sounds loaded whole).
void LoadAudioClips(AudioClipManager& manager, eng::audio::AudioSystem& system,
                    const std::filesystem::path& folder);

}  // namespace brimble
