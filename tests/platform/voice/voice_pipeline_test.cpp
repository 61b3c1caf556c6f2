/*
 * Drives the voice pipeline one tick at a time, calling it directly from a loop with no wait
 * between ticks. Tone makes a frame of sound, a sending pipeline's Capture turns it into a
 * numbered packet, and a receiving pipeline takes that through Receive and plays it through Mix.
 * The receiver must know the peer from AddPeer first, or the packet is dropped. In the
 * parameterised test LossyLink sits between the two and loses or reorders packets. The wire format
 * and the relay address check are tested on their own at the end, without a pipeline.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "platform/voice/relay_address.h"
#include "platform/voice/voice_pipeline.h"
#include "platform/voice/voice_wire.h"

namespace platform::voice {
namespace {

using Samples = std::array<int16_t, kFrameSamples>;

// A steady hum loud enough to count as speech.
Samples Tone(int frame) {
  Samples s{};
  for (size_t i = 0; i < kFrameSamples; ++i) {
    // Time runs on from frame to frame: frame 1 starts at sample kFrameSamples, not at 0. The wave
    // therefore has no jump where two frames meet.
    double t = static_cast<double>(frame * static_cast<int>(kFrameSamples) + static_cast<int>(i)) /
               kSampleRate;
    s[i] = static_cast<int16_t>(6000 * std::sin(2 * std::numbers::pi * 220 * t));
  }
  return s;
}

// Between a sender and a receiver: drops every `dropEvery`-th packet and swaps each pair of
// packets when `swapPairs`, as an unreliable network may.
struct LossyLink {
  int dropEvery = 0;
  bool swapPairs = false;
  int sent = 0;
  // The first packet of a pair, waiting for the second; empty between pairs.
  std::optional<OutgoingFrame> held;

  // Gives back what arrives in this tick: no packet, one, or two with the newer first. With
  // dropEvery 4 and swapPairs, sequence 0 is held, 1 arrives ahead of 0, 2 is held, 3 is lost, and
  // 4 arrives ahead of 2.
  std::vector<OutgoingFrame> Carry(OutgoingFrame frame) {
    ++sent;
    // Counting starts at 1, so dropEvery 5 loses sequences 4, 9, 14 and so on. A drop returns
    // before the swap, so a packet already held stays held for one more tick.
    if (dropEvery && sent % dropEvery == 0) return {};
    if (!swapPairs) return {std::move(frame)};
    if (!held) {
      held = std::move(frame);
      return {};
    }
    std::vector<OutgoingFrame> out{std::move(frame), std::move(*held)};
    // Moving out of the optional leaves it engaged; without the reset the next packet would be
    // paired with an emptied one.
    held.reset();
    return out;
  }
};

// The value does not matter, as long as AddPeer, Receive and the lookups use the same one.
constexpr uint16_t kSender = 7;

struct LossCase {
  const char* name;
  int dropEvery;
  bool swapPairs;
  // False makes no claim: the test then leaves the concealed count unchecked.
  bool expectConcealed;
};

class VoiceLoss : public ::testing::TestWithParam<LossCase> {};

// Every tick one frame is sent and one mixed; what the link loses is concealed, what it
// swaps the jitter buffer puts back in order, and the sender keeps sounding like speech.
TEST_P(VoiceLoss, PlaysThroughLossAndReordering) {
  const LossCase& c = GetParam();
  VoicePipeline sender(false), receiver(false);
  receiver.AddPeer(kSender);
  LossyLink link;
  link.dropEvery = c.dropEvery;
  link.swapPairs = c.swapPairs;
  Samples out{};
  float loudest = 0;
  bool speaking = false;
  constexpr int kFrames = 150;
  for (int f = 0; f < kFrames; ++f) {
    Samples in = Tone(f);
    std::optional<OutgoingFrame> frame = sender.Capture(in);
    // Stops the test here, as the next line dereferences the frame.
    ASSERT_TRUE(frame);
    // Whatever arrives in this tick is received before its one Mix, so a swapped pair reaches the
    // receiver together and an empty tick still mixes.
    for (OutgoingFrame& got : link.Carry(std::move(*frame)))
      receiver.Receive(kSender, got.sequence, got.packet);
    receiver.Mix(out);
    loudest = std::max(loudest, FrameLevel(out));
    speaking = speaking || receiver.PeerLevel(kSender)->speaking;
  }
  VoicePipeline::PeerCounts counts = receiver.Counts(kSender);
  // The harshest link drops 37 of the 150 packets and still holds one at the end, so 112 arrive.
  // Asking for more than 75 leaves room for frames that are late or still buffered.
  EXPECT_GT(counts.decoded, kFrames / 2);
  EXPECT_LE(counts.decoded, kFrames);
  if (c.expectConcealed) {
    EXPECT_GT(counts.concealed, 0);
  }
  // Level and speech are gathered over the whole run, so the result does not hang on what the last
  // tick happened to play.
  EXPECT_GT(loudest, 0.05f);
  EXPECT_TRUE(speaking);
}

// The last argument names each case in the test's full name, which is why the names are plain
// letters without spaces.
INSTANTIATE_TEST_SUITE_P(Links, VoiceLoss,
                         ::testing::Values(LossCase{"clean", 0, false, false},
                                           LossCase{"drops", 5, false, true},
                                           LossCase{"swaps", 0, true, false},
                                           LossCase{"dropsAndSwaps", 4, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A muted peer is still decoded, so its seat can show it speaking, but is not heard.
TEST(VoicePipeline, MutedPeerIsDecodedButNotMixed) {
  VoicePipeline sender(false), receiver(false);
  receiver.AddPeer(kSender);
  receiver.SetPeerMuted(kSender, true);
  Samples out{};
  float loudest = 0;
  for (int f = 0; f < 40; ++f) {
    Samples in = Tone(f);
    auto frame = sender.Capture(in);
    receiver.Receive(kSender, frame->sequence, frame->packet);
    receiver.Mix(out);
    loudest = std::max(loudest, FrameLevel(out));
  }
  // Taken over the 40 mixes, so a single frame slipping through the mute would fail it.
  EXPECT_EQ(loudest, 0);
  EXPECT_GT(receiver.Counts(kSender).decoded, 20);
  EXPECT_TRUE(receiver.PeerLevel(kSender)->speaking);
}

// A sender that stops goes quiet at the receiver after a few concealed frames, not a hum
// carried on for ever.
TEST(VoicePipeline, SilentSenderFadesOut) {
  VoicePipeline sender(false), receiver(false);
  receiver.AddPeer(kSender);
  Samples out{};
  for (int f = 0; f < 30; ++f) {
    Samples in = Tone(f);
    auto frame = sender.Capture(in);
    receiver.Receive(kSender, frame->sequence, frame->packet);
    receiver.Mix(out);
  }
  // Mixing without receiving is how the sender's silence looks to the receiver: 60 ticks with no
  // new packet.
  for (int f = 0; f < 60; ++f) receiver.Mix(out);
  EXPECT_EQ(FrameLevel(out), 0);
  EXPECT_FALSE(receiver.PeerLevel(kSender)->speaking);
  // Concealment has to stop by itself; the margin of 5 allows for a few concealed frames beyond
  // the limit.
  EXPECT_LE(receiver.Counts(kSender).concealed, VoicePipeline::kSilentAfterMissing + 5);
}

// Packets of peers the room does not list are dropped.
TEST(VoicePipeline, UnknownPeerIsIgnored) {
  VoicePipeline sender(false), receiver(false);
  Samples in = Tone(0), out{};
  auto frame = sender.Capture(in);
  receiver.Receive(99, frame->sequence, frame->packet);
  receiver.Mix(out);
  EXPECT_EQ(FrameLevel(out), 0);
  // Receiving a packet does not add its sender as a peer, so there is no level to report.
  EXPECT_FALSE(receiver.PeerLevel(99));
}

// With the constructor flag on, one packet still comes out per captured frame, numbered from 0
// without gaps.
TEST(VoicePipeline, ProcessedCaptureStillEncodes) {
  VoicePipeline pipeline(true);
  for (int f = 0; f < 20; ++f) {
    Samples in = Tone(f);
    auto frame = pipeline.Capture(in);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->sequence, static_cast<uint32_t>(f));
    EXPECT_FALSE(frame->packet.empty());
  }
}

TEST(VoiceWire, RoomStateAndVoicePackets) {
  std::string good = R"({"you":"a-2","peers":[{"id":3,"name":"b"}]})";
  auto state = ParseRoomState({reinterpret_cast<const uint8_t*>(good.data()), good.size()});
  ASSERT_TRUE(state);
  EXPECT_EQ(state->you, "a-2");
  ASSERT_EQ(state->peers.size(), 1u);
  EXPECT_EQ(state->peers[0].id, 3);
  // Among these are a missing "you", text cut off midway, and the ids -1 and 70000, which do not
  // fit the two bytes an id has on the wire.
  for (std::string bad :
       {"", "[]", R"({"peers":[]})", R"({"you":"a","peers":[{"id":-1,"name":"b"}]})",
        R"({"you":"a","peers":[{"id":70000,"name":"b"}]})", "{\"you\":"}) {
    EXPECT_FALSE(ParseRoomState({reinterpret_cast<const uint8_t*>(bad.data()), bad.size()})) << bad;
  }
  std::vector<uint8_t> opus = {1, 2, 3};
  // The four bytes of the sequence differ, so a writer and a reader that disagree on byte order or
  // width would give another number.
  std::vector<uint8_t> sent = VoicePacket(0x01020304, opus);
  // The relay puts the sender's id in front.
  std::vector<uint8_t> forwarded = {0x05, 0x00};
  // The id comes low byte first: 05 00 reads as 5.
  forwarded.insert(forwarded.end(), sent.begin(), sent.end());
  auto voice = ParseForwardedVoice(forwarded);
  ASSERT_TRUE(voice);
  EXPECT_EQ(voice->sender, 5);
  EXPECT_EQ(voice->sequence, 0x01020304u);
  EXPECT_EQ(std::vector<uint8_t>(voice->opus.begin(), voice->opus.end()), opus);
  // Two bytes of id and four of sequence use up all six, and a packet with no audio after them is
  // refused.
  EXPECT_FALSE(ParseForwardedVoice(std::vector<uint8_t>{1, 0, 0, 0, 0, 0}));
}

TEST(RelayAddress, HostsAndPorts) {
  struct Case {
    const char* host;
    // Wide enough to bring bad ports to the check unchanged. In 16 bits 65536 would turn into 0,
    // and -4 into 65532, which would pass.
    int64_t port;
    bool valid;
  } cases[] = {
      {"127.0.0.1", 5055, true},   {"voice.example.org", 1, true},    {"relay-2", 65535, true},
      {"127.0.0.1", 0, false},     {"127.0.0.1", 65536, false},       {"127.0.0.1", -4, false},
      {"", 5055, false},           {"256.1.1.1", 5055, false},        {"1.2.3", 5055, false},
      {"-relay.org", 5055, false}, {"relay..org", 5055, false},       {"relay.org:80", 5055, false},
      {"re lay", 5055, false},     {"http://relay.org", 5055, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsValidRelayAddress(c.host, c.port), c.valid) << c.host << ":" << c.port;
}

}  // namespace
}  // namespace platform::voice
