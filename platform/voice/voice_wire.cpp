/*
 * Turns room membership and voice frames into the bytes exchanged with the relay and reads its
 * replies back, answering malformed input with no value.
 */
#include "platform/voice/voice_wire.h"

#include <nlohmann/json.hpp>

namespace platform::voice {

std::string JoinMessage(const std::string& room, const std::string& name) {
  return nlohmann::json{{"join", room}, {"name", name}}.dump();
}

std::optional<RoomState> ParseRoomState(std::span<const uint8_t> message) {
  // With exceptions turned off, text that isn't JSON gives a discarded value, which then fails the
  // object test.
  auto j = nlohmann::json::parse(message.begin(), message.end(), nullptr, false);
  if (!j.is_object() || !j.contains("you") || !j["you"].is_string()) return std::nullopt;
  RoomState state;
  state.you = j["you"].get<std::string>();
  if (j.contains("peers") && j["peers"].is_array()) {
    for (const auto& p : j["peers"]) {
      // A missing key falls back to null and fails the type test, so one bad peer rejects the
      // whole message.
      if (!p.is_object() || !p.value("id", nlohmann::json()).is_number_unsigned() ||
          !p.value("name", nlohmann::json()).is_string())
        return std::nullopt;
      uint64_t id = p["id"].get<uint64_t>();
      if (id > 0xFFFF) return std::nullopt;
      state.peers.push_back({static_cast<uint16_t>(id), p["name"].get<std::string>()});
    }
  }
  return state;
}

std::vector<uint8_t> VoicePacket(uint32_t sequence, std::span<const uint8_t> opus) {
  std::vector<uint8_t> out(4 + opus.size());
  for (int i = 0; i < 4; ++i)
    out[static_cast<size_t>(i)] = static_cast<uint8_t>(sequence >> (8 * i));
  std::copy(opus.begin(), opus.end(), out.begin() + 4);
  return out;
}

std::optional<ForwardedVoice> ParseForwardedVoice(std::span<const uint8_t> packet) {
  // Two sender bytes, four sequence bytes and at least one byte of Opus.
  if (packet.size() < 7) return std::nullopt;
  ForwardedVoice v;
  v.sender = static_cast<uint16_t>(packet[0] | (packet[1] << 8));
  for (int i = 0; i < 4; ++i)
    v.sequence |= static_cast<uint32_t>(packet[2 + static_cast<size_t>(i)]) << (8 * i);
  // A view into `packet`, not a copy, so the caller's buffer must outlive the result.
  v.opus = packet.subspan(6);
  return v;
}

}  // namespace platform::voice
