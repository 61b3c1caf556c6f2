#pragma once
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/voice/voice_audio.h"
#include "platform/voice/voice_client.h"

namespace platform::voice {

struct EnetVoiceOptions {
  // Runs an action on the main thread; every report of the worker goes through it.
  std::function<void(std::function<void()>)> post;
  // Opens the sound devices, on the main thread, at every start. Unset: silence.
  std::function<std::unique_ptr<VoiceAudio>()> openAudio;
  // The peer name asked of the relay; empty: a random one. The relay makes it unique.
  std::string peerName;
  bool processCapture = true;
};

// The voice client over ENet to a relay (see voice_wire.h). Start runs a worker thread that
// owns the ENet host, the sound devices and the pipeline: every 20 ms it sends one microphone
// frame unless the send side is muted, and mixes one frame of the room to play. A lost
// connection is tried again every second until Stop.
class EnetVoiceClient final : public VoiceClient {
 public:
  explicit EnetVoiceClient(EnetVoiceOptions options);
  ~EnetVoiceClient() override;
  EnetVoiceClient(const EnetVoiceClient&) = delete;
  EnetVoiceClient& operator=(const EnetVoiceClient&) = delete;

  void Start(const std::string& host, uint16_t port) override;
  void Stop() override;
  bool IsConnected() const override;
  void Shutdown() override;
  void SetRoom(const std::string& room) override;
  const std::string& Room() const override { return room_; }
  void SetSendMuted(bool muted) override;
  bool SendMuted() const override { return sendMuted_; }
  const std::vector<VoicePeer>& Peers() const override;
  void SetPeerMuted(const std::string& name, bool muted) override;

  struct Shared;
  struct Seen;

 private:
  EnetVoiceOptions options_;
  std::shared_ptr<Shared> shared_;
  std::shared_ptr<Seen> seen_;
  std::thread worker_;
  std::string room_;
  bool sendMuted_ = true;
  bool shutDown_ = false;
  int generation_ = 0;
};

}  // namespace platform::voice
