#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/voice/voice_audio.h"
#include "platform/voice/voice_client.h"

namespace standin {

// A speech-like voice made up on the spot: a hum of a few harmonics whose pitch wanders, cut
// into syllables, talking for a while and then pausing. `seed` shifts pitch and timing, so
// that several bots do not talk in unison.
class GeneratedVoice final : public platform::voice::VoiceAudio {
 public:
  explicit GeneratedVoice(unsigned seed);
  bool CaptureFrame(platform::voice::Frame frame) override;
  void PlayFrame(platform::voice::ConstFrame) override {}

 private:
  double pitch_;
  double phase_ = 0;
  long sample_ = 0;
  long offset_;
};

// The bots' voices in a match: one voice client per bot in the match's room of the relay,
// each sending its generated voice.
class BotVoices {
 public:
  BotVoices(std::string relayHost, uint16_t relayPort);
  ~BotVoices();
  // Leaves any earlier room; each name becomes a bot's peer name in `room`.
  void Join(const std::string& room, const std::vector<std::string>& names);

 private:
  std::string host_;
  uint16_t port_;
  std::vector<std::unique_ptr<platform::voice::VoiceClient>> bots_;
};

}  // namespace standin
