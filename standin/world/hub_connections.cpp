/*
 * Ties hub connections to accounts by putting the headers of a connection's upgrade request
 * through the world state's own authorization. Both lookups go through AccountOf, so they agree on
 * who is signed in, and the answer is worked out anew on each call.
 */
#include "standin/world/hub_connections.h"

#include "standin/hub.h"
#include "standin/world/world_state.h"

namespace standin {
namespace {

// Only an open, handshaken connection counts as signed in.
std::optional<int64_t> AccountOf(const HubConnectionInfo& connection, const WorldState& state) {
  if (!connection.open || !connection.handshaken) return std::nullopt;
  Request upgrade;
  upgrade.headers = connection.headers;
  std::optional<WorldSession> session = state.Authorized(upgrade);
  if (!session) return std::nullopt;
  return session->accountId;
}

}  // namespace

std::vector<std::string> ConnectionsOf(const Hub& hub, const WorldState& state, int64_t accountId) {
  std::vector<std::string> ids;
  // An empty optional never equals a plain id, so connections without an account drop out here.
  for (const HubConnectionInfo& c : hub.connections())
    if (AccountOf(c, state) == accountId) ids.push_back(c.connectionId);
  return ids;
}

std::optional<int64_t> AccountOfConnection(const Hub& hub, const WorldState& state,
                                           std::string_view connectionId) {
  std::optional<HubConnectionInfo> c = hub.connection(connectionId);
  if (!c) return std::nullopt;
  return AccountOf(*c, state);
}

}  // namespace standin
