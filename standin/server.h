#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "standin/http_types.h"

namespace standin {

class Hub;

struct ServerOptions {
  std::string host = "127.0.0.1";
  uint16_t port = 0;  // 0: any free port
  size_t maxRequestBodyBytes = 8u << 20;
};

// A local stand-in for the game's servers: REST routes and hubs on one HTTP port, served by
// its own io thread. Every method may be called from any thread while it runs. Route handlers
// and invocation handlers run on the io thread.
class Server {
 public:
  using Handler = std::function<Reply(const Request&)>;

  explicit Server(ServerOptions options = {});
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Binds and starts serving. False, with the reason in `error`, when it cannot bind.
  bool Start(std::string* error = nullptr);
  // Stops serving and closes every connection; the server cannot be started again. The port
  // stays bound, without listening, until the server is destroyed: connections to it are
  // refused, and no other program takes it meanwhile.
  void Stop();
  bool running() const;
  uint16_t port() const;
  // "http://127.0.0.1:<port>" followed by "/" and `path` (leading slashes ignored).
  std::string url(std::string_view path = "") const;

  // Answers `method` `path` (the path without query; a leading "/" is optional). A later
  // registration of the same pair replaces the earlier one. Unrouted requests get 404.
  void Route(std::string method, std::string path, Handler handler);
  void Route(std::string method, std::string path, Reply reply);
  void RemoveRoute(std::string_view method, std::string_view path);

  // Every request received so far, hub negotiations and upgrades included, in arrival order.
  std::vector<Request> requests() const;
  std::vector<Request> requests(std::string_view method, std::string_view path) const;
  void ClearRequests();

  // A hub at `path` ("hubs/main"): negotiate at <path>/negotiate, the WebSocket at <path>.
  // Adding a path twice returns the same hub. The reference lives as long as the server.
  Hub& AddHub(std::string path);
  Hub* hub(std::string_view path);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace standin
