/*
 * Connects the hub, the match driver, the voice button and the seats to one voice client. A relay
 * address starts the client; once the driver reports the hub connection, a task waits for the
 * client and sends the own peer name to the hub. The hub's voice data then gives seats their
 * VoiceId, the key by which Update and MuteStateChanged match peers to seats. The send side
 * depends on both the button's state and the stored setting.
 */
#include "match/interaction/voice_chat_controller.h"

#include <algorithm>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "match/engine/game_hub_client.h"
#include "match/engine/gameplay_manager.h"
#include "match/engine/player.h"
#include "platform/voice/relay_address.h"

namespace brimble {

namespace {
constexpr int kMatchSceneIndex = 1;
}

void VoiceChatController::Start() {
  if (PlayerPrefsManager* prefs = AppServices::Current().prefs)
    voiceIsActive = prefs->IsVoiceActive();
  // Nothing leaves the microphone before the player turns it on in this match.
  ApplySendMute();
  if (!sceneListener_) {
    sceneListener_ = engine().scenes().OnActiveSceneChanged(
        eng::BindAlive(this, &VoiceChatController::SceneChanged));
  }
  AttachHubListeners();
  if (VoiceButton* button = voiceButton.get(); button && !buttonSubscribed_) {
    buttonSubscribed_ = true;
    button->BroadCastStateChanged.AddListener([this](bool on) { ChangeMuteState(on); });
    // The button may ask after this controller is gone; it then gets false and treats the tap as
    // not connected.
    button->voiceConnected = eng::BindAliveOr(false, this, [](VoiceChatController* c) {
      return c->voiceNetwork && c->voiceNetwork->IsConnected();
    });
  }
  // Seats are subscribed before the toggles below, so the mute changes these raise already reach
  // MuteStateChanged.
  SubscribeSeats();
  if (!voiceIsActive)
    for (Player* seat : Seats()) seat->ToggleMuteVoice();
}

void VoiceChatController::OnDestroy() {
  // The report task reads voiceNetwork after each wait, so it is stopped before the client shuts
  // down. The listener ids belong to the attached hub and driver, hence the removal through those
  // handles and not through a fresh lookup.
  StopTask(report_);
  if (sceneListener_) engine().scenes().RemoveListener(sceneListener_);
  if (GameHubSignalRClient* hub = attachedHub_.get()) {
    hub->VoiceConnectionNeeded.RemoveListener(hubIpListener_);
    hub->UsersVoiceDataReceived.RemoveListener(hubVoiceDataListener_);
  }
  if (GameplayManager* driver = attachedDriver_.get())
    driver->HubConnectionStarted.RemoveListener(connectionListener_);
  if (voiceNetwork) voiceNetwork->Shutdown();
}

GameplayManager* VoiceChatController::Driver() {
  // The search runs only while no driver is held, because Update asks for the driver each frame.
  if (!gameplayManager_) gameplayManager_ = engine().FindObjectOfType<GameplayManager>();
  return gameplayManager_.get();
}

std::vector<Player*> VoiceChatController::Seats() {
  std::vector<Player*> seats;
  if (GameplayManager* driver = Driver())
    for (const eng::Handle<Player>& p : driver->players)
      if (Player* seat = p.get()) seats.push_back(seat);
  return seats;
}

void VoiceChatController::SceneChanged(eng::Scene*, eng::Scene* current) {
  // When the match scene becomes active, the driver, hub client or seats may be ones that Start
  // did not find, so both subscriptions are tried again.
  if (current && current->index() == kMatchSceneIndex) {
    AttachHubListeners();
    SubscribeSeats();
  }
}

// Once per hub client and once per driver: a second start or scene change adds nothing.
void VoiceChatController::AttachHubListeners() {
  GameplayManager* driver = Driver();
  if (!driver) return;
  GameHubSignalRClient* hub = driver->SignalRClient();
  // The driver may come to hold another hub client. The old one loses its listeners first,
  // otherwise messages from both would reach this controller. A missing hub does not stop the
  // driver from being attached below.
  if (hub && attachedHub_.get() != hub) {
    if (GameHubSignalRClient* old = attachedHub_.get()) {
      old->VoiceConnectionNeeded.RemoveListener(hubIpListener_);
      old->UsersVoiceDataReceived.RemoveListener(hubVoiceDataListener_);
    }
    attachedHub_ = hub;
    hubIpListener_ = hub->VoiceConnectionNeeded.AddListener(
        [this](const std::string& ip, int32_t port) { SetIpAndPort(ip, port); });
    hubVoiceDataListener_ = hub->UsersVoiceDataReceived.AddListener(
        [this](const std::vector<UserVoiceDataModel>& data) { SetVoiceData(data); });
  }
  if (attachedDriver_.get() != driver) {
    attachedDriver_ = driver;
    connectionListener_ = driver->HubConnectionStarted.AddListener([this] { Initialize(); });
  }
}

void VoiceChatController::SubscribeSeats() {
  for (Player* seat : Seats()) {
    // The insert fails for a seat already in the set, so repeated calls leave one listener per
    // seat; a second one would handle each mute change twice.
    if (!subscribedSeats_.insert(seat).second) continue;
    seat->OnMuteStateChanged.AddListener(
        [this](const std::string& voiceId, bool muted) { MuteStateChanged(voiceId, muted); });
  }
}

void VoiceChatController::SetGameId(const std::string& gameId) {
  if (voiceNetwork) voiceNetwork->SetRoom(gameId);
}

void VoiceChatController::SetIpAndPort(const std::string& ip, int32_t port) {
  if (!voiceNetwork) return;
  // The address comes from outside, and the port is checked while still 32 bits wide: cast first,
  // 70000 would turn into 4464 and look like an ordinary port.
  if (!platform::voice::IsValidRelayAddress(ip, port)) {
    eng::Log::Error("Voice relay address refused: " + ip + ":" + std::to_string(port));
    return;
  }
  voiceNetwork->Start(ip, static_cast<uint16_t>(port));
}

// Pairs by user id: an entry whose UserId equals a seat's Id writes its VoiceId there. An Id of 0
// marks a seat not yet filled, so when all seats have 0 the whole message is dropped with a
// warning.
void VoiceChatController::SetVoiceData(const std::vector<UserVoiceDataModel>& userVoiceData) {
  std::vector<Player*> seats = Seats();
  // Before any snapshot has filled the seats there is no one to pair, rather than a player
  // missing from the match.
  if (std::none_of(seats.begin(), seats.end(), [](const Player* p) { return p->Id != 0; })) {
    eng::Log::Warning("Voice data before the seats are filled; ignored");
    return;
  }
  for (const UserVoiceDataModel& entry : userVoiceData) {
    auto it = std::find_if(seats.begin(), seats.end(),
                           [&](const Player* p) { return p->Id == entry.UserId; });
    if (it == seats.end()) {
      eng::Log::Error("Player is null");
      return;
    }
    (*it)->VoiceId = entry.VoiceId;
  }
}

void VoiceChatController::Initialize() {
  // A new hub connection restarts the report; the earlier task is stopped so that two do not wait
  // side by side.
  StopTask(report_);
  report_ = StartTask(ReportOwnPeer());
}

eng::Task VoiceChatController::ReportOwnPeer() {
  // The connection is checked before each wait and once more after the last: with 30 tries one
  // second apart it gives up at tries == 30, after about 30 seconds. The end of the match stops
  // the wait early.
  for (int tries = 0; !voiceNetwork || !voiceNetwork->IsConnected(); ++tries) {
    if (tries == kReportTries) {
      eng::Log::Warning("Voice: not connected after " + std::to_string(kReportTries) +
                        " tries; the voice id is not reported");
      co_return;
    }
    co_await eng::Seconds{kReportRetry};
    GameplayManager* driver = Driver();
    if (driver && driver->MatchEnded()) co_return;
  }
  // Looked up again after the waits, since the driver or its hub client may have changed or gone
  // meanwhile.
  GameplayManager* driver = Driver();
  GameHubSignalRClient* hub = driver ? driver->SignalRClient() : nullptr;
  if (!hub) co_return;
  for (const platform::voice::VoicePeer& peer : voiceNetwork->Peers())
    if (peer.isLocal) hub->SetVoiceId(peer.name);
  if (!voiceIsActive)
    for (const platform::voice::VoicePeer& peer : voiceNetwork->Peers())
      if (!peer.isLocal) voiceNetwork->SetPeerMuted(peer.name, true);
}

void VoiceChatController::Update() {
  if (!Driver() || !voiceNetwork) return;
  std::vector<Player*> seats = Seats();
  // With voice off in the settings no one is heard, newcomers included.
  if (!voiceIsActive)
    for (const platform::voice::VoicePeer& peer : voiceNetwork->Peers())
      if (!peer.isLocal && !peer.locallyMuted) voiceNetwork->SetPeerMuted(peer.name, true);
  // Runs after the muting above, so with voice off the peers just muted are passed over here if
  // the client already reports them as muted.
  for (const platform::voice::VoicePeer& peer : voiceNetwork->Peers()) {
    if (peer.locallyMuted) continue;
    for (Player* seat : seats) {
      // An empty VoiceId means the seat is not paired yet; it must not match a peer whose name is
      // empty too.
      if (seat->VoiceId.empty() || seat->VoiceId != peer.name) continue;
      seat->IsSpeaking = peer.speaking;
      seat->VoiceAmplitudeUpdated(peer.amplitude);
    }
  }
}

void VoiceChatController::MuteStateChanged(const std::string& voiceId, bool isMuted) {
  // A seat not yet paired with a peer (voice off mutes every seat at the start) names no one.
  if (!voiceNetwork || voiceId.empty()) return;
  for (const platform::voice::VoicePeer& peer : voiceNetwork->Peers()) {
    if (peer.name != voiceId) continue;
    if (peer.isLocal) {
      // Unmuting the own seat does not open the microphone by itself: with isMuted false and
      // broadcasting_ false the result is still muted. Other peers have no such gate and simply
      // follow their seat.
      voiceNetwork->SetSendMuted(isMuted || !broadcasting_ || !voiceIsActive);
    } else {
      voiceNetwork->SetPeerMuted(peer.name, isMuted);
    }
    return;
  }
  eng::Log::Error("Player voice id does not exist");
}

void VoiceChatController::ChangeMuteState(bool isBroadcasting) {
  // The flag is stored even without a voice client, since MuteStateChanged reads it later.
  broadcasting_ = isBroadcasting;
  ApplySendMute();
}

// Sends only while the button is on, and never with voice off in the settings.
void VoiceChatController::ApplySendMute() {
  if (voiceNetwork) voiceNetwork->SetSendMuted(!broadcasting_ || !voiceIsActive);
}

}  // namespace brimble
