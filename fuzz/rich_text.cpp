// The rich-text parser on any text, and the escaping of player text: escaped text never parses
// back into tags, also inside a text that has tags of its own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "engine/text/markup.h"

namespace {

using eng::text::MarkupText;
using eng::text::ParseMarkup;
using fuzz::Require;

// Every attribute index is checked, but a sprite index only where the code point is kSpriteChar
// and the index is not negative.
void CheckShape(const MarkupText& m) {
  Require(m.attrOf.size() == m.text.size(), "one attribute index per code point");
  for (size_t i = 0; i < m.text.size(); ++i) {
    Require(m.attrOf[i] < m.attrs.size(), "attribute indices point at attributes");
    const int sprite = m.attr(i).sprite;
    if (m.text[i] == eng::text::kSpriteChar && sprite >= 0)
      Require(static_cast<size_t>(sprite) < m.sprites.size(), "sprite indices point at sprites");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool bold = data[0] & 1;
  // The first byte only carries the bold flag in its lowest bit, so a one-byte input tests the
  // empty text.
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const MarkupText rich = ParseMarkup(text, true, bold);
  CheckShape(rich);
  // Parsed with the tag flag off, the raw text is the reference that the escaped text must match,
  // code point for code point and attribute for attribute.
  const MarkupText plain = ParseMarkup(text, false, bold);
  CheckShape(plain);

  const std::string escaped = eng::text::EscapeRichText(text);
  const MarkupText shown = ParseMarkup(escaped, true, bold);
  Require(shown.text == plain.text, "escaped text shows as written", escaped);
  for (size_t i = 0; i < shown.text.size(); ++i)
    Require(shown.attr(i) == plain.attr(i), "escaped text carries no tag", escaped);

  // Bold now comes from the outer tag, so the parse below passes false for it. Had a closing tag
  // in the player's text taken effect, later code points would differ from the first one.
  const std::string framed = "<color=#ff0000><b>" + escaped + "</b></color>";
  const MarkupText inside = ParseMarkup(framed, true, false);
  Require(inside.text == plain.text, "escaped text inside tags shows as written", framed);
  // attr(0) needs at least one code point.
  if (!inside.text.empty()) {
    const eng::text::CharAttr& first = inside.attr(0);
    for (size_t i = 0; i < inside.text.size(); ++i)
      Require(inside.attr(i) == first, "escaped text cannot end the tags around it", framed);
  }
  return 0;
}
