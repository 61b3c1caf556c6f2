// The voice chat's costs:
//   pipeline: CPU for one second of audio with one sender and three receivers: the sender's
//             capture processing and encoding, each receiver's jitter buffer, decoding and mix
//   latency:  from the frame a microphone hands over to the frame a speaker is given, across
//             two voice clients and the relay on loopback (the devices' own buffers, about one
//             frame each way, come on top)
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

#include "engine/core/main_thread_queue.h"
#include "platform/voice/enet_voice_client.h"
#include "platform/voice/voice_pipeline.h"
#include "standin/voice/voice_relay.h"
#include "standin/wait.h"

namespace {

using platform::voice::kFrameSamples;
using platform::voice::kSampleRate;
using Clock = std::chrono::steady_clock;

std::array<int16_t, kFrameSamples> Speech(long frame) {
  std::array<int16_t, kFrameSamples> s{};
  for (size_t i = 0; i < kFrameSamples; ++i) {
    double t =
        static_cast<double>(frame * static_cast<long>(kFrameSamples) + static_cast<long>(i)) /
        kSampleRate;
    double syllable = std::abs(std::sin(std::numbers::pi * 4 * t));
    s[i] = static_cast<int16_t>(7000 * syllable *
                                (std::sin(2 * std::numbers::pi * 160 * t) +
                                 0.4 * std::sin(2 * std::numbers::pi * 320 * t)));
  }
  return s;
}

void BM_PipelineOneSenderThreeReceivers(benchmark::State& state) {
  platform::voice::VoicePipeline sender(true);
  std::vector<std::unique_ptr<platform::voice::VoicePipeline>> receivers;
  for (int r = 0; r < 3; ++r) {
    receivers.push_back(std::make_unique<platform::voice::VoicePipeline>(true));
    receivers.back()->AddPeer(1);
  }
  std::array<int16_t, kFrameSamples> out{};
  long frame = 0;
  constexpr int kFramesPerSecond = 1000 / platform::voice::kFrameMs;
  for (auto _ : state) {
    for (int f = 0; f < kFramesPerSecond; ++f, ++frame) {
      auto in = Speech(frame);
      auto packet = sender.Capture(in);
      for (auto& r : receivers) {
        if (packet) r->Receive(1, packet->sequence, packet->packet);
        r->Mix(out);
      }
      benchmark::DoNotOptimize(out);
    }
  }
  state.SetLabel("one iteration = 1 s of audio");
}
BENCHMARK(BM_PipelineOneSenderThreeReceivers)->Unit(benchmark::kMillisecond);

// A microphone that is silent until asked for a burst, and a speaker that notes when sound
// first reaches it.
struct Clicker final : platform::voice::VoiceAudio {
  std::atomic<bool> fire{false};
  std::atomic<int64_t> firedAt{0};
  int burst = 0;
  bool CaptureFrame(platform::voice::Frame frame) override {
    if (fire.exchange(false)) {
      burst = 3;
      firedAt = Clock::now().time_since_epoch().count();
    }
    auto s = Speech(burst);
    for (size_t i = 0; i < kFrameSamples; ++i) frame[i] = burst > 0 ? s[i] : 0;
    if (burst > 0) --burst;
    return true;
  }
  void PlayFrame(platform::voice::ConstFrame) override {}
};

struct Ear final : platform::voice::VoiceAudio {
  std::atomic<int64_t> heardAt{0};
  bool CaptureFrame(platform::voice::Frame frame) override {
    std::fill(frame.begin(), frame.end(), int16_t{0});
    return true;
  }
  void PlayFrame(platform::voice::ConstFrame frame) override {
    if (heardAt == 0 && platform::voice::FrameLevel(frame) > 0.02f)
      heardAt = Clock::now().time_since_epoch().count();
  }
};

void BM_LoopbackCaptureToPlayback(benchmark::State& state) {
  standin::VoiceRelay relay;
  eng::MainThreadQueue queue;
  Clicker* clicker = nullptr;
  Ear* ear = nullptr;
  auto make = [&](const char* name, bool speaks) {
    platform::voice::EnetVoiceOptions o;
    o.post = [&queue](std::function<void()> a) { queue.Post(std::move(a)); };
    o.peerName = name;
    o.processCapture = false;
    o.openAudio = [&, speaks]() -> std::unique_ptr<platform::voice::VoiceAudio> {
      if (speaks) {
        auto c = std::make_unique<Clicker>();
        clicker = c.get();
        return c;
      }
      auto e = std::make_unique<Ear>();
      ear = e.get();
      return e;
    };
    auto c = std::make_unique<platform::voice::EnetVoiceClient>(std::move(o));
    c->SetRoom("bench");
    c->SetSendMuted(false);
    c->Start(relay.host(), relay.port());
    return c;
  };
  auto speaker = make("speaker", true);
  auto listener = make("listener", false);
  standin::WaitUntil([&] { return listener->Peers().size() == 2 && speaker->Peers().size() == 2; },
                     10, [&] { queue.Drain(); });
  for (auto _ : state) {
    ear->heardAt = 0;
    clicker->fire = true;
    bool heard = standin::WaitUntil([&] { return ear->heardAt != 0; }, 2);
    double seconds =
        heard ? std::chrono::duration<double>(Clock::duration(ear->heardAt - clicker->firedAt))
                    .count()
              : 2;
    state.SetIterationTime(seconds);
    // The listener's copy of the burst dies away before the next.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
  }
}
BENCHMARK(BM_LoopbackCaptureToPlayback)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
