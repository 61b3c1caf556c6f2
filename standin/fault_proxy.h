#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace standin {

// A TCP proxy on loopback between a client and a server, for network faults the server itself
// cannot play: a peer that goes silent, a close frame that never arrives, a server killed.
// Every method may be called from any thread; a new mode applies to open connections too.
class FaultProxy {
 public:
  enum class Mode {
    Pass,          // bytes flow both ways
    Silent,        // connections are accepted and kept, but nothing flows either way
    DeafUpstream,  // the server's bytes reach the client; the client's never reach the server
    Refuse,        // every connection is closed, and each new one as soon as it arrives
  };

  // Forwards to 127.0.0.1:`targetPort`.
  explicit FaultProxy(uint16_t targetPort);
  ~FaultProxy();
  FaultProxy(const FaultProxy&) = delete;
  FaultProxy& operator=(const FaultProxy&) = delete;

  bool Start();
  uint16_t port() const;
  // "http://127.0.0.1:<port>" followed by "/" and `path`.
  std::string url(std::string_view path = "") const;
  void SetMode(Mode mode);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace standin
