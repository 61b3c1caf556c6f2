#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "standin/http_types.h"
#include "standin/world/wire_codes.h"
#include "standin/world/world_state.h"

// The phone-number and Google sign-in routes of the default world speak the wire in the
// stand-in's own terms: request members are read by their exact wire names, so a client that
// writes another name is refused instead of understood.
namespace standin::account_wire {

using namespace ::standin::result;

// The request's JSON object; none when the body is not one.
std::optional<nlohmann::json> Body(const Request& request);
// A text member; empty when absent or not a text.
std::string Text(const nlohmann::json& body, std::string_view name);
// A whole-number member; none when absent or not a number.
std::optional<int64_t> Number(const nlohmann::json& body, std::string_view name);

Reply Refuse(int code, std::string message);
// Every signed-in route's answer to a request without a live access token.
Reply NotSignedIn();
// The envelope of a token reply: {"AccessToken", "RefreshToken", "Expire"}.
Reply TokensReply(const WorldTokens& tokens);
// The token reply of a new sign-in of `accountId`, on the platform and version of `body`.
Reply SignedIn(WorldState& state, int64_t accountId, const nlohmann::json& body);
// Where a line for the person running the stand-in goes (an SMS it would have sent, a
// sign-in it served): the world's mail output.
void Tell(const WorldState& state, const std::string& line);

}  // namespace standin::account_wire
