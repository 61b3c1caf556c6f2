#include <string>

#include "platform/json/iso_date_time.h"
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
    const std::optional<WorldSession> session = state->Authorized(request);
    nlohmann::ordered_json data = {
        {"MinVersion", options.minVersion},
        {"ServerTime", platform::FormatIso8601(UtcNow())},
        {"TargetVersion", options.targetVersion},
        {"TokenVersion", session ? session->platformVersion : std::string()},
        {"TokenPlatform", session ? nlohmann::ordered_json(session->platform) : nullptr},
        {"UpdateLink", options.updateLink},
        {"UpdateMessage", options.updateMessage}};
    return Reply::Envelope(result::kOk, "", std::move(data));
  });
}

}  // namespace standin
