#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <atomic>

#include "platform/hub/hub_session.h"

namespace platform::detail {
namespace {

std::atomic<size_t> tlsContextLoads{0};

// Loading the system's certificate store takes tens of milliseconds: it is done for the first
// TLS hub only and kept for the process's life (a context is safe to share between threads once
// set up). Each worker holds its own reference, so a lingering one outlives the static.
std::shared_ptr<ssl::context> SharedTlsContext() {
  static const std::shared_ptr<ssl::context> context = [] {
    auto made = std::make_shared<ssl::context>(ssl::context::tls_client);
    made->set_default_verify_paths();
    made->set_verify_mode(ssl::verify_peer);
    ++tlsContextLoads;
    return made;
  }();
  return context;
}

}  // namespace

size_t TlsContextLoads() {
  return tlsContextLoads;
}

std::unique_ptr<TlsStream> MakeStream(asio::any_io_executor ex, ssl::context* tls, TlsStream*) {
  return std::make_unique<TlsStream>(ex, *tls);
}

asio::awaitable<void> Open(TlsStream& s, const Endpoints& endpoints, const hubproto::HubUrl& url) {
  co_await beast::get_lowest_layer(s).async_connect(endpoints, asio::use_awaitable);
  beast::get_lowest_layer(s).socket().set_option(tcp::no_delay(true));
  // The certificate must name the host we asked for (an IP address or a DNS name).
  SSL* handle = s.native_handle();
  X509_VERIFY_PARAM* param = SSL_get0_param(handle);
  error_code ec;
  asio::ip::make_address(url.host, ec);
  if (!ec) {
    X509_VERIFY_PARAM_set1_ip_asc(param, url.host.c_str());
  } else {
    SSL_set_tlsext_host_name(handle, url.host.c_str());
    X509_VERIFY_PARAM_set1_host(param, url.host.c_str(), 0);
  }
  co_await s.async_handshake(ssl::stream_base::client, asio::use_awaitable);
}

template class Session<TlsStream>;

std::shared_ptr<SessionBase> MakeTlsSession(HubWorker::Impl& worker, const hubproto::HubUrl& url) {
  if (!worker.tls) worker.tls = SharedTlsContext();
  return std::make_shared<Session<TlsStream>>(worker, url);
}

}  // namespace platform::detail
