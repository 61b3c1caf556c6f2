/*
 * Runs the voice chat on a worker thread and keeps the main thread's view of it apart. Wishes
 * (room, mutes, stop) reach the worker through a struct guarded by a mutex or held in atomics.
 * Reports come back as posted actions, which fill the view that the getters read. The worker
 * connects, asks for the room, then alternates between network events and a 20 ms audio beat until
 * the connection drops or it is told to stop. A generation number marks each worker, so a report
 * from an earlier one is discarded.
 */
#include "platform/voice/enet_voice_client.h"

#include <enet/enet.h>

#include <array>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <set>

#include "engine/core/log.h"
#include "platform/voice/enet_send.h"
#include "platform/voice/voice_pipeline.h"
#include "platform/voice/voice_wire.h"

namespace platform::voice {

// What the main thread tells the worker.
struct EnetVoiceClient::Shared {
  // Guards the room, the muted names and their two versions; the atomics below are read without
  // it.
  std::mutex mutex;
  std::string room;
  // Raised at each change of room, so the worker sees a new wish by comparing numbers.
  int roomVersion = 0;
  std::set<std::string> mutedPeers;
  int muteVersion = 0;
  std::atomic<bool> sendMuted{true};
  std::atomic<bool> stop{false};
};

// What the worker last reported, as the main thread sees it.
struct EnetVoiceClient::Seen {
  // Reports are accepted only when they carry this number.
  int generation = 0;
  bool connected = false;
  std::vector<VoicePeer> peers;
  // Survives Stop, so a mute chosen once is handed to the next worker too.
  std::set<std::string> mutedPeers;
};

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTick = std::chrono::milliseconds(kFrameMs);
constexpr auto kRetry = std::chrono::seconds(1);
// At 20 ms a tick, a regular report goes out every 60 ms.
constexpr int kReportEveryTicks = 3;

struct Report {
  int generation = 0;
  bool connected = false;
  std::vector<VoicePeer> peers;
};

std::string RandomName() {
  std::random_device device;
  std::uniform_int_distribution<uint32_t> digits;
  char name[16];
  // The number is padded to eight hex digits: 255 gives p000000ff, nine characters, which fits the
  // buffer.
  std::snprintf(name, sizeof name, "p%08x", digits(device));
  return name;
}

struct HostFree {
  void operator()(ENetHost* h) const { enet_host_destroy(h); }
};

// The worker: one connection attempt after another until told to stop.
class Worker {
 public:
  Worker(std::shared_ptr<EnetVoiceClient::Shared> shared, std::string host, uint16_t port,
         std::string name, std::unique_ptr<VoiceAudio> audio, bool processCapture,
         std::function<void(Report)> report, int generation)
      : shared_(std::move(shared)),
        hostName_(std::move(host)),
        port_(port),
        proposed_(std::move(name)),
        audio_(audio ? std::move(audio) : std::make_unique<SilentVoiceAudio>()),
        pipeline_(processCapture),
        report_(std::move(report)),
        generation_(generation) {}

  void Run() {
    auto nextAttempt = Clock::now();
    while (!shared_->stop) {
      if (Clock::now() < nextAttempt) {
        // Short naps instead of one long sleep, because Stop joins this thread and would otherwise
        // block its caller for up to the whole retry delay.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        continue;
      }
      // The pipeline outlives a session, so outgoing sequence numbers carry on after a reconnect.
      Session();
      nextAttempt = Clock::now() + kRetry;
    }
  }

