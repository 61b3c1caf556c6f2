#pragma once
#include "engine/core/component.h"
#include "match/engine/match_links.h"

namespace brimble {

// The match's sounds, played through the app's clip manager by the same names.
class MatchAudio : public eng::Component, public MatchAudioLink {
 public:
  void Play(MatchSound sound, bool loop) override;
  bool IsPlaying(MatchSound sound) const override;
  void Stop(MatchSound sound) override;
};

}  // namespace brimble
