/*
 * Polls the app's HTTP client on each Update and fills in a default user agent.
 */
#include "foundation/net/http_pump.h"

#include "platform/http/http_client.h"

namespace brimble {
namespace {

// Android is tested first because its toolchain defines __linux__ too.
std::string DefaultUserAgent() {
#if defined(__ANDROID__)
  return "Android device; Android";
#elif defined(__linux__)
  return "Desktop; Linux";
#else
  return "Desktop; Unknown";
#endif
}

}  // namespace

HttpPump::HttpPump() {
  settings.userAgent = DefaultUserAgent();
}

void HttpPump::Update() {
  if (platform::HttpClient* http = AppServices::Current().http) http->Poll();
}

}  // namespace brimble
