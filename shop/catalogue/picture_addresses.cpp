#include "shop/catalogue/picture_addresses.h"

#include "platform/device/url_policy.h"

namespace brimble {
namespace {

// "scheme://authority/" of an address, or empty when it has no authority.
std::string Origin(std::string_view url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return {};
  const size_t end = url.find_first_of("/?#", scheme + 3);
  return std::string(url.substr(0, end == std::string_view::npos ? url.size() : end)) + "/";
}

}  // namespace

bool IsAllowedPictureAddress(std::string_view url, std::string_view assetHost) {
  // An https address with a host, as the system may open: the same rule, without the store
  // app's own scheme.
  const bool https = url.find("://") == 5;
  if (https && platform::device::IsOpenableUrl(url)) return true;
  const std::string host = Origin(assetHost);
  return !host.empty() && url.starts_with(host);
}

}  // namespace brimble
