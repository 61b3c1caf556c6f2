#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/main_thread_queue.h"
#include "foundation/ui/names.h"
#include "match/interaction/voice_button.h"
#include "match/interaction/voice_chat_controller.h"
#include "match/interaction/voice_views.h"
#include "platform/device/fake_device.h"
#include "platform/voice/enet_voice_client.h"
#include "standin/voice/bot_voices.h"
#include "standin/voice/voice_relay.h"
#include "tests/match/engine/match_world_fixture.h"

namespace brimble::testing {
namespace {

using platform::voice::VoicePeer;

// A voice library that does what it is told and remembers it; the test decides whether it is
// connected and who is in the room.
class FakeVoiceClient final : public platform::voice::VoiceClient {
 public:
  std::vector<std::pair<std::string, uint16_t>> starts;
  bool connected = false;
  // Outlives the client, which its owner frees.
  std::shared_ptr<bool> shutDownSeen = std::make_shared<bool>(false);
  std::string room;
  bool sendMuted = false;  // the controller must mute it itself
  std::vector<VoicePeer> peers;

  void Start(const std::string& host, uint16_t port) override { starts.emplace_back(host, port); }
  void Stop() override { connected = false; }
  bool IsConnected() const override { return connected; }
  void Shutdown() override { *shutDownSeen = true; }
  void SetRoom(const std::string& r) override { room = r; }
  const std::string& Room() const override { return room; }
  void SetSendMuted(bool muted) override { sendMuted = muted; }
  bool SendMuted() const override { return sendMuted; }
  const std::vector<VoicePeer>& Peers() const override { return peers; }
  void SetPeerMuted(const std::string& name, bool muted) override {
    for (VoicePeer& p : peers)
      if (p.name == name) p.locallyMuted = muted;
  }
  VoicePeer* Find(const std::string& name) {
    for (VoicePeer& p : peers)
      if (p.name == name) return &p;
    return nullptr;
  }
};

// The match against the stand-in with the voice chat as the scene wires it: the controller
// beside the driver and the microphone button on the canvas.
class VoiceChatFixture : public MatchWorldFixture {
 public:
  void StartMatch(std::unique_ptr<platform::voice::VoiceClient> voice,
                  standin::MatchWorldOptions options = {}) {
    options.localPlayerId = kMe;
    world = standin::RegisterMatchWorld(server, options);
    Build(true);
    button = BuildVoiceButton(*canvasRoot, eng::ui::GalleryStyle{});
    button->device = &device;
    button->errorSink = [this]() -> ErrorSink* { return &errors; };
    controller = driver->gameObject().AddComponent<VoiceChatController>();
    controller->voiceButton = button;
    controller->voiceNetwork = std::move(voice);
    driver->voiceChat = controller;
    ASSERT_TRUE(RunUntil([&] { return driver->LastGameModel().has_value(); }));
  }
  std::vector<standin::Invocation> VoiceIdsSent() {
    return server.hub("hubs/game")->invocations("SetVoiceId");
  }
  Player* Seat(int visual) { return parts.seats[static_cast<size_t>(visual)]; }

