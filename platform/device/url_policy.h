#pragma once
#include <string_view>

namespace platform::device {

// Which links a build hands to the system.
enum class LinkRule {
  // "https://" with a host, and the store app's own "bazaar://" links.
  Release,
  // Also plain "http://" to this machine (127.0.0.1, localhost, [::1], with or without a
  // port), where a development build finds the local stand-in's pages.
  Development,
};

// Whether `url` may be opened outside the app under `rule`. Schemes are compared without regard
// to case. Anything else is refused: other schemes ("http:" elsewhere, "file:", "javascript:",
// "intent:"), text without a scheme, and text with white space or control characters, which no
// well-formed link contains.
bool IsOpenableUrl(std::string_view url, LinkRule rule = LinkRule::Release);

}  // namespace platform::device
