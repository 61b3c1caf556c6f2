#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/clip/clip.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "foundation/model/animation.h"
#include "foundation/services/audio/audio_name.h"

// What the match's presentations share: their sounds, their clip controllers and the one
// report of something missing.
namespace brimble::fx {

void PlaySound(AudioName name, bool loop = false);
// Stops the sound, fading it out over `fade` seconds when above 0.
void StopSound(AudioName name, float fade = 0);

// Gives the tween the record's easing (an unset one keeps the tween facility's default).
eng::Tween& WithEase(eng::Tween& tween, const Animation& record);

// Reads the controller `name` (assets/clips/<name>.json) from the folder set by the app; a
// controller missing or broken is reported once and gives null.
using ClipSource = std::function<std::shared_ptr<const eng::clip::Controller>(std::string_view)>;
ClipSource ClipFolder(std::string folder);

// Logs an error once per text for the life of its owner; the match goes on without the part.
class ReportOnce {
 public:
  void operator()(std::string_view owner, std::string_view what);

 private:
  std::set<std::string, std::less<>> reported_;
};

}  // namespace brimble::fx
