#pragma once

namespace eng::text {

// The Unicode general category of a character, for input filters.
enum class GeneralCategory {
  Control,             // Cc
  Format,              // Cf
  Unassigned,          // Cn
  PrivateUse,          // Co
  Surrogate,           // Cs
  LowercaseLetter,     // Ll
  ModifierLetter,      // Lm
  OtherLetter,         // Lo
  TitlecaseLetter,     // Lt
  UppercaseLetter,     // Lu
  SpacingMark,         // Mc
  EnclosingMark,       // Me
  NonSpacingMark,      // Mn
  DecimalNumber,       // Nd
  LetterNumber,        // Nl
  OtherNumber,         // No
  ConnectPunctuation,  // Pc
  DashPunctuation,     // Pd
  ClosePunctuation,    // Pe
  FinalPunctuation,    // Pf
  InitialPunctuation,  // Pi
  OtherPunctuation,    // Po
  OpenPunctuation,     // Ps
  CurrencySymbol,      // Sc
  ModifierSymbol,      // Sk
  MathSymbol,          // Sm
  OtherSymbol,         // So
  LineSeparator,       // Zl
  ParagraphSeparator,  // Zp
  SpaceSeparator,      // Zs
};

GeneralCategory GeneralCategoryOf(char32_t cp);

}  // namespace eng::text
