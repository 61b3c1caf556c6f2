/*
 * Synthesises speech-like audio and sends it into a voice room through one client per bot. Join
 * builds the clients, and each gets its own GeneratedVoice through the openAudio callback, seeded
 * by its place in the list of names.
 */
#include "standin/voice/bot_voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/voice/enet_voice_client.h"

namespace standin {

using platform::voice::kFrameSamples;
using platform::voice::kSampleRate;

namespace {
constexpr double kTalkSeconds = 1.6;
constexpr double kPauseSeconds = 1.8;
constexpr double kSyllablesPerSecond = 4;
}  // namespace

// Pitch takes four values and the start offset five, in steps of 0.7 s, so a pair repeats only
// after 20 seeds. Seed 6 gives 190 Hz and 0.7 s.
GeneratedVoice::GeneratedVoice(unsigned seed)
    : pitch_(140.0 + 25.0 * (seed % 4)),
      offset_(static_cast<long>(seed % 5) * kSampleRate * 7 / 10) {}

bool GeneratedVoice::CaptureFrame(platform::voice::Frame frame) {
  const double period = kTalkSeconds + kPauseSeconds;
  for (int16_t& s : frame) {
    double t = static_cast<double>(sample_ + offset_) / kSampleRate;
    ++sample_;
    double inCycle = std::fmod(t, period);
    double value = 0;
    if (inCycle < kTalkSeconds) {
      // Each quarter second of talk is one half sine, rising from silence and falling back to it.
      double syllable = std::sin(std::numbers::pi * std::fmod(inCycle * kSyllablesPerSecond, 1.0));
      double f = pitch_ * (1 + 0.08 * std::sin(2 * std::numbers::pi * 1.3 * t));
      // The phase is summed sample by sample because the pitch wanders; computing it from t and f
      // directly would make the wave jump.
      phase_ += 2 * std::numbers::pi * f / kSampleRate;
      double hum = std::sin(phase_) + 0.5 * std::sin(2 * phase_) + 0.25 * std::sin(3 * phase_);
      value = 0.2 * syllable * hum;
    }
    s = static_cast<int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32000));
  }
  return true;
}

BotVoices::BotVoices(std::string relayHost, uint16_t relayPort)
    : host_(std::move(relayHost)), port_(relayPort) {}

BotVoices::~BotVoices() = default;

void BotVoices::Join(const std::string& room, const std::vector<std::string>& names) {
  // Destroys the clients of the earlier room before any new one starts.
  bots_.clear();
  unsigned seed = 0;
  for (const std::string& name : names) {
    platform::voice::EnetVoiceOptions options;
    options.peerName = name;
    options.processCapture = false;
    // The seed is fixed when the lambda is made, so it does not matter when the callback runs.
    options.openAudio = [s = seed++] { return std::make_unique<GeneratedVoice>(s); };
    auto bot = std::make_unique<platform::voice::EnetVoiceClient>(std::move(options));
    bot->SetRoom(room);
    bot->SetSendMuted(false);
    bot->Start(host_, port_);
    bots_.push_back(std::move(bot));
  }
}

}  // namespace standin
