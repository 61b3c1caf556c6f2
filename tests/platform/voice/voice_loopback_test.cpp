#include <gtest/gtest.h>

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/main_thread_queue.h"
#include "platform/voice/enet_voice_client.h"
#include "standin/voice/voice_relay.h"
#include "standin/wait.h"

namespace platform::voice {
namespace {

// The beats of one voice worker, counted by its microphone. The test may hold the worker inside
// a beat's capture, which comes before the beat decides whether to send, and change the client
// meanwhile: it then knows which beats sent.
class Beats {
 public:
  // Inside the capture of every beat.
  void Beat() {
    std::unique_lock lock(mutex_);
    ++count_;
    if (count_ != holdAt_) return;
    changed_.notify_all();
    changed_.wait(lock, [this] { return holdAt_ != count_; });
  }
  // Holds the worker in the capture of beat `beat` (counted from 1), or of the next one if that
  // has passed, letting it go first if it is held; false if it is not held there in time.
  bool HoldAt(int beat) {
    std::unique_lock lock(mutex_);
    holdAt_ = std::max(beat, count_ + 1);
    changed_.notify_all();
    return changed_.wait_for(lock, std::chrono::seconds(20), [this] { return count_ == holdAt_; });
  }
  bool HoldIn(int beats) { return HoldAt(count() + beats); }
  void Release() {
    std::lock_guard lock(mutex_);
    holdAt_ = 0;
    changed_.notify_all();
  }
  // Beats begun; while the worker is held, the beat it is held in.
  int count() const {
    std::lock_guard lock(mutex_);
    return count_;
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  int count_ = 0;
  int holdAt_ = 0;
};

// A microphone that hums at one pitch without pause.
class HumAudio final : public VoiceAudio {
 public:
  explicit HumAudio(std::shared_ptr<Beats> beats) : beats_(std::move(beats)) {}
  bool CaptureFrame(Frame frame) override {
    beats_->Beat();
    for (int16_t& s : frame)
      s = static_cast<int16_t>(8000 * std::sin(2 * std::numbers::pi * 200 * (n_++) / kSampleRate));
    return true;
  }
  void PlayFrame(ConstFrame) override {}

 private:
  std::shared_ptr<Beats> beats_;
  long n_ = 0;
};

// A UDP port on loopback where nothing answers, held for the test's life.
class SilentPort {
 public:
  SilentPort() {
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    socket_ = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    if (socket_ != ENET_SOCKET_NULL && enet_socket_bind(socket_, &address) == 0)
      enet_socket_get_address(socket_, &bound_);
  }
  ~SilentPort() {
    if (socket_ != ENET_SOCKET_NULL) enet_socket_destroy(socket_);
  }
  SilentPort(const SilentPort&) = delete;
  SilentPort& operator=(const SilentPort&) = delete;
  uint16_t port() const { return bound_.port; }
  // True once a datagram has come (it is left unread).
  bool WaitForDatagram() {
    return standin::WaitUntil([this] {
      enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
      return enet_socket_wait(socket_, &condition, 10) == 0 &&
             (condition & ENET_SOCKET_WAIT_RECEIVE) != 0;
    });
  }

 private:
  ENetSocket socket_ = ENET_SOCKET_NULL;
  ENetAddress bound_{};
};

// Voice clients and the relay in this process, over loopback; the clients' reports reach the
// test through a queue it drains as the app's main thread would.
class VoiceLoopback : public ::testing::Test {
 public:
  void SetUp() override { ASSERT_TRUE(relay.running()); }
  // A held worker would never stop.
  void TearDown() override {
    for (const auto& b : beats) b->Release();
  }

