/*
 * Translates HarfBuzz's general category of a code point into the engine's own enum, so that
 * callers need not include HarfBuzz. Surrogates are answered before the lookup; everything else
 * goes through one switch with a case per category.
 */
#include "engine/text/unicode_category.h"

#include <hb.h>

namespace eng::text {

GeneralCategory GeneralCategoryOf(char32_t cp) {
  // Surrogates never reach here as text; HarfBuzz would not name them either.
  if (cp >= 0xD800 && cp <= 0xDFFF) return GeneralCategory::Surrogate;
  // The default Unicode functions belong to HarfBuzz and need no release. The cases follow the
  // alphabetical order of the standard's two-letter codes, from Cc to Zs, which makes a gap easy
  // to spot.
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), cp)) {
    // Tab and line feed are controls, not space separators.
    case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
      return GeneralCategory::Control;
    // Includes the zero width non-joiner, U+200C, common in Persian text.
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
      return GeneralCategory::Format;
    case HB_UNICODE_GENERAL_CATEGORY_UNASSIGNED:
      return GeneralCategory::Unassigned;
    case HB_UNICODE_GENERAL_CATEGORY_PRIVATE_USE:
      return GeneralCategory::PrivateUse;
    // The range check above has already returned for these; the case keeps the mapping complete.
    case HB_UNICODE_GENERAL_CATEGORY_SURROGATE:
      return GeneralCategory::Surrogate;
    case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
      return GeneralCategory::LowercaseLetter;
    // The Arabic tatweel, U+0640, belongs here and not with the other letters.
    case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
      return GeneralCategory::ModifierLetter;
    // Arabic letters have no case, so they come here.
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
      return GeneralCategory::OtherLetter;
    case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
      return GeneralCategory::TitlecaseLetter;
    case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
      return GeneralCategory::UppercaseLetter;
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
      return GeneralCategory::SpacingMark;
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
      return GeneralCategory::EnclosingMark;
    // Arabic vowel signs such as U+064E belong here.
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
      return GeneralCategory::NonSpacingMark;
    // Covers Persian and Arabic digits as well as ASCII ones.
    case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
      return GeneralCategory::DecimalNumber;
    case HB_UNICODE_GENERAL_CATEGORY_LETTER_NUMBER:
      return GeneralCategory::LetterNumber;
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_NUMBER:
      return GeneralCategory::OtherNumber;
    case HB_UNICODE_GENERAL_CATEGORY_CONNECT_PUNCTUATION:
      return GeneralCategory::ConnectPunctuation;
    case HB_UNICODE_GENERAL_CATEGORY_DASH_PUNCTUATION:
      return GeneralCategory::DashPunctuation;
    case HB_UNICODE_GENERAL_CATEGORY_CLOSE_PUNCTUATION:
      return GeneralCategory::ClosePunctuation;
    case HB_UNICODE_GENERAL_CATEGORY_FINAL_PUNCTUATION:
      return GeneralCategory::FinalPunctuation;
    case HB_UNICODE_GENERAL_CATEGORY_INITIAL_PUNCTUATION:
      return GeneralCategory::InitialPunctuation;
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_PUNCTUATION:
      return GeneralCategory::OtherPunctuation;
    case HB_UNICODE_GENERAL_CATEGORY_OPEN_PUNCTUATION:
      return GeneralCategory::OpenPunctuation;
    case HB_UNICODE_GENERAL_CATEGORY_CURRENCY_SYMBOL:
      return GeneralCategory::CurrencySymbol;
    case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_SYMBOL:
      return GeneralCategory::ModifierSymbol;
    case HB_UNICODE_GENERAL_CATEGORY_MATH_SYMBOL:
      return GeneralCategory::MathSymbol;
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_SYMBOL:
      return GeneralCategory::OtherSymbol;
    // Holds U+2028 alone, as the next category holds U+2029 alone.
    case HB_UNICODE_GENERAL_CATEGORY_LINE_SEPARATOR:
      return GeneralCategory::LineSeparator;
    case HB_UNICODE_GENERAL_CATEGORY_PARAGRAPH_SEPARATOR:
      return GeneralCategory::ParagraphSeparator;
    case HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR:
      return GeneralCategory::SpaceSeparator;
  }
  // Reached when HarfBuzz returns a value with no case above; without it the function would end
  // with no result.
  return GeneralCategory::Unassigned;
}

}  // namespace eng::text
