#pragma once
#include <string>
#include <string_view>

namespace platform::assets {

// The starts of the lines that say a server picture was refused; the reason follows.
inline std::string PictureNotShownLine(std::string_view url) {
  return std::string("picture ").append(url).append(" not shown: ");
}
inline std::string CachedPictureDroppedLine(std::string_view url) {
  return std::string("cached picture ").append(url).append(" does not decode (");
}
inline constexpr std::string_view kCachedPictureDropped = "); dropped, fetching again";

}  // namespace platform::assets
