#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What a voice client and the relay say to each other over ENet.
// Channel 0, reliable: room membership as JSON text.
//   client: {"join": room, "name": proposed peer name}
//   relay:  {"you": the name granted, "peers": [{"id": number, "name": text}, ...]}, sent again
//           to every member whenever the room changes; it lists the members other than "you".
// Channel 1, unreliable and sequenced: voice.
//   client: frame number (4 bytes, little-endian), then the Opus packet.
//   relay:  the sender's id (2 bytes, little-endian), then what the sender sent.
namespace platform::voice {

constexpr uint8_t kMembershipChannel = 0;
constexpr uint8_t kVoiceChannel = 1;
constexpr size_t kChannelCount = 2;

struct RoomPeer {
  uint16_t id = 0;
  std::string name;
};

struct RoomState {
  std::string you;
  std::vector<RoomPeer> peers;
};

std::string JoinMessage(const std::string& room, const std::string& name);
// No value for text that is not a room state.
std::optional<RoomState> ParseRoomState(std::span<const uint8_t> message);

std::vector<uint8_t> VoicePacket(uint32_t sequence, std::span<const uint8_t> opus);

struct ForwardedVoice {
  uint16_t sender = 0;
  uint32_t sequence = 0;
  std::span<const uint8_t> opus;
};
std::optional<ForwardedVoice> ParseForwardedVoice(std::span<const uint8_t> packet);

}  // namespace platform::voice
