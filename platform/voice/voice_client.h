#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The voice chat as the game drives it: one client that joins a relay by address and port, one
// named room with a send side (muted or not) and a receive side, and the room's peers.
namespace platform::voice {

// One peer of the room as last reported: its name is unique in the room.
struct VoicePeer {
  std::string name;
  bool isLocal = false;
  bool speaking = false;
  float amplitude = 0;  // level of the last frames, 0 to 1
  bool locallyMuted = false;
};

// Every call and every read is on the main thread; the network and audio work runs elsewhere
// and its reports reach the client only through the poster given at creation.
class VoiceClient {
 public:
  virtual ~VoiceClient() = default;

  // Stops any connection and connects to the relay at host:port. Every call reconnects.
  virtual void Start(const std::string& host, uint16_t port) = 0;
  virtual void Stop() = 0;
  // Joined the relay's room: the local peer has its name.
  virtual bool IsConnected() const = 0;
  // Stops for good; later starts do nothing.
  virtual void Shutdown() = 0;

  // The room both sides use; a change while connected moves to the new room.
  virtual void SetRoom(const std::string& room) = 0;
  virtual const std::string& Room() const = 0;
  // The send side's muted flag: while set, no microphone frame leaves this device.
  virtual void SetSendMuted(bool muted) = 0;
  virtual bool SendMuted() const = 0;

  // The room's peers, the local one included.
  virtual const std::vector<VoicePeer>& Peers() const = 0;
  // Mutes one remote peer on this device only; unknown names are kept for when they join.
  virtual void SetPeerMuted(const std::string& name, bool muted) = 0;
};

}  // namespace platform::voice
