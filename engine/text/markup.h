#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_engine.h"

namespace eng::text {

inline constexpr char32_t kSpriteChar = 0xFFFC;  // stands for an inline sprite in the plain text

// What the tags around one code point ask for.
struct CharAttr {
  float scale = 1;     // relative to the base size (<size=N%>)
  float absolute = 0;  // pixels (<size=N>) when above 0; wins over scale
  bool hasColor = false;
  Rgba color;  // when hasColor; its alpha is multiplied by the style's
  bool bold = false;
  int sprite = -1;  // index into MarkupText::sprites for kSpriteChar
  bool operator==(const CharAttr&) const = default;
};

// Text with its tags removed: line breaks (also <br>, "\r\n", U+2028, U+2029) are '\n', and each
// sprite is one kSpriteChar.
struct MarkupText {
  std::u32string text;
  std::vector<uint32_t> attrOf;  // per code point, an index into attrs
  std::vector<CharAttr> attrs;
  std::vector<std::string> sprites;

  const CharAttr& attr(size_t i) const { return attrs[attrOf[i]]; }
};

// With `richText` off only line breaks are recognised; tags show as written. Unknown or malformed
// tags show as written too.
MarkupText ParseMarkup(std::string_view utf8, bool richText, bool bold);

}  // namespace eng::text
