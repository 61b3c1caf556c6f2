#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brimble {

// The rules a display name meets before the rename popup sends it.
namespace name_rules {

inline constexpr size_t kMinimumLength = 3;    // in UTF-16 units
inline constexpr int kMaximumCharacters = 20;  // what the name field takes

// Whether the name field takes `cp`: diacritic marks (Mn), surrogates (Cs), modifier symbols
// (Sk) and other symbols (So, emoji among them) are refused, everything else is taken.
bool Accepts(char32_t cp);
// The name without white space at either end.
std::string Trim(std::string_view name);
// The length of UTF-8 text in UTF-16 units.
size_t Utf16Length(std::string_view text);
// What is wrong with a trimmed name, as the text to show; none when it may be sent.
std::optional<std::string_view> Problem(std::string_view trimmedName);

}  // namespace name_rules

}  // namespace brimble
