#pragma once
#include <string>
#include <string_view>

namespace platform::assets {

// Every byte outside the unreserved set (A-Z a-z 0-9 - _ . ~) written as %XX, upper-case hex.
std::string EscapeDataString(std::string_view text);

// The cache file name for `url`: the escaped URL followed by `extension`; when that is too long
// for a file name, a prefix of it, "=" and the SHA-256 of the URL in hex. The name never holds
// a path separator and is never "." or "..", and no short name can equal a hashed one ("=" is
// always escaped), so no text a server sends can pick a path or another picture's file.
std::string CacheFileName(std::string_view url, std::string_view extension = ".png");

}  // namespace platform::assets
