#include <string>

#include "standin/server.h"
#include "standin/world/default_world.h"

namespace standin {

// The server directory answers with the current server's base, without its closing "/" and
// without an envelope: {"CurrentServer"}.
void RegisterDirectoryWorld(Server& server, std::shared_ptr<WorldState> state) {
  Server* self = &server;
  server.Route("GET", routes::kDirectory, [self, state](const Request&) {
    std::string current = state->options().currentServer;
    if (current.empty()) current = self->url();
    while (!current.empty() && current.back() == '/') current.pop_back();
    return Reply::Json({{"CurrentServer", current}});
  });
}

}  // namespace standin
