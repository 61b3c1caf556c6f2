#include <string>

#include "foundation/net/net_records.h"
#include "standin/server.h"
#include "standin/world/default_world.h"
#include "standin/world/world_clock.h"

namespace standin {

// The start-up data: the version gate, the server's clock, and the build for which the
// caller's access token was issued (none for a caller without a live token).
void RegisterStartupWorld(Server& server, std::shared_ptr<WorldState> state) {
  const std::string path = state->options().apiVersion + routes::kStartup;
  server.Route("GET", path, [state](const Request& request) {
    const WorldOptions options = state->options();
    brimble::StartupDataResponseModel data;
    data.MinVersion = options.minVersion;
    data.TargetVersion = options.targetVersion;
    data.ServerTime = UtcNow();
    data.UpdateLink = options.updateLink;
    data.UpdateMessage = options.updateMessage;
    if (std::optional<WorldSession> session = state->Authorized(request)) {
      data.TokenPlatform = session->platform;
      data.TokenVersion = session->platformVersion;
    }
    return ModelReply(data);
  });
}

}  // namespace standin
