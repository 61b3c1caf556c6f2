#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/main_thread_queue.h"
#include "platform/voice/enet_voice_client.h"
#include "standin/voice/voice_relay.h"
#include "standin/wait.h"

namespace platform::voice {
namespace {

// A microphone that hums at one pitch without pause.
class HumAudio final : public VoiceAudio {
 public:
  bool CaptureFrame(Frame frame) override {
    for (int16_t& s : frame)
      s = static_cast<int16_t>(8000 * std::sin(2 * std::numbers::pi * 200 * (n_++) / kSampleRate));
    return true;
  }
  void PlayFrame(ConstFrame) override {}

 private:
  long n_ = 0;
};

// Voice clients and the relay in this process, over loopback; the clients' reports reach the
// test through a queue it drains as the app's main thread would.
class VoiceLoopback : public ::testing::Test {
 public:
  void SetUp() override { ASSERT_TRUE(relay.running()); }

  EnetVoiceClient& Add(const std::string& name, bool hums) {
    EnetVoiceOptions options;
    options.post = [this](std::function<void()> a) { queue.Post(std::move(a)); };
    options.peerName = name;
    options.processCapture = false;
    if (hums) options.openAudio = [] { return std::make_unique<HumAudio>(); };
    clients.push_back(std::make_unique<EnetVoiceClient>(std::move(options)));
    EnetVoiceClient& c = *clients.back();
    c.SetRoom("match-1");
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
// sender, so the others hear silence.
TEST_F(VoiceLoopback, PeerMuteAndSendMute) {
  EnetVoiceClient& a = Add("a", true);
  EnetVoiceClient& b = Add("b", false);
  EnetVoiceClient& c = Add("c", false);
  a.SetSendMuted(false);
  ASSERT_TRUE(Until([&] { return Speaking(b, "a") && Speaking(c, "a"); }));
  b.SetPeerMuted("a", true);
  ASSERT_TRUE(Until([&] { return Find(b, "a") && Find(b, "a")->locallyMuted; }));
  EXPECT_FALSE(Find(c, "a")->locallyMuted);
  a.SetSendMuted(true);
  ASSERT_TRUE(Until([&] { return !Speaking(c, "a"); }));
  int64_t forwarded = relay.forwarded();
  ASSERT_TRUE(Until([&] { return Local(a) && !Local(a)->speaking; }));
  // Whatever was in flight has arrived; nothing new is sent.
  Until([] { return false; }, 0.2);
  int64_t settled = relay.forwarded();
  Until([] { return false; }, 0.3);
  EXPECT_EQ(relay.forwarded(), settled);
  EXPECT_GE(settled, forwarded);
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
  EnetVoiceClient& b = Add("b", false);
  b.SetRoom("match-2");
  a.SetSendMuted(false);
  ASSERT_TRUE(Until([&] { return a.IsConnected() && b.IsConnected(); }));
  Until([] { return false; }, 0.3);
  EXPECT_EQ(a.Peers().size(), 1u);
  EXPECT_EQ(b.Peers().size(), 1u);
  EXPECT_EQ(relay.forwarded(), 0);
}

// Nothing answers at the address: never connected, and stopping does not hang.
TEST_F(VoiceLoopback, NoRelayMeansNotConnected) {
  EnetVoiceOptions options;
  options.post = [this](std::function<void()> a) { queue.Post(std::move(a)); };
  EnetVoiceClient c(std::move(options));
  c.SetRoom("match-1");
  c.Start("127.0.0.1", 9);
  Until([] { return false; }, 0.3);
  EXPECT_FALSE(c.IsConnected());
  c.Shutdown();
  c.Start(relay.host(), relay.port());
  Until([] { return false; }, 0.3);
  EXPECT_FALSE(c.IsConnected());
}

}  // namespace
}  // namespace platform::voice
