/*
 * Borrows the player-name rules for trimming and allowed characters, and picks at most one error
 * for a group's texts, the name's before the description's.
 */
#include "social/groups/group_text_rules.h"

#include "account/profile/name_rules.h"
#include "engine/ui/input_field.h"
#include "foundation/ui/names.h"

namespace brimble {

// A group's name takes the characters a player's name takes, trimmed alike.
std::string TrimmedText(std::string_view text) {
  return name_rules::Trim(text);
}

bool IsGroupTitleCharacter(char32_t codePoint) {
  return name_rules::Accepts(codePoint);
}

std::optional<std::string_view> GroupTextError(std::string_view title,
                                               std::string_view description) {
  // An empty description passes. A name of 24 characters fits, one of 25 is too long.
  if (title.empty()) return Names::MustEnterGroupName();
  if (eng::ui::Utf8Length(title) > kGroupTitleMaxLength) return Names::GroupNameTooLong();
  if (eng::ui::Utf8Length(description) > kGroupDescriptionMaxLength)
    return Names::GroupDescriptionTooLong();
  return std::nullopt;
}

}  // namespace brimble
