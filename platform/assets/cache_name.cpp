/*
 * Builds file names from URLs by percent-escaping them, with a hash for those too long to use
 * whole. CacheFileName cleans the extension, escapes the URL and picks between the two forms by
 * total length.
 */
#include "platform/assets/cache_name.h"

#include <openssl/evp.h>

#include <array>

namespace platform::assets {
namespace {

// Well under the 255 bytes most file systems allow, leaving room for a temporary suffix.
constexpr size_t kMaxNameLength = 160;
// With ".png" a hashed name takes 80 + 1 + 64 + 4 = 149 characters, within the limit above.
constexpr size_t kHashedPrefixLength = 80;

bool Unreserved(unsigned char c) {
  // Explicit ranges keep the result independent of the locale, so names stay the same between
  // runs.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == '~';
}

std::string Sha256Hex(std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
    length = 0;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

}  // namespace

std::string EscapeDataString(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Unsigned, so that the shift below gives an index from 0 to 15: byte 0xE9 becomes "%E9".
    const auto c = static_cast<unsigned char>(ch);
    if (Unreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string CacheFileName(std::string_view url, std::string_view extension) {
  // The extension is ours, but keep it to safe characters all the same.
  std::string suffix;
  for (char c : extension)
    if (Unreserved(static_cast<unsigned char>(c))) suffix += c;
  // An extension of "png" becomes ".png".
  if (suffix.empty() || suffix.front() != '.') suffix.insert(suffix.begin(), '.');

  std::string name = EscapeDataString(url);
  // Escaping can triple the length, so a fairly short URL may still take the hashed form. An empty
  // URL takes it too.
  if (name.size() + suffix.size() <= kMaxNameLength && !name.empty()) return name + suffix;
  name.resize(std::min(name.size(), kHashedPrefixLength));
  // The hash covers the whole URL, not the shortened prefix, so URLs that begin alike still get
  // different names.
  return name + "=" + Sha256Hex(url) + suffix;
}

}  // namespace platform::assets
