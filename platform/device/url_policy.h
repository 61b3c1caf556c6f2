#pragma once
#include <string_view>

namespace platform::device {

// The links the app hands to the system: "https://" with a host, and the store app's own
// "bazaar://" links (schemes compared without regard to case). Anything else is refused:
// other schemes ("http:", "file:", "javascript:", "intent:"), text without a scheme, and text
// with white space or control characters, which no well-formed link contains.
bool IsOpenableUrl(std::string_view url);

}  // namespace platform::device
