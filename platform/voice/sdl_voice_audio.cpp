/*
 * Connects SDL's audio callbacks, which run on SDL's own threads, to the voice worker through two
 * bounded sample queues. The microphone callback pushes and the worker pops whole frames; the
 * worker pushes mixed frames and the speaker callback pops what it needs. A count of open
 * microphones lets the permission check answer without opening the device twice.
 */
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>

#include "engine/core/log.h"
#include "platform/voice/voice_audio.h"

namespace platform::voice {

bool SilentVoiceAudio::CaptureFrame(Frame frame) {
  std::fill(frame.begin(), frame.end(), int16_t{0});
  // Silence counts as a captured frame, so sending goes on without a device.
  return true;
}

namespace {

// Capture devices the voice chat holds open: while one is, the microphone is there (a second
// open of the same device may be refused).
std::atomic<int> openCaptures{0};

// Samples kept between a device's callback and the worker; beyond this the oldest go, so a
// stalled side never grows the delay.
constexpr size_t kMaxBuffered = kFrameSamples * 5;

struct SampleQueue {
  std::mutex mutex;
  std::deque<int16_t> samples;

  void Push(const int16_t* data, size_t count) {
    std::lock_guard lock(mutex);
    samples.insert(samples.end(), data, data + count);
    // The limit is 4800 samples, or 100 ms: with 4700 queued, a push of 480 makes 5180 and drops
    // the oldest 380.
    if (samples.size() > kMaxBuffered)
      samples.erase(samples.begin(), samples.begin() + (samples.size() - kMaxBuffered));
  }
  // Fills all of `out` or nothing.
  bool PopExactly(int16_t* out, size_t count) {
    std::lock_guard lock(mutex);
    // A partial frame stays queued until the next callback completes it.
    if (samples.size() < count) return false;
    std::copy_n(samples.begin(), count, out);
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(count));
    return true;
  }
  // Fills `out`, with silence where nothing is queued.
  void PopPadded(int16_t* out, size_t count) {
    std::lock_guard lock(mutex);
    // The device needs its whole buffer filled: with 300 samples queued and 480 wanted, the last
    // 180 become silence.
    size_t n = std::min(count, samples.size());
    std::copy_n(samples.begin(), n, out);
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(n));
    std::fill(out + n, out + count, int16_t{0});
  }
};

SDL_AudioSpec VoiceSpec(SDL_AudioCallback callback, void* user) {
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  // 480 samples, so two callbacks make up one frame.
  want.samples = static_cast<Uint16>(kFrameSamples / 2);
  want.callback = callback;
  want.userdata = user;
  return want;
}

class SdlVoiceAudio final : public VoiceAudio {
 public:
  SdlVoiceAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      eng::Log::Warning(std::string("Voice: no audio: ") + SDL_GetError());
      return;
    }
    initialised_ = true;
    SDL_AudioSpec in = VoiceSpec(&SdlVoiceAudio::Captured, &capture_);
    SDL_AudioSpec out = VoiceSpec(&SdlVoiceAudio::Wanted, &playback_);
    SDL_AudioSpec got{};
    // The final 0 allows no change of format, so SDL converts where the hardware differs and the
    // callbacks see the format asked for.
    captureId_ = SDL_OpenAudioDevice(nullptr, 1, &in, &got, 0);
    if (captureId_ == 0) eng::Log::Info(std::string("Voice: no microphone: ") + SDL_GetError());
    if (captureId_) ++openCaptures;
    playbackId_ = SDL_OpenAudioDevice(nullptr, 0, &out, &got, 0);
    if (playbackId_ == 0) eng::Log::Info(std::string("Voice: no speaker: ") + SDL_GetError());
    // SDL opens devices paused; callbacks start only here.
    if (captureId_) SDL_PauseAudioDevice(captureId_, 0);
    if (playbackId_) SDL_PauseAudioDevice(playbackId_, 0);
  }
  // Devices are closed before the queues, as members, are destroyed, since the callbacks hold
  // pointers to them.
  ~SdlVoiceAudio() override {
    if (captureId_) {
      SDL_CloseAudioDevice(captureId_);
      --openCaptures;
    }
    if (playbackId_) SDL_CloseAudioDevice(playbackId_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool CaptureFrame(Frame frame) override {
    if (!captureId_) return silent_.CaptureFrame(frame);
    return capture_.PopExactly(frame.data(), frame.size());
  }
  void PlayFrame(ConstFrame frame) override {
    if (playbackId_) playback_.Push(frame.data(), frame.size());
  }

 private:
  static void Captured(void* user, Uint8* stream, int len) {
    // SDL gives the length in bytes, the queue counts samples.
    static_cast<SampleQueue*>(user)->Push(reinterpret_cast<const int16_t*>(stream),
                                          static_cast<size_t>(len) / sizeof(int16_t));
  }
  static void Wanted(void* user, Uint8* stream, int len) {
    static_cast<SampleQueue*>(user)->PopPadded(reinterpret_cast<int16_t*>(stream),
                                               static_cast<size_t>(len) / sizeof(int16_t));
  }

  // Set only after a successful init, so that the destructor's quit has an init to match.
  bool initialised_ = false;
  SampleQueue capture_;
  SampleQueue playback_;
  SilentVoiceAudio silent_;
  SDL_AudioDeviceID captureId_ = 0;
  SDL_AudioDeviceID playbackId_ = 0;
};

}  // namespace

std::unique_ptr<VoiceAudio> OpenSdlVoiceAudio() {
  return std::make_unique<SdlVoiceAudio>();
}

bool CanOpenCaptureDevice() {
  if (openCaptures > 0) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want = VoiceSpec(nullptr, nullptr);
  SDL_AudioSpec got{};
  SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 1, &want, &got, 0);
  if (id) SDL_CloseAudioDevice(id);
  // SDL counts inits per subsystem, so this undoes only the one above.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return id != 0;
}

}  // namespace platform::voice
