#include "shop/catalogue/picture_addresses.h"

#include <algorithm>
#include <cctype>

namespace brimble {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

// "scheme://authority/" of an address, or empty when it has no authority.
std::string Origin(std::string_view url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return {};
  const size_t end = url.find_first_of("/?#", scheme + 3);
  std::string origin(url.substr(0, end == std::string_view::npos ? url.size() : end));
  return origin + "/";
}

}  // namespace

bool IsAllowedPictureAddress(std::string_view url, std::string_view assetHost) {
  if (StartsWithNoCase(url, "https://") && url.size() > 8) return true;
  const std::string host = Origin(assetHost);
  if (host.empty()) return false;
  return StartsWithNoCase(url, host);
}

}  // namespace brimble
