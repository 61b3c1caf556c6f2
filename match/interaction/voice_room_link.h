#pragma once
#include <cstdint>
#include <string>

namespace brimble {

// The voice chat as the match driver sees it: the room is the match, and the snapshot may name
// the relay.
class VoiceRoomLink {
 public:
  virtual ~VoiceRoomLink() = default;
  virtual void SetGameId(const std::string& gameId) = 0;
  virtual void SetIpAndPort(const std::string& ip, int32_t port) = 0;
};

}  // namespace brimble
