/*
 * Joins the stored address parts into full URLs: REST routes get the version after the base, while
 * hub URLs follow the base directly.
 */
#include "foundation/net/api_data.h"

namespace brimble {

std::string ApiData::CreateApi(std::string_view route) const {
  std::string url = mainUrl + apiVersion;
  url += route;
  return url;
}

std::string ApiData::GetRefreshTokenApi() const {
  return CreateApi(refreshTokensApi);
}
std::string ApiData::SignalRMainHubUrl() const {
  return mainUrl + signalRMainHubUrl;
}
std::string ApiData::SignalRGameHubUrl() const {
  return mainUrl + signalRGameHubUrl;
}
std::string ApiData::SignalRGroupHubUrl() const {
  return mainUrl + signalRGroupHubUrl;
}

std::string ApiData::CreateHttpGet(const QueryValues& dataTypesAndValues) {
  std::string query;
  for (const auto& [key, value] : dataTypesAndValues) {
    // Only the first pair finds the text empty, so a=1 and b=2 give "?a=1&b=2", in the container's
    // order.
    query += query.empty() ? "?" : "&";
    query += key;
    query += "=";
    query += value;
  }
  return query;
}

}  // namespace brimble
