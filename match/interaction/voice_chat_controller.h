#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "match/engine/match_models.h"
#include "match/interaction/voice_button.h"
#include "match/interaction/voice_room_link.h"
#include "platform/voice/voice_client.h"

namespace eng {
class Scene;
}

namespace brimble {

class GameHubSignalRClient;
class GameplayManager;
class Player;

// Drives the match's voice chat: which relay and room the voice client uses, who is who
// (the hub pairs players with peer names), which peers are heard and whether the microphone
// sends. Each frame it copies the peers' speaking and amplitude onto their seats.
class VoiceChatController : public eng::Component, public VoiceRoomLink {
 public:
  // The own peer name is reported once the voice client is connected: tried this often, this
  // far apart.
  static constexpr double kReportRetry = 1;
  static constexpr int kReportTries = 30;

  // The voice library: relay connection, room, send side and peers. Owned: destroying the
  // controller shuts it down.
  std::unique_ptr<platform::voice::VoiceClient> voiceNetwork;
  eng::Handle<VoiceButton> voiceButton;
  // The stored voice setting, read when the controller starts.
  bool voiceIsActive = true;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetGameId(const std::string& gameId) override;
  void SetIpAndPort(const std::string& ip, int32_t port) override;
  void SetVoiceData(const std::vector<UserVoiceDataModel>& userVoiceData);
  void Initialize();
  void MuteStateChanged(const std::string& voiceId, bool isMuted);
  void ChangeMuteState(bool isBroadcasting);
  void SceneChanged(eng::Scene* previous, eng::Scene* current);

  bool Broadcasting() const { return broadcasting_; }

 private:
  GameplayManager* Driver();
  void AttachHubListeners();
  void SubscribeSeats();
  std::vector<Player*> Seats();
  eng::Task ReportOwnPeer();
  void ApplySendMute();

  eng::Handle<GameplayManager> gameplayManager_;
  // The hub client whose messages reach this controller, so that it is attached once.
  eng::Handle<GameHubSignalRClient> attachedHub_;
  int hubIpListener_ = 0;
  int hubVoiceDataListener_ = 0;
  eng::Handle<GameplayManager> attachedDriver_;
  int connectionListener_ = 0;
  int sceneListener_ = 0;
  std::set<const Player*> subscribedSeats_;
  bool buttonSubscribed_ = false;
  bool broadcasting_ = false;
  eng::TaskHandle report_;
};

}  // namespace brimble
