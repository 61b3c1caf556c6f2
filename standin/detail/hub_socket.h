#pragma once
#include <string>

#include "standin/detail/asio.h"

namespace standin::detail {

class HubCore;

// Serves one hub WebSocket from its upgrade request until it closes.
asio::awaitable<void> ServeHubSocket(HubCore& hub, std::string connectionId,
                                     beast::tcp_stream stream,
                                     http::request<http::string_body> request);

}  // namespace standin::detail
