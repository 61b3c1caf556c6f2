#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace brimble {

// What a group's name and description may be, as the player types them.
inline constexpr int kGroupTitleMaxLength = 24;  // characters
inline constexpr int kGroupDescriptionMaxLength = 150;

// The text without white space (spaces, tabs, line breaks, no-break spaces) at either end.
std::string TrimmedText(std::string_view text);

// Whether a typed character may enter a group's name: no combining marks, surrogates, modifier
// or other symbols (emoji, pictographs).
bool IsGroupTitleCharacter(char32_t codePoint);

// The error to show for a name and description about to be sent (already trimmed), or none.
std::optional<std::string_view> GroupTextError(std::string_view title,
                                               std::string_view description);

}  // namespace brimble
