/*
 * Builds hub sessions over an unencrypted stream, which is ready once TCP connects, with no TLS
 * handshake.
 */
#include "platform/hub/hub_session.h"

namespace platform::detail {

// The unnamed stream pointer only selects the overload, since return types cannot.
std::unique_ptr<PlainStream> MakeStream(asio::any_io_executor ex, ssl::context*, PlainStream*) {
  return std::make_unique<PlainStream>(ex);
}

asio::awaitable<void> Open(PlainStream& s, const Endpoints& endpoints, const hubproto::HubUrl&) {
  co_await s.async_connect(endpoints, asio::use_awaitable);
  // Set after connecting, when the socket is open; small records then skip Nagle's delay.
  s.socket().set_option(tcp::no_delay(true));
}

template class Session<PlainStream>;

std::shared_ptr<SessionBase> MakePlainSession(HubWorker::Impl& worker,
                                              const hubproto::HubUrl& url) {
  return std::make_shared<Session<PlainStream>>(worker, url);
}

}  // namespace platform::detail