  // A client in `room`; one that hums has its beats at the back of `beats`.
  EnetVoiceClient& Add(const std::string& name, bool hums, const std::string& room = "match-1") {
    EnetVoiceOptions options;
    options.post = [this](std::function<void()> a) { queue.Post(std::move(a)); };
    options.peerName = name;
    options.processCapture = false;
    if (hums) {
      beats.push_back(std::make_shared<Beats>());
      options.openAudio = [b = beats.back()] { return std::make_unique<HumAudio>(b); };
    }
    clients.push_back(std::make_unique<EnetVoiceClient>(std::move(options)));
    EnetVoiceClient& c = *clients.back();
    c.SetRoom(room);
    c.Start(relay.host(), relay.port());
    return c;
  }
  bool Until(const std::function<bool()>& condition, double seconds = 10) {
    return standin::WaitUntil(condition, seconds, [this] { queue.Drain(); });
  }
  static const VoicePeer* Find(const VoiceClient& c, const std::string& name) {
    for (const VoicePeer& p : c.Peers())
      if (p.name == name) return &p;
    return nullptr;
  }
  static const VoicePeer* Local(const VoiceClient& c) {
    for (const VoicePeer& p : c.Peers())
      if (p.isLocal) return &p;
    return nullptr;
  }
  static bool Speaking(const VoiceClient& c, const std::string& name) {
    const VoicePeer* p = Find(c, name);
    return p && p->speaking && p->amplitude > 0.01f;
  }

