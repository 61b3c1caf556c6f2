#pragma once
#include <enet/enet.h>

#include <cstdint>
#include <span>

namespace platform::voice {

// Queues a copy of `data` on the peer. ENet takes the packet only when the send succeeds (a peer
// that is not connected refuses it), so a refused packet is freed here.
inline bool SendPacket(ENetPeer* peer, uint8_t channel, std::span<const uint8_t> data,
                       uint32_t flags) {
  ENetPacket* packet = enet_packet_create(data.data(), data.size(), flags);
  if (!packet) return false;
  if (enet_peer_send(peer, channel, packet) == 0) return true;
  enet_packet_destroy(packet);
  return false;
}

}  // namespace platform::voice
