/*
 * Gives the match effects their sounds, easing, clip controllers and error log. Sounds go to the
 * shared AudioClipManager and are dropped when there is none. The loader made by ClipFolder
 * settles the answer for a name on the first request.
 */
#include "match/fx/fx_kit.h"

#include <map>

#include "engine/core/log.h"
#include "foundation/services/audio/audio_clip_manager.h"
#include "platform/json/clip_file.h"

namespace brimble::fx {

void PlaySound(AudioName name, bool loop) {
  if (AudioClipManager* clips = AudioClipManager::Instance()) clips->PlayAudio(name, loop);
}

void StopSound(AudioName name, float fade) {
  AudioClipManager* clips = AudioClipManager::Instance();
  if (!clips) return;
  if (fade > 0) {
    clips->StopAudio(name, fade);
  } else {
    clips->StopAudio(name);
  }
}

eng::Tween& WithEase(eng::Tween& tween, const Animation& record) {
  if (record.Ease.IsSet()) tween.SetEase(record.Ease);
  return tween;
}

ClipSource ClipFolder(std::string folder) {
  // Held by shared pointer because a std::function may be copied: the copies then use one cache
  // and one reporter.
  auto report = std::make_shared<ReportOnce>();
  auto cache = std::make_shared<
      std::map<std::string, std::shared_ptr<const eng::clip::Controller>, std::less<>>>();
  return [folder = std::move(folder), cache,
          report](std::string_view name) -> std::shared_ptr<const eng::clip::Controller> {
    if (auto it = cache->find(name); it != cache->end()) return it->second;
    std::string error;
    auto controller =
        platform::json::ReadClipController(folder + "/" + std::string(name) + ".json", &error);
    if (!controller) (*report)("clips", error);
    // A null is cached too, so a broken file is neither read nor reported again.
    cache->emplace(std::string(name), controller);
    return controller;
  };
}

void ReportOnce::operator()(std::string_view owner, std::string_view what) {
  std::string line = std::string(owner) + ": " + std::string(what);
  if (reported_.contains(line)) return;
  reported_.insert(line);
  eng::Log::Error(line);
}

}  // namespace brimble::fx
