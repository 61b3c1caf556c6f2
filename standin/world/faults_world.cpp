/*
 * Turns a fault name into a prepared bad reply and can register that reply on the player-data GET
 * route, so a client meets a broken body, an error status or no answer at all.
 */
#include "standin/world/faults_world.h"

#include <string>

#include "standin/server.h"
#include "standin/world/default_world.h"

namespace standin {

std::optional<Reply> NamedFault(std::string_view name) {
  if (name == "cut-body")
    return Reply::CutShort(R"({"Code":0,"Message":"","Model":{"AccountDetails":{}}})");
  if (name == "html-error") {
    Reply r = Reply::Text("<html><body><h1>502 Bad Gateway</h1></body></html>",
                          "text/html; charset=utf-8");
    r.status = 502;
    return r;
  }
  if (name == "garbage") return Reply::Text("\x01\xff garbage {{");
  // 32 MiB plus 1 KiB of spaces, 33,555,456 bytes in all.
  if (name == "oversized") return Reply::Text(std::string((32u << 20) + 1024, ' '));
  if (name == "no-answer") return Reply::Dropped();
  if (name == "redirect")
    return Reply::Status(302).WithHeader("Location", "http://elsewhere.invalid/steal");
  return std::nullopt;
}

// The name is looked up before the server is touched, so an unknown one leaves the routes as they
// were.
bool RegisterPlayerDataFault(Server& server, std::string_view name) {
  std::optional<Reply> reply = NamedFault(name);
  if (!reply) return false;
  server.Route("GET", "api/v1/" + std::string(routes::kGameData), *reply);
  return true;
}

}  // namespace standin
