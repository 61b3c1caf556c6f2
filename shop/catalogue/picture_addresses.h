#pragma once
#include <string>
#include <string_view>

namespace brimble {

// Whether a picture address that came with the catalogue may be fetched: over https from
// anywhere, or from the game server the app talks to (`assetHost`, its base address). Anything
// else (plain http elsewhere, files, other schemes) is not.
bool IsAllowedPictureAddress(std::string_view url, std::string_view assetHost);

}  // namespace brimble