 private:
  // One connection, until it drops or the client stops.
  void Session() {
    ENetAddress address{};
    // Resolved anew at each attempt, so a name that fails now may succeed on a later try.
    if (enet_address_set_host(&address, hostName_.c_str()) != 0) {
      eng::Log::Warning("Voice: cannot resolve " + hostName_);
      return;
    }
    address.port = port_;
    std::unique_ptr<ENetHost, HostFree> host(enet_host_create(nullptr, 1, kChannelCount, 0, 0));
    if (!host) return;
    peer_ = enet_host_connect(host.get(), &address, kChannelCount, 0);
    if (!peer_) return;
    // No version equals -1, so a new connection joins the room again and fetches the mutes even if
    // the client changed nothing.
    joinedVersion_ = -1;
    muteVersion_ = -1;
    bool up = false;
    auto nextTick = Clock::now() + kTick;
    while (!shared_->stop) {
      // Waiting for the network only until the next tick lets one thread serve both. An overdue
      // tick gives a negative wait, which is raised to 0 because the unsigned cast would turn it
      // into a very long one.
      auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextTick - Clock::now());
      ENetEvent event;
      int got = enet_host_service(host.get(), &event,
                                  static_cast<enet_uint32>(std::max<int64_t>(0, wait.count())));
      while (got > 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
          up = true;
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
          Lost();
          return;
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
          // The span points into the packet, which belongs to this loop and is freed on the next
          // line, so Received must not keep it.
          Received(event.channelID, {event.packet->data, event.packet->dataLength});
          enet_packet_destroy(event.packet);
        }
        // Takes further events that are already queued, without waiting, before the audio beat
        // gets its turn.
        got = enet_host_check_events(host.get(), &event);
      }
      if (got < 0) {
        Lost();
        return;
      }
      if (up) SyncRoom();
      if (Clock::now() >= nextTick) {
        // Advancing from the due time, not from now, keeps the average rate exact. A tick due at
        // 1000 ms but reached at 1110 moves the due time to 1020, and the missed ticks follow one
        // per pass. Reached at 1130, it is past 1020 + 100, so the next is set to 1150.
        nextTick += kTick;
        // Far behind (a stalled machine): start the beat again rather than rush.
        if (Clock::now() > nextTick + 5 * kTick) nextTick = Clock::now() + kTick;
        Tick();
      }
    }
    enet_peer_disconnect_now(peer_, 0);
    enet_host_flush(host.get());
    peer_ = nullptr;
  }

  // Forgets the room's peers and reports the loss at once. The name in you_ stays, so the next
  // join can ask for it again.
  void Lost() {
    peer_ = nullptr;
    joined_ = false;
    for (auto& [id, name] : names_) pipeline_.RemovePeer(id);
    names_.clear();
    Send();
  }

  // Joins the room the client wants, and applies mutes by name.
  void SyncRoom() {
    std::string room;
    bool join = false;
    bool mutes = false;
    {
      // Wishes are only copied under the lock; sending and pipeline work come after it, so the
      // main thread is not held up by them.
      std::lock_guard lock(shared_->mutex);
      // An empty room sends no join and leaves the version unmatched, so a room named later is
      // still noticed.
      if (shared_->roomVersion != joinedVersion_ && !shared_->room.empty()) {
        room = shared_->room;
        joinedVersion_ = shared_->roomVersion;
        join = true;
      }
      if (shared_->muteVersion != muteVersion_) {
        muted_ = shared_->mutedPeers;
        muteVersion_ = shared_->muteVersion;
        mutes = true;
      }
    }
    if (join) {
      // After a first join the name the relay gave is proposed, not the original one.
      std::string text = JoinMessage(room, you_.empty() ? proposed_ : you_);
      SendPacket(peer_, kMembershipChannel,
                 {reinterpret_cast<const uint8_t*>(text.data()), text.size()},
                 ENET_PACKET_FLAG_RELIABLE);
    }
    // Covers the peers already known; those who arrive later get their mute in Received.
    if (mutes)
      for (auto& [id, name] : names_) pipeline_.SetPeerMuted(id, muted_.count(name) > 0);
  }

  // Membership messages replace the whole peer list; voice is dropped until the first of them has
  // been parsed.
  void Received(uint8_t channel, std::span<const uint8_t> data) {
    if (channel == kMembershipChannel) {
      std::optional<RoomState> state = ParseRoomState(data);
      if (!state) return;
      you_ = state->you;
      // The relay's room state, not the ENet connection alone, is what counts as connected.
      joined_ = true;
      std::map<uint16_t, std::string> now;
      for (const RoomPeer& p : state->peers) now[p.id] = p.name;
      // An id now used by another name must not inherit the old jitter buffer and decoder. If 1:a,
      // 2:b becomes 1:a, 2:c, peer 1 plays on undisturbed while peer 2 is removed here and created
      // afresh below.
      for (auto& [id, name] : names_)
        if (!now.count(id) || now[id] != name) pipeline_.RemovePeer(id);
      for (auto& [id, name] : now) {
        pipeline_.AddPeer(id);
        pipeline_.SetPeerMuted(id, muted_.count(name) > 0);
      }
      names_ = std::move(now);
      Send();
    } else if (channel == kVoiceChannel && joined_) {
      if (auto voice = ParseForwardedVoice(data))
        pipeline_.Receive(voice->sender, voice->sequence, voice->opus);
    }
  }

  void Tick() {
    std::array<int16_t, kFrameSamples> frame{};
    // Read even while muted or not joined, so that old microphone sound does not pile up and go
    // out later.
    bool captured = audio_->CaptureFrame(frame);
    if (captured && joined_ && !shared_->sendMuted) {
      if (auto out = pipeline_.Capture(frame)) {
        std::vector<uint8_t> bytes = VoicePacket(out->sequence, out->packet);
        // Flags 0 means unreliable: a voice frame resent late would be of no use, and the receiver
        // conceals gaps.
        SendPacket(peer_, kVoiceChannel, bytes, 0);
      }
    } else {
      // Lets the local level fall instead of freezing at its last value.
      pipeline_.CaptureIdle();
    }
    // The captured frame is finished with, so its buffer is reused for the mix.
    pipeline_.Mix(frame);
    audio_->PlayFrame(frame);
    if (++ticks_ % kReportEveryTicks == 0) Send();
  }

  void Send() {
    Report r;
    r.generation = generation_;
    r.connected = joined_;
    if (joined_) {
      // The level can still be fading when the send side is muted, so speaking is masked here. The
      // last field is a placeholder for all peers: local mutes are filled in on the main thread.
      VoicePeer me{you_, true, pipeline_.LocalLevel().speaking && !shared_->sendMuted,
                   pipeline_.LocalLevel().amplitude, false};
      r.peers.push_back(me);
      for (auto& [id, name] : names_) {
        VoiceLevel level = pipeline_.PeerLevel(id).value_or(VoiceLevel{});
        r.peers.push_back({name, false, level.speaking, level.amplitude, false});
      }
    }
    report_(std::move(r));
  }

  std::shared_ptr<EnetVoiceClient::Shared> shared_;
  std::string hostName_;
  uint16_t port_;
  std::string proposed_;
  std::unique_ptr<VoiceAudio> audio_;
  VoicePipeline pipeline_;
  std::function<void(Report)> report_;
  int generation_;
  ENetPeer* peer_ = nullptr;
  bool joined_ = false;
  std::string you_;
  std::map<uint16_t, std::string> names_;
  std::set<std::string> muted_;
  int joinedVersion_ = -1;
  int muteVersion_ = -1;
  int ticks_ = 0;
};

