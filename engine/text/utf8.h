#pragma once
#include <string>
#include <string_view>

namespace eng::text {

// Code points of `utf8`; each malformed or overlong sequence, surrogate or value past U+10FFFF
// becomes one U+FFFD, so outside text never stops the layout.
std::u32string DecodeUtf8(std::string_view utf8);

void AppendUtf8(std::string& out, char32_t cp);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace eng::text