  platform::device::FakeDevice device;
  VoiceButton* button = nullptr;
  VoiceChatController* controller = nullptr;
};

class VoiceChatWithFake : public VoiceChatFixture {
 public:
  void StartWithFake(bool voiceOn = true) {
    prefs.SetVoiceState(voiceOn);
    auto owned = std::make_unique<FakeVoiceClient>();
    fake = owned.get();
    StartMatch(std::move(owned));
    Frame();
  }
  // The room of the local player and the seats' players, paired by the hub's message.
  void PairSeats() {
    fake->peers = {{"me", true, false, 0, false}};
    std::vector<UserVoiceDataModel> data;
    for (int s = 0; s < 4; ++s) {
      std::string name = "peer-" + std::to_string(s);
      if (s > 0) fake->peers.push_back({name, false, false, 0, false});
      data.push_back({Seat(s)->Id, s == 0 ? "me" : name});
    }
    driver->SignalRClient()->UsersVoiceDataReceived.Invoke(data);
  }
  FakeVoiceClient* fake = nullptr;
};

TEST_F(VoiceChatWithFake, SnapshotSetsRoomAndRelayAndNothingIsSentYet) {
  standin::MatchWorldOptions options;
  options.voicePort = 4100;
  prefs.SetVoiceState(true);
  auto owned = std::make_unique<FakeVoiceClient>();
  fake = owned.get();
  StartMatch(std::move(owned), options);
  Frame();
  EXPECT_EQ(fake->room, "standin-match-1");
  // The hub's "VoiceConnectionNeeded" and the snapshot's relay: each call reconnects.
  ASSERT_TRUE(RunUntil([&] { return fake->starts.size() == 2; }));
  EXPECT_EQ(fake->starts[0], (std::pair<std::string, uint16_t>{"127.0.0.1", 4100}));
  EXPECT_EQ(fake->starts[1], fake->starts[0]);
  EXPECT_TRUE(fake->sendMuted);
}

// Starting again and the scene becoming the match again add no second listener anywhere.
TEST_F(VoiceChatWithFake, SubscribesOnce) {
  StartWithFake();
  GameHubSignalRClient* hub = driver->SignalRClient();
  for (int i = 0; i < 3; ++i) {
    controller->Start();
    controller->SceneChanged(nullptr, engine.scenes().ActiveScene());
  }
  EXPECT_EQ(hub->VoiceConnectionNeeded.listenerCount(), 1);
  EXPECT_EQ(hub->UsersVoiceDataReceived.listenerCount(), 1);
  EXPECT_EQ(driver->HubConnectionStarted.listenerCount(), 1);
  EXPECT_EQ(button->BroadCastStateChanged.listenerCount(), 1);
  for (Player* seat : parts.seats) EXPECT_EQ(seat->OnMuteStateChanged.listenerCount(), 1);
  hub->VoiceConnectionNeeded.Invoke("10.0.0.2", 5000);
  EXPECT_EQ(fake->starts.size(), 1u);
}

TEST_F(VoiceChatWithFake, ChecksTheRelayAddress) {
  StartWithFake();
  struct Case {
    const char* host;
    int32_t port;
    bool connects;
  } cases[] = {{"10.0.0.2", 5000, true},   {"voice.example.org", 443, true},
               {"", 5000, false},          {"10.0.0.2", 0, false},
               {"10.0.0.2", 70000, false}, {"bad host", 5000, false},
               {"10.0.0.999", 5000, false}};
  for (const Case& c : cases) {
    size_t before = fake->starts.size();
    driver->SignalRClient()->VoiceConnectionNeeded.Invoke(c.host, c.port);
    EXPECT_EQ(fake->starts.size() - before, c.connects ? 1u : 0u) << c.host << ":" << c.port;
  }
}

TEST_F(VoiceChatWithFake, PairsPeersWithSeatsAndShowsWhoSpeaks) {
  StartWithFake();
  PairSeats();
  EXPECT_EQ(Seat(0)->VoiceId, "me");
  EXPECT_EQ(Seat(2)->VoiceId, "peer-2");
  fake->Find("peer-1")->speaking = true;
  fake->Find("peer-1")->amplitude = 0.2f;
  fake->Find("peer-2")->amplitude = 0.005f;
  Frame();
  EXPECT_TRUE(Seat(1)->IsSpeaking);
  EXPECT_FLOAT_EQ(Seat(1)->voiceAmplitudeVisualizer->localScale().x, 1);
  EXPECT_FALSE(Seat(2)->IsSpeaking);
  EXPECT_FLOAT_EQ(Seat(2)->voiceAmplitudeVisualizer->localScale().x, Seat(2)->minAmplitudeScale);
  // A peer muted here leaves its seat as it was.
  fake->Find("peer-1")->locallyMuted = true;
  fake->Find("peer-1")->speaking = false;
  Frame();
  EXPECT_TRUE(Seat(1)->IsSpeaking);
}

TEST_F(VoiceChatWithFake, VoiceDataForAMissingSeatStopsThere) {
  StartWithFake();
  driver->SignalRClient()->UsersVoiceDataReceived.Invoke(
      {{Seat(1)->Id, "one"}, {999999, "nobody"}, {Seat(2)->Id, "two"}});
  EXPECT_EQ(Seat(1)->VoiceId, "one");
  EXPECT_EQ(Seat(2)->VoiceId, "");
  // Seats no snapshot has filled yet pair with no one.
  for (Player* seat : parts.seats) seat->Id = 0;
  driver->SignalRClient()->UsersVoiceDataReceived.Invoke({{0, "zero"}});
  for (Player* seat : parts.seats) EXPECT_NE(seat->VoiceId, "zero");
}

TEST_F(VoiceChatWithFake, SeatMuteMutesItsPeerOnly) {
  StartWithFake();
  PairSeats();
  Seat(3)->ToggleMuteVoice();
  EXPECT_TRUE(fake->Find("peer-3")->locallyMuted);
  EXPECT_FALSE(fake->Find("peer-1")->locallyMuted);
  Seat(3)->ToggleMuteVoice();
  EXPECT_FALSE(fake->Find("peer-3")->locallyMuted);
  // A seat whose peer the room does not have mutes no one.
  Seat(1)->VoiceId = "gone";
  Seat(1)->ToggleMuteVoice();
  for (const VoicePeer& p : fake->peers) EXPECT_FALSE(p.locallyMuted) << p.name;
}

// The own peer is reported once the voice client connects, retried every second until then.
TEST_F(VoiceChatWithFake, ReportsOwnPeerOnceConnected) {
  StartWithFake();
  fake->peers = {{"me-7", true, false, 0, false}};
  controller->Initialize();
  for (int i = 0; i < 3; ++i) Frame(1.0);
  MarkHub();
  EXPECT_TRUE(VoiceIdsSent().empty());
  fake->connected = true;
  Frame(1.0);
  Frame();
  ASSERT_TRUE(RunUntil([&] { return !VoiceIdsSent().empty(); }));
  EXPECT_EQ(VoiceIdsSent()[0].arguments, nlohmann::json::array({"me-7"}));
}

// The retry has a bound, and ends with the match or the controller: in none of these ways is
// the own peer reported once the voice client connects late.
enum class RetryEnd { Bound, MatchOver, ControllerGone };

class VoiceReportRetry : public VoiceChatWithFake,
                         public ::testing::WithParamInterface<RetryEnd> {};

TEST_P(VoiceReportRetry, EndsWithoutReport) {
  StartWithFake();
  fake->peers = {{"me-7", true, false, 0, false}};
  controller->Initialize();
  Frame(0.5);
  auto shutDown = fake->shutDownSeen;
  switch (GetParam()) {
    case RetryEnd::Bound:
      for (int i = 0; i < VoiceChatController::kReportTries + 2; ++i) Frame(1.0);
      fake->connected = true;
      break;
    case RetryEnd::MatchOver:
      driver->GameResulted(GameResultModel{});
      fake->connected = true;
      break;
    case RetryEnd::ControllerGone:
      fake->connected = true;
      controller->Destroy();
      Frame(0.1);
      EXPECT_TRUE(*shutDown);
      break;
  }
  for (int i = 0; i < 3; ++i) Frame(1.0);
  MarkHub();
  EXPECT_TRUE(VoiceIdsSent().empty());
}

INSTANTIATE_TEST_SUITE_P(Ends, VoiceReportRetry,
                         ::testing::Values(RetryEnd::Bound, RetryEnd::MatchOver,
                                           RetryEnd::ControllerGone));

TEST_F(VoiceChatWithFake, MicrophoneButtonStates) {
  StartWithFake();
  // Not connected: the popup, and the button stays off.
  button->ToggleVoice();
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].message, Names::VoiceServerUnavailable());
  EXPECT_EQ(errors.shown[0].type, ErrorType::Close);
  EXPECT_EQ(button->state(), VoiceButton::State::Off);
  EXPECT_TRUE(fake->sendMuted);

