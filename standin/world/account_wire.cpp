/*
 * Reads JSON request bodies leniently and builds the replies that the account routes share. Body
 * comes first; Text and Number then look up members of the object it returns, and SignedIn
 * combines them into a new sign-in.
 */
#include "standin/world/account_wire.h"

namespace standin::account_wire {

std::optional<nlohmann::json> Body(const Request& request) {
  // Parsing without exceptions, so malformed input ends as nullopt and not as a throw inside a
  // route handler.
  nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) return std::nullopt;
  return body;
}

std::string Text(const nlohmann::json& body, std::string_view name) {
  auto it = body.find(name);
  return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<int64_t> Number(const nlohmann::json& body, std::string_view name) {
  auto it = body.find(name);
  // Strict about the type: 5 is taken, while 5.0 and "5" count as absent.
  if (it == body.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<int64_t>();
}

Reply Refuse(int code, std::string message) {
  return Reply::Envelope(code, std::move(message));
}

Reply NotSignedIn() {
  return Refuse(kInvalidToken, "invalid token");
}

Reply TokensReply(const WorldTokens& tokens) {
  return Reply::Envelope(kOk, "",
                         {{"AccessToken", tokens.accessToken},
                          {"RefreshToken", tokens.refreshToken},
                          {"Expire", tokens.expire}});
}

Reply SignedIn(WorldState& state, int64_t accountId, const nlohmann::json& body) {
  // A missing or non-integer platform does not refuse the sign-in; it becomes kNoPlatform.
  const auto platform = static_cast<int32_t>(Number(body, "Platform").value_or(kNoPlatform));
  return TokensReply(state.SignIn(accountId, platform, Text(body, "PlatformVersion")));
}

void Tell(const WorldState& state, const std::string& line) {
  state.Mail("brimble-standin: " + line);
}

}  // namespace standin::account_wire
