#pragma once
#include <optional>
#include <string_view>

#include "standin/http_types.h"

namespace standin {

class Server;

// Faults a run of the stand-in can play on the player-data call, by name: "cut-body",
// "html-error", "garbage", "oversized", "no-answer", "redirect". Nothing for another name.
std::optional<Reply> NamedFault(std::string_view name);
// Answers the player-data route with the named fault; false for a name that is not one.
bool RegisterPlayerDataFault(Server& server, std::string_view name);

}  // namespace standin
