#pragma once
#include <string>
#include <string_view>

#include "foundation/net/query_values.h"

namespace brimble {

// The server addresses, shared by every holder (the REST client, the start-up chain, the
// sign-in panel, the hub owners). The app owns the one instance for the whole run; only the
// REST client changes `mainUrl` and `mainIp`. URLs are plain concatenations, nothing escaped.
struct ApiData {
  std::string mainUrl;     // the server base in use, ending in "/"
  std::string apiVersion;  // between the base and a route; carries its separators ("api/v1/")
  std::string refreshTokensApi;
  std::string signalRMainHubUrl;
  std::string signalRGameHubUrl;
  std::string signalRGroupHubUrl;
  // The server base chosen for this run: the default base until the server directory gives
  // another. Never stored.
  std::string mainIp;

  std::string CreateApi(std::string_view route) const;
  std::string GetRefreshTokenApi() const;
  std::string SignalRMainHubUrl() const;
  std::string SignalRGameHubUrl() const;
  std::string SignalRGroupHubUrl() const;
  // "?" and key=value pairs joined by "&", unescaped; no pairs give the empty text.
  static std::string CreateHttpGet(const QueryValues& dataTypesAndValues);
};

}  // namespace brimble