  eng::MainThreadQueue queue;
  standin::VoiceRelay relay;
  std::vector<std::shared_ptr<Beats>> beats;
  std::vector<std::unique_ptr<EnetVoiceClient>> clients;
};

// One speaks: the two others hear it; the speaker hears nothing of itself.
TEST_F(VoiceLoopback, FramesReachTheOthersNotTheSender) {
  EnetVoiceClient& a = Add("a", true);
  EnetVoiceClient& b = Add("b", false);
  EnetVoiceClient& c = Add("c", false);
  ASSERT_TRUE(Until(
      [&] { return a.Peers().size() == 3 && b.Peers().size() == 3 && c.Peers().size() == 3; }));
  EXPECT_TRUE(a.IsConnected());
  EXPECT_FALSE(Speaking(b, "a"));  // the send side starts muted
  a.SetSendMuted(false);
  ASSERT_TRUE(Until([&] { return Speaking(b, "a") && Speaking(c, "a"); }));
  // The sender's own report comes on its own beat.
  EXPECT_TRUE(Until([&] { return Local(a) && Local(a)->speaking; }));
  EXPECT_EQ(Local(a)->name, "a");
  EXPECT_FALSE(Find(a, "b")->speaking);
  EXPECT_FALSE(Find(a, "c")->speaking);
  EXPECT_EQ(relay.Members("match-1"), (std::vector<std::string>{"a", "b", "c"}));
}

// Peer names are unique in a room, however the clients ask for them.
TEST_F(VoiceLoopback, SameNameIsMadeUnique) {
  EnetVoiceClient& a = Add("same", false);
  EnetVoiceClient& b = Add("same", false);
  ASSERT_TRUE(Until([&] { return a.Peers().size() == 2 && b.Peers().size() == 2; }));
  EXPECT_NE(Local(a)->name, Local(b)->name);
  EXPECT_EQ(relay.Members("match-1").size(), 2u);
}

// A locally muted peer is marked so and not heard here; send mute stops the frames at the
// sender, so the others hear silence and the relay gets nothing from it.
TEST_F(VoiceLoopback, PeerMuteAndSendMute) {
  EnetVoiceClient& a = Add("a", true);
  EnetVoiceClient& b = Add("b", false);
  EnetVoiceClient& c = Add("c", false);
  Beats& beat = *beats[0];
  ASSERT_TRUE(Until(
      [&] { return a.Peers().size() == 3 && b.Peers().size() == 3 && c.Peers().size() == 3; }));
  // Each change of the send mute is made with a held in a beat, so the frames it sends, numbered
  // from 0, are those of the beats from the unmute to the mute.
  ASSERT_TRUE(beat.HoldIn(1));
  const int unmutedAt = beat.count();
  a.SetSendMuted(false);
  beat.Release();
  ASSERT_TRUE(Until([&] { return Speaking(b, "a") && Speaking(c, "a"); }));
  b.SetPeerMuted("a", true);
  ASSERT_TRUE(Until([&] { return Find(b, "a") && Find(b, "a")->locallyMuted; }));
  EXPECT_FALSE(Find(c, "a")->locallyMuted);

  ASSERT_TRUE(beat.HoldIn(1));
  const int mutedAt = beat.count();
  const auto sent = static_cast<uint32_t>(mutedAt - unmutedAt);
  a.SetSendMuted(true);
  beat.Release();
  ASSERT_TRUE(Until([&] { return !Speaking(c, "a"); }));
  ASSERT_TRUE(Until([&] { return Local(a) && !Local(a)->speaking; }));
  // Muted for a while, then a few frames again: they come after anything sent while muted, and
  // are numbered on from it.
  constexpr int kMutedBeats = 15;
  constexpr int kSentinelBeats = 5;
  ASSERT_TRUE(beat.HoldAt(mutedAt + kMutedBeats));
  a.SetSendMuted(false);
  ASSERT_TRUE(beat.HoldIn(kSentinelBeats));
  ASSERT_TRUE(Until([&] {
    auto frame = relay.LastFrameFrom("match-1", "a");
    return frame && *frame >= sent;
  }));
  EXPECT_LT(*relay.LastFrameFrom("match-1", "a"), sent + kSentinelBeats) << "sent while muted";
}

// A peer that leaves drops out of the others' lists; one that comes back is listed again.
TEST_F(VoiceLoopback, PeerLeavesAndReconnects) {
  EnetVoiceClient& a = Add("a", false);
  EnetVoiceClient& b = Add("b", false);
  EnetVoiceClient& c = Add("c", false);
  ASSERT_TRUE(Until([&] { return a.Peers().size() == 3 && b.Peers().size() == 3; }));
  c.Stop();
  EXPECT_FALSE(c.IsConnected());
  EXPECT_TRUE(c.Peers().empty());
  ASSERT_TRUE(Until([&] { return !Find(a, "c") && !Find(b, "c"); }));
  EXPECT_EQ(relay.Members("match-1"), (std::vector<std::string>{"a", "b"}));
  c.Start(relay.host(), relay.port());
  ASSERT_TRUE(Until([&] { return Find(a, "c") && c.IsConnected(); }));
}

// Rooms keep apart; a client without a room joins none until it has one.
TEST_F(VoiceLoopback, RoomsAreSeparate) {
  EnetVoiceClient& a = Add("a", true);
  EnetVoiceClient& b = Add("b", false, "match-2");
  a.SetSendMuted(false);
  ASSERT_TRUE(Until([&] { return a.IsConnected() && b.IsConnected(); }));
  // The first room state each one gets already names whoever shares its room.
  EXPECT_EQ(a.Peers().size(), 1u);
  EXPECT_EQ(b.Peers().size(), 1u);
  // Each of a's frames the relay has taken in, it has had to forward.
  ASSERT_TRUE(Until([&] {
    auto frame = relay.LastFrameFrom("match-1", "a");
    return frame && *frame >= 5;
  }));
  EXPECT_EQ(relay.forwarded(), 0);
}

// Nothing answers at the address: the client tries, is never connected, and stopping does not
// hang. A client shut down starts no more.
TEST_F(VoiceLoopback, NoRelayMeansNotConnected) {
  SilentPort silent;
  ASSERT_NE(silent.port(), 0);
  EnetVoiceOptions options;
  options.post = [this](std::function<void()> a) { queue.Post(std::move(a)); };
  EnetVoiceClient c(std::move(options));
  c.SetRoom("match-1");
  c.Start("127.0.0.1", silent.port());
  ASSERT_TRUE(silent.WaitForDatagram());
  queue.Drain();
  EXPECT_FALSE(c.IsConnected());
  c.Shutdown();
  c.Start(relay.host(), relay.port());
  // A client started after it has joined by now, and is alone in the room.
  EnetVoiceClient& d = Add("d", false);
  ASSERT_TRUE(Until([&] { return d.IsConnected(); }));
  EXPECT_FALSE(c.IsConnected());
  EXPECT_EQ(relay.Members("match-1"), std::vector<std::string>{"d"});
}

}  // namespace
}  // namespace platform::voice