  fake->connected = true;
  device.grantedPermissions.insert(std::string(platform::device::kRecordAudioPermission));
  button->ToggleVoice();
  Frame();
  EXPECT_EQ(button->state(), VoiceButton::State::On);
  EXPECT_FALSE(button->GreyingEffect->enabled());
  EXPECT_FALSE(fake->sendMuted);
  button->ToggleVoice();
  EXPECT_EQ(button->state(), VoiceButton::State::Off);
  EXPECT_TRUE(button->GreyingEffect->enabled());
  EXPECT_TRUE(fake->sendMuted);
}

TEST_F(VoiceChatWithFake, RefusedMicrophoneAsksAgainNextTap) {
  StartWithFake();
  fake->connected = true;
  for (int attempt = 1; attempt <= 2; ++attempt) {
    button->ToggleVoice();
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(button->state(), VoiceButton::State::Off);
    EXPECT_TRUE(fake->sendMuted);
    ASSERT_EQ(errors.shown.size(), static_cast<size_t>(attempt));
    EXPECT_EQ(errors.shown.back().message, Names::MicrophonePermissionDenied());
    EXPECT_EQ(device.requestedPermissions.size(), static_cast<size_t>(attempt));
  }
  device.grantOnRequest = true;
  button->ToggleVoice();
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(button->state(), VoiceButton::State::On);
}

