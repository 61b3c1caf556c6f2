/*
 * Relays voice packets between the members of a room over ENet. The constructor binds a host and
 * hands it to a thread in Run, which turns connects, disconnects and packets into changes of
 * members_ and into sends. Join and Leave change membership and then have SendRoom tell the rooms
 * concerned; Forward passes voice on. The relay thread alone writes members_, and the mutex lets
 * other threads read it meanwhile.
 */
#include "standin/voice/voice_relay.h"

#include <enet/enet.h>

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/voice/enet_send.h"

namespace standin {

namespace {

constexpr uint8_t kMembership = 0;
constexpr uint8_t kVoice = 1;
constexpr size_t kChannels = 2;

ENetPeer* Peer(void* p) {
  return static_cast<ENetPeer*>(p);
}

}  // namespace

VoiceRelay::VoiceRelay(VoiceRelayOptions options) : options_(std::move(options)) {
  static std::once_flag once;
  std::call_once(once, [] { enet_initialize(); });
  ENetAddress address{};
  // Any failure from here on returns with port_ still 0 and no thread, which is how running()
  // reports it.
  if (enet_address_set_host(&address, options_.host.c_str()) != 0) return;
  address.port = options_.port;
  ENetHost* host = enet_host_create(&address, options_.maxPeers, kChannels, 0, 0);
  if (!host) return;
  ENetAddress bound{};
  // Reads the port back, since a requested port of 0 lets the system choose one.
  if (enet_socket_get_address(host->socket, &bound) != 0 || bound.port == 0) {
    enet_host_destroy(host);
    return;
  }
  port_ = bound.port;
  // From here the host belongs to the thread, which also destroys it; an ENet host must not be
  // used from two threads at once.
  thread_ = std::thread([this, host] { Run(host); });
}

VoiceRelay::~VoiceRelay() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

// A peer that has connected but not joined has an empty room and is never listed, not even when
// asked for the room "".
std::vector<std::string> VoiceRelay::Members(const std::string& room) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const auto& [peer, m] : members_)
    if (m.room == room && !room.empty()) names.push_back(m.name);
  std::sort(names.begin(), names.end());
  return names;
}

// Join keeps names unique within a room, so the first match is the only one. An unknown member and
// one that has not sent voice yet both give nullopt.
std::optional<uint32_t> VoiceRelay::LastFrameFrom(const std::string& room,
                                                  const std::string& name) const {
  std::lock_guard lock(mutex_);
  for (const auto& [peer, m] : members_)
    if (m.room == room && m.name == name) return m.lastFrame;
  return std::nullopt;
}

void VoiceRelay::Run(void* h) {
  ENetHost* host = static_cast<ENetHost*>(h);
  while (!stop_) {
    ENetEvent event;
    // Waits up to 5 ms for traffic, which lets the outer loop look at stop_ regularly. The inner
    // loop then drains the events already queued without waiting.
    int got = enet_host_service(host, &event, 5);
    while (got > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        std::lock_guard lock(mutex_);
        Member m;
        m.id = nextId_++;
        // Ids wrap from 65535 to 1, leaving out 0.
        if (nextId_ == 0) nextId_ = 1;
        members_[event.peer] = m;
      } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        Leave(event.peer);
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        const uint8_t* data = event.packet->data;
        size_t size = event.packet->dataLength;
        if (event.channelID == kMembership) {
          // Parsing without exceptions turns malformed text into a discarded value, which is not
          // an object. That check must come first, since value() throws on anything else.
          auto j = nlohmann::json::parse(data, data + size, nullptr, false);
          if (j.is_object() && j.value("join", nlohmann::json()).is_string() &&
              j.value("name", nlohmann::json()).is_string())
            Join(event.peer, j["join"].get<std::string>(), j["name"].get<std::string>());
        } else if (event.channelID == kVoice) {
          Forward(event.peer, data, size);
        }
        // ENet leaves a received packet to the receiver, so it is freed here whether or not it was
        // understood.
        enet_packet_destroy(event.packet);
      }
      got = enet_host_check_events(host, &event);
    }
  }
  for (size_t i = 0; i < host->peerCount; ++i)
    if (host->peers[i].state == ENET_PEER_STATE_CONNECTED)
      enet_peer_disconnect_now(&host->peers[i], 0);
  enet_host_destroy(host);
}

void VoiceRelay::Join(void* peer, const std::string& room, const std::string& name) {
  std::string left;
  {
    std::lock_guard lock(mutex_);
    auto it = members_.find(peer);
    if (it == members_.end() || room.empty()) return;
    std::set<std::string> taken;
    for (const auto& [p, m] : members_)
      if (p != peer && m.room == room) taken.insert(m.name);
    // With "bot" and "bot-2" taken, a third "bot" becomes "bot-3"; an empty name is treated as
    // "peer". The peer's own present name does not count as taken, so it can join again under it.
    std::string granted = name.empty() ? "peer" : name;
    for (int n = 2; taken.count(granted); ++n)
      granted = (name.empty() ? "peer" : name) + "-" + std::to_string(n);
    if (it->second.room != room) left = it->second.room;
    it->second.room = room;
    it->second.name = granted;
  }
  // Sent after the block above has released the mutex, because SendRoom locks it again. The room
  // left behind is told only when the room really changed.
  if (!left.empty()) SendRoom(left);
  SendRoom(room);
}

void VoiceRelay::Leave(void* peer) {
  std::string room;
  {
    std::lock_guard lock(mutex_);
    auto it = members_.find(peer);
    if (it == members_.end()) return;
    room = it->second.room;
    members_.erase(it);
  }
  if (!room.empty()) SendRoom(room);
}

void VoiceRelay::Forward(void* peer, const uint8_t* data, size_t size) {
  std::lock_guard lock(mutex_);
  auto from = members_.find(peer);
  // Five bytes are the least that can hold the 4-byte frame number and some audio; shorter packets
  // are dropped.
  if (from == members_.end() || from->second.room.empty() || size < 5) return;
  uint32_t frame = 0;
  // Low byte first: 01 02 00 00 is frame 513. It is noted even when nobody else is in the room.
  for (size_t i = 0; i < 4; ++i) frame |= static_cast<uint32_t>(data[i]) << (8 * i);
  from->second.lastFrame = frame;
  std::vector<uint8_t> out(size + 2);
  // The id goes in front, low byte first: 300 is sent as 2C 01.
  out[0] = static_cast<uint8_t>(from->second.id);
  out[1] = static_cast<uint8_t>(from->second.id >> 8);
  std::copy(data, data + size, out.begin() + 2);
  for (const auto& [p, m] : members_) {
    if (p == peer || m.room != from->second.room) continue;
    platform::voice::SendPacket(Peer(p), kVoice, out, 0);
    ++forwarded_;
  }
}

// Each member gets the complete list rather than a change, built for it alone: its granted name,
// and the others without itself.
void VoiceRelay::SendRoom(const std::string& room) {
  std::lock_guard lock(mutex_);
  for (const auto& [p, m] : members_) {
    if (m.room != room) continue;
    nlohmann::json others = nlohmann::json::array();
    for (const auto& [q, o] : members_)
      if (q != p && o.room == room) others.push_back({{"id", o.id}, {"name", o.name}});
    std::string text = nlohmann::json{{"you", m.name}, {"peers", others}}.dump();
    platform::voice::SendPacket(Peer(p), kMembership,
                                {reinterpret_cast<const uint8_t*>(text.data()), text.size()},
                                ENET_PACKET_FLAG_RELIABLE);
  }
}

}  // namespace standin
