#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace standin {

struct VoiceRelayOptions {
  std::string host = "127.0.0.1";
  uint16_t port = 0;  // 0: any free port
  size_t maxPeers = 64;
};

// The voice relay of the stand-in, over ENet on its own thread. A client joins a room by name
// on the reliable channel and is told the room's members (its own name made unique in the
// room); each voice packet it sends on the unreliable channel goes to the room's other
// members, marked with the sender's id, and never back to the sender.
//
// The wire, as this relay declares it:
//   channel 0, reliable, JSON:  in  {"join": room, "name": asked name}
//                               out {"you": name, "peers": [{"id": n, "name": s}, ...others]}
//   channel 1, unreliable:      in  frame number (4 bytes LE) + audio packet
//                               out sender id (2 bytes LE) + what came in
class VoiceRelay {
 public:
  explicit VoiceRelay(VoiceRelayOptions options = {});
  ~VoiceRelay();
  VoiceRelay(const VoiceRelay&) = delete;
  VoiceRelay& operator=(const VoiceRelay&) = delete;

  bool running() const { return port_ != 0; }
  const std::string& host() const { return options_.host; }
  uint16_t port() const { return port_; }

  // The names in a room, sorted.
  std::vector<std::string> Members(const std::string& room) const;
  // Voice packets forwarded, counted once per receiver.
  int64_t forwarded() const { return forwarded_; }
  // The frame number of the last voice packet taken in from the member of `room` named `name`
  // (forwarded to whoever else is in the room); none before the first. Packets of one sender
  // come in the order it sent them, so this is also the highest.
  std::optional<uint32_t> LastFrameFrom(const std::string& room, const std::string& name) const;

 private:
  struct Member {
    uint16_t id = 0;
    std::string room;
    std::string name;
    std::optional<uint32_t> lastFrame;
  };
  void Run(void* host);
  void Join(void* peer, const std::string& room, const std::string& name);
  void Leave(void* peer);
  void Forward(void* peer, const uint8_t* data, size_t size);
  void SendRoom(const std::string& room);

  VoiceRelayOptions options_;
  uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int64_t> forwarded_{0};
  mutable std::mutex mutex_;
  std::map<void*, Member> members_;  // by ENet peer
  uint16_t nextId_ = 1;
  std::thread thread_;
};

}  // namespace standin