// Voice off in the settings: every other seat shows muted, every peer is muted here, and the
// microphone sends nothing even when switched on.
TEST_F(VoiceChatWithFake, VoiceOffInSettings) {
  StartWithFake(false);
  EXPECT_FALSE(Seat(0)->VoiceMuted());
  for (int s = 1; s < 4; ++s) EXPECT_TRUE(Seat(s)->VoiceMuted());
  PairSeats();
  fake->connected = true;
  Frame();
  for (const VoicePeer& p : fake->peers) EXPECT_EQ(p.locallyMuted, !p.isLocal) << p.name;
  fake->peers.push_back({"late", false, false, 0, false});
  Frame();
  EXPECT_TRUE(fake->Find("late")->locallyMuted);
  device.grantedPermissions.insert(std::string(platform::device::kRecordAudioPermission));
  button->ToggleVoice();
  Frame();
  EXPECT_EQ(button->state(), VoiceButton::State::On);
  EXPECT_TRUE(fake->sendMuted);
}

// The whole road on loopback: the stand-in names its relay, the real voice client joins the
// match's room, the hub pairs every seat with its peer, and the bots' voices light their seats.
TEST_F(VoiceChatFixture, TalksWithTheBotsThroughTheRelay) {
  standin::VoiceRelay relay;
  ASSERT_TRUE(relay.running());
  standin::BotVoices bots(relay.host(), relay.port());
  standin::MatchWorldOptions options;
  options.voicePort = relay.port();
  options.voiceBots = [&bots](const std::string& room, const std::vector<std::string>& names) {
    bots.Join(room, names);
  };
  prefs.SetVoiceState(true);
  platform::voice::EnetVoiceOptions voice;
  std::weak_ptr<eng::MainThreadQueue> queue = engine.mainThreadShared();
  voice.post = [queue](std::function<void()> a) {
    if (auto q = queue.lock()) q->Post(std::move(a));
  };
  StartMatch(std::make_unique<platform::voice::EnetVoiceClient>(std::move(voice)), options);
  // The report of the own peer reaches the hub, which answers with every seat's peer.
  ASSERT_TRUE(RunUntil([&] { return !Seat(0)->VoiceId.empty() && !Seat(3)->VoiceId.empty(); }, 15));
  EXPECT_EQ(Seat(1)->VoiceId, "bot-" + std::to_string(Seat(1)->Id));
  ASSERT_TRUE(RunUntil([&] { return relay.Members("standin-match-1").size() == 4; }, 15));
  std::vector<std::string> members = relay.Members("standin-match-1");
  EXPECT_NE(std::find(members.begin(), members.end(), Seat(0)->VoiceId), members.end());
  // The bots take turns to talk: each seat is seen speaking, its indicator grown.
  for (int s = 1; s < 4; ++s) {
    Player* seat = Seat(s);
    ASSERT_TRUE(RunUntil([&] { return seat->IsSpeaking; }, 15)) << "seat " << s;
    EXPECT_GT(seat->voiceAmplitudeVisualizer->localScale().x, seat->minAmplitudeScale);
  }
  // Muted here, a bot's seat keeps its last look and its voice is not heard.
  Seat(1)->ToggleMuteVoice();
  Frame();
  EXPECT_TRUE(controller->voiceNetwork->Peers().size() == 4);
  for (const VoicePeer& p : controller->voiceNetwork->Peers())
    EXPECT_EQ(p.locallyMuted, p.name == Seat(1)->VoiceId) << p.name;
  // The microphone: on, then the local peer sends.
  device.grantedPermissions.insert(std::string(platform::device::kRecordAudioPermission));
  button->ToggleVoice();
  Frame();
  EXPECT_EQ(button->state(), VoiceButton::State::On);
  EXPECT_FALSE(controller->voiceNetwork->SendMuted());
}

}  // namespace
}  // namespace brimble::testing
