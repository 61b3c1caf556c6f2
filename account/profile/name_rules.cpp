/*
 * Checks and trims display names code point by code point, using Unicode general categories.
 * Problem expects text that Trim has already cut, since it counts blanks towards the length;
 * Accepts serves both the input field and Problem, so the two agree.
 */
#include "account/profile/name_rules.h"

#include "engine/text/unicode_category.h"
#include "engine/text/utf8.h"
#include "foundation/ui/names.h"

namespace brimble::name_rules {
namespace {

using eng::text::GeneralCategory;

bool IsSpace(char32_t cp) {
  // These control characters are not in the separator categories tested below, so they are listed
  // by hand.
  if (cp == U'\t' || cp == U'\n' || cp == U'\r' || cp == U'\v' || cp == U'\f') return true;
  const GeneralCategory c = eng::text::GeneralCategoryOf(cp);
  return c == GeneralCategory::SpaceSeparator || c == GeneralCategory::LineSeparator ||
         c == GeneralCategory::ParagraphSeparator;
}

}  // namespace

bool Accepts(char32_t cp) {
  switch (eng::text::GeneralCategoryOf(cp)) {
    case GeneralCategory::NonSpacingMark:
    case GeneralCategory::Surrogate:
    case GeneralCategory::ModifierSymbol:
    case GeneralCategory::OtherSymbol:
      return false;
    default:
      return true;
  }
}

std::string Trim(std::string_view name) {
  const std::u32string text = eng::text::DecodeUtf8(name);
  size_t begin = 0, end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  return eng::text::EncodeUtf8(std::u32string_view(text).substr(begin, end - begin));
}

size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  // Code points above 0xFFFF take a surrogate pair: one such letter followed by a plain Latin one
  // gives 2 + 1 = 3 units and meets the minimum.
  for (char32_t cp : eng::text::DecodeUtf8(text)) units += cp > 0xFFFF ? 2 : 1;
  return units;
}

std::optional<std::string_view> Problem(std::string_view trimmedName) {
  // Length is tested first, so a short name with a symbol in it is reported as short.
  if (Utf16Length(trimmedName) < kMinimumLength) return Names::ShortNameError();
  // The field refuses these as they are typed; a name set another way is checked again.
  for (char32_t cp : eng::text::DecodeUtf8(trimmedName))
    if (!Accepts(cp)) return Names::NameHasSymbols();
  return std::nullopt;
}

}  // namespace brimble::name_rules