std::once_flag enetOnce;

}  // namespace

EnetVoiceClient::EnetVoiceClient(EnetVoiceOptions options)
    : options_(std::move(options)),
      shared_(std::make_shared<Shared>()),
      seen_(std::make_shared<Seen>()) {
  // ENet's initialisation is process-wide, so all clients share one call.
  std::call_once(enetOnce, [] { enet_initialize(); });
  // Chosen once per client, so restarts propose the same name.
  if (options_.peerName.empty()) options_.peerName = RandomName();
}

EnetVoiceClient::~EnetVoiceClient() {
  Shutdown();
}

void EnetVoiceClient::Start(const std::string& host, uint16_t port) {
  Stop();
  if (shutDown_) return;
  // A fresh struct for each worker: the previous one keeps its stop flag set for good.
  shared_ = std::make_shared<Shared>();
  {
    std::lock_guard lock(shared_->mutex);
    shared_->room = room_;
    shared_->mutedPeers = seen_->mutedPeers;
  }
  shared_->sendMuted = sendMuted_;
  seen_->generation = ++generation_;
  // Weak, so an action still queued when the client is destroyed finds nothing and does nothing.
  std::weak_ptr<Seen> seen = seen_;
  auto post = options_.post;
  auto report = [post, seen](Report r) {
    if (!post) return;
    post([seen, r = std::move(r)]() mutable {
      std::shared_ptr<Seen> s = seen.lock();
      // Runs on the main thread, like every other use of Seen, which therefore needs no lock.
      if (!s || s->generation != r.generation) return;
      s->connected = r.connected;
      s->peers = std::move(r.peers);
      for (VoicePeer& p : s->peers) p.locallyMuted = !p.isLocal && s->mutedPeers.count(p.name);
    });
  };
  std::unique_ptr<VoiceAudio> audio = options_.openAudio ? options_.openAudio() : nullptr;
  auto worker = std::make_shared<Worker>(shared_, host, port, options_.peerName, std::move(audio),
                                         options_.processCapture, report, generation_);
  worker_ = std::thread([worker] { worker->Run(); });
}

void EnetVoiceClient::Stop() {
  // The order matters: the flag ends the loop, the join waits for it, and the raised generation
  // then turns away reports already posted but not yet run.
  shared_->stop = true;
  if (worker_.joinable()) worker_.join();
  ++seen_->generation;
  seen_->connected = false;
  seen_->peers.clear();
}

bool EnetVoiceClient::IsConnected() const {
  return seen_->connected;
}

void EnetVoiceClient::Shutdown() {
  Stop();
  shutDown_ = true;
}

void EnetVoiceClient::SetRoom(const std::string& room) {
  // The same room again must not raise the version, which would send another join.
  if (room == room_) return;
  room_ = room;
  std::lock_guard lock(shared_->mutex);
  shared_->room = room;
  ++shared_->roomVersion;
}

void EnetVoiceClient::SetSendMuted(bool muted) {
  sendMuted_ = muted;
  shared_->sendMuted = muted;
}

const std::vector<VoicePeer>& EnetVoiceClient::Peers() const {
  return seen_->peers;
}

void EnetVoiceClient::SetPeerMuted(const std::string& name, bool muted) {
  if (muted)
    seen_->mutedPeers.insert(name);
  else
    seen_->mutedPeers.erase(name);
  // Updates the visible list now, without waiting for the next report.
  for (VoicePeer& p : seen_->peers)
    if (p.name == name && !p.isLocal) p.locallyMuted = muted;
  std::lock_guard lock(shared_->mutex);
  shared_->mutedPeers = seen_->mutedPeers;
  ++shared_->muteVersion;
}

}  // namespace platform::voice
