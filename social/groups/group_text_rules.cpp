#include "social/groups/group_text_rules.h"

#include "engine/text/unicode_category.h"
#include "engine/text/utf8.h"
#include "engine/ui/input_field.h"
#include "foundation/ui/names.h"

namespace brimble {
namespace {

bool IsBlank(char32_t c) {
  switch (c) {
    case U' ':
    case U'\t':
    case U'\n':
    case U'\r':
    case U'\v':
    case U'\f':
    case U'\u00A0':  // no-break space
    case U'\u200B':  // zero-width space
    case U'\u200C':  // zero-width non-joiner: joins nothing at an end
    case U'\u200F':  // right-to-left mark
    case U'\u200E':  // left-to-right mark
    case U'\u2009':  // thin space
    case U'\u202F':  // narrow no-break space
    case U'\u3000':
    case U'\uFEFF':
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string TrimmedText(std::string_view text) {
  const std::u32string decoded = eng::text::DecodeUtf8(text);
  size_t begin = 0, end = decoded.size();
  while (begin < end && IsBlank(decoded[begin])) ++begin;
  while (end > begin && IsBlank(decoded[end - 1])) --end;
  if (begin == 0 && end == decoded.size()) return std::string(text);
  return eng::text::EncodeUtf8(std::u32string_view(decoded).substr(begin, end - begin));
}

bool IsGroupTitleCharacter(char32_t codePoint) {
  using eng::text::GeneralCategory;
  switch (eng::text::GeneralCategoryOf(codePoint)) {
    case GeneralCategory::NonSpacingMark:
    case GeneralCategory::Surrogate:
    case GeneralCategory::ModifierSymbol:
    case GeneralCategory::OtherSymbol:
      return false;
    default:
      return true;
  }
}

std::optional<std::string_view> GroupTextError(std::string_view title,
                                               std::string_view description) {
  if (title.empty()) return Names::MustEnterGroupName();
  if (eng::ui::Utf8Length(title) > kGroupTitleMaxLength) return Names::GroupNameTooLong();
  if (eng::ui::Utf8Length(description) > kGroupDescriptionMaxLength)
    return Names::GroupDescriptionTooLong();
  return std::nullopt;
}

}  // namespace brimble
