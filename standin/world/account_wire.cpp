#include "standin/world/account_wire.h"

namespace standin::account_wire {

std::optional<nlohmann::json> Body(const Request& request) {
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
  if (it == body.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<int64_t>();
}

Reply Refuse(int code, std::string message) {
  return Reply::Envelope(code, std::move(message));
}

Reply NotSignedIn() {
  return Refuse(kInvalidToken, "invalid token");
}

Reply SignedIn(WorldState& state, int64_t accountId, const nlohmann::json& body) {
  const auto platform = static_cast<brimble::PublishPlatform>(Number(body, "Platform").value_or(0));
  const brimble::Tokens tokens = state.SignIn(accountId, platform, Text(body, "PlatformVersion"));
  nlohmann::ordered_json model;
  model["AccessToken"] = tokens.AccessToken;
  model["Expire"] = tokens.Expire;
  model["RefreshToken"] = tokens.RefreshToken;
  return Reply::Envelope(0, "", std::move(model));
}

void Tell(const WorldState& state, const std::string& line) {
  state.Mail("brimble-standin: " + line);
}

}  // namespace standin::account_wire
