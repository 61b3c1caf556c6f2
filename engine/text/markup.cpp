/*
 * Turns UTF-8 markup into plain code points plus a table of attributes, in one pass from left to
 * right. ParseMarkup decodes the text and gives it to a Parser, whose Run loop emits code points,
 * each with the index of the newest attribute entry, and tries a tag at a '<'. Accepted tags
 * change a depth counter and two stacks, from which Update recomputes the current attributes and
 * Apply appends them if they differ. A refused tag changes no state, and its '<' is emitted as
 * text. EscapeRichText relies on the same parser to show a '<' as written.
 */
#include "engine/text/markup.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/text/utf8.h"

namespace eng::text {
namespace {

// Longest tag we look for a '>' in; anything longer is plain text.
constexpr size_t kMaxTagLength = 128;
// Has to stay in lower case: StartsWithNoCase lowers the text it compares, not this prefix.
constexpr std::u32string_view kNoParseEnd = U"</noparse>";

char32_t AsciiLower(char32_t c) {
  return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

// Needs `at` <= s.size(), since the subtraction below is unsigned and would wrap.
bool StartsWithNoCase(std::u32string_view s, size_t at, std::u32string_view prefix) {
  if (s.size() - at < prefix.size()) return false;
  for (size_t k = 0; k < prefix.size(); ++k) {
    if (AsciiLower(s[at + k]) != prefix[k]) return false;
  }
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  // The length check keeps a lone quote from counting as its own pair. Quotes that do not match
  // stay in the value, so "red' is then refused as a colour.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
    s = s.substr(1, s.size() - 2);
  }
  return s;
}

std::optional<float> ParsePositive(std::string_view s) {
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole value has to be consumed, so "12px" is refused. from_chars also accepts "inf" and
  // "nan", hence the finite check.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v) || v <= 0) {
    return std::nullopt;
  }
  return v;
}

// Reads two characters without looking at the size, so the caller must pass exactly two;
// ParseColor checks the length first. "4g" is refused because parsing stops after one digit.
std::optional<uint8_t> ParseHexByte(std::string_view s) {
  unsigned v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + 2, v, 16);
  if (ec != std::errc() || end != s.data() + 2) return std::nullopt;
  return static_cast<uint8_t>(v);
}

std::optional<Rgba> ParseColor(std::string_view value) {
  struct Named {
    std::string_view name;
    Rgba color;
  };
  static constexpr std::array<Named, 9> kNames{{
      {"white", {255, 255, 255, 255}},
      {"black", {0, 0, 0, 255}},
      {"red", {255, 0, 0, 255}},
      {"green", {0, 255, 0, 255}},
      {"blue", {0, 0, 255, 255}},
      {"yellow", {255, 255, 0, 255}},
      {"orange", {255, 128, 0, 255}},
      {"grey", {128, 128, 128, 255}},
      {"gray", {128, 128, 128, 255}},
  }};
  if (!value.empty() && value.front() == '#') {
    if (value.size() != 7 && value.size() != 9) return std::nullopt;
    Rgba c;
    // Seven characters give k = 0 to 2 and leave alpha at its default 255; nine also give k = 3,
    // the alpha. "#FF8000" becomes 255, 128, 0, 255.
    for (size_t k = 0; k * 2 + 1 < value.size(); ++k) {
      auto byte = ParseHexByte(value.substr(1 + k * 2, 2));
      if (!byte) return std::nullopt;
      (k == 0 ? c.r : k == 1 ? c.g : k == 2 ? c.b : c.a) = *byte;
    }
    return c;
  }
  std::string lower(value);
  for (char& ch : lower) ch = static_cast<char>(AsciiLower(static_cast<unsigned char>(ch)));
  for (const Named& n : kNames) {
    if (n.name == lower) return n.color;
  }
  return std::nullopt;
}

// Value of `key=...`, the first attribute of a tag ("name=Gem", "name=\"Gem\"", "name=Gem x=1");
// attributes after it are ignored.
std::optional<std::string_view> AttributeValue(std::string_view attrs, std::string_view key) {
  attrs = Trim(attrs);
  // A longer name such as "names=Gem" passes this test but fails below, where the character after
  // the key has to be '='.
  if (attrs.size() <= key.size() || attrs.substr(0, key.size()) != key) return std::nullopt;
  std::string_view rest = Trim(attrs.substr(key.size()));
  if (rest.empty() || rest.front() != '=') return std::nullopt;
  rest = Trim(rest.substr(1));
  std::string_view value;
  if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
    const size_t close = rest.find(rest.front(), 1);
    if (close == std::string_view::npos) return std::nullopt;
    value = rest.substr(1, close - 1);
  } else {
    // With no space left, find returns npos and substr takes the rest.
    value = rest.substr(0, rest.find(' '));
  }
  if (value.empty()) return std::nullopt;
  return value;
}

// Good for one text, since Run moves the result out. `attrs` is only appended to and starts with
// the base attributes, so it is never empty: Emit can store size - 1 and Apply can read back().
class Parser {
 public:
  Parser(bool richText, bool bold) : richText_(richText) {
    current_.bold = bold;
    baseBold_ = bold;
    out_.attrs.push_back(current_);
  }

  MarkupText Run(std::u32string_view in) {
    out_.text.reserve(in.size());
    out_.attrOf.reserve(in.size());
    for (size_t i = 0; i < in.size();) {
      const char32_t c = in[i];
      if (c == '\r') {
        Emit('\n');
        i += (i + 1 < in.size() && in[i + 1] == '\n') ? 2 : 1;
        continue;
      }
      if (c == 0x2028 || c == 0x2029) {
        Emit('\n');
        ++i;
        continue;
      }
      if (c == '<' && richText_) {
        if (noParse_) {
          if (StartsWithNoCase(in, i, kNoParseEnd)) {
            noParse_ = false;
            i += kNoParseEnd.size();
            continue;
          }
        } else if (size_t end = TryTag(in, i); end != 0) {
          i = end;
          continue;
        }
      }
      Emit(c);
      ++i;
    }
    return std::move(out_);
  }

 private:
  struct SizeState {
    float scale;
    float absolute;
  };

  void Emit(char32_t c) {
    out_.text.push_back(c);
    out_.attrOf.push_back(static_cast<uint32_t>(out_.attrs.size() - 1));
  }

  // Compares with the newest entry alone, so going back to an earlier state, as after </b>,
  // appends a new entry instead of reusing the old one.
  void Apply() {
    if (!(out_.attrs.back() == current_)) out_.attrs.push_back(current_);
  }

  // Applies the tag that starts at `at` and returns the index after it, or 0 when the text there
  // is not a tag we know.
  size_t TryTag(std::u32string_view in, size_t at) {
    size_t close = at + 1;
    for (; close < in.size() && close - at <= kMaxTagLength; ++close) {
      // Stopping at a second '<' keeps later tags working: in "1 < 2 <b>x" the first '<' becomes
      // text and <b> is still parsed.
      if (in[close] == '>' || in[close] == '<' || in[close] == '\n') break;
    }
    if (close >= in.size() || in[close] != '>') return 0;
    const std::string body = EncodeUtf8(in.substr(at + 1, close - at - 1));
    if (!ApplyTag(body)) return 0;
    // Greater than `at`, so it cannot be mistaken for the 0 that means no tag.
    return close + 1;
  }

  bool ApplyTag(std::string_view body) {
    std::string name;
    size_t k = 0;
    for (; k < body.size() && body[k] != '=' && body[k] != ' '; ++k) {
      name.push_back(static_cast<char>(AsciiLower(static_cast<unsigned char>(body[k]))));
    }
    const std::string_view rest = body.substr(k);
    if (name == "b" || name == "/b" || name == "br" || name == "br/" || name == "noparse" ||
        name == "/size" || name == "/color" || name == "/noparse") {
      // "<b >" is accepted, but "<b x>" is refused and shows as written.
      if (!Trim(rest).empty()) return false;
      if (name == "b") {
        ++boldDepth_;
      } else if (name == "/b") {
        // An end tag with nothing open is swallowed: it does not show, and the depth stays at 0.
        // Bold from the style is kept apart in baseBold_, so </b> cannot turn it off.
        if (boldDepth_ > 0) --boldDepth_;
      } else if (name == "br" || name == "br/") {
        Emit('\n');
        return true;
      } else if (name == "noparse") {
        noParse_ = true;
        return true;
      } else if (name == "/size") {
        if (!sizes_.empty()) sizes_.pop_back();
      } else if (name == "/color") {
        if (!colors_.empty()) colors_.pop_back();
      }
      Update();
      return true;
    }
    if (name == "size" || name == "color") {
      if (rest.empty() || rest.front() != '=') return false;
      std::string_view value = Unquote(rest.substr(1));
      if (name == "size") {
        const bool percent = !value.empty() && value.back() == '%';
        auto number = ParsePositive(percent ? value.substr(0, value.size() - 1) : value);
        if (!number) return false;
        // "150%" becomes scale 1.5 with absolute 0, and "40" becomes scale 1 with absolute 40.
        // Nested percentages do not multiply, because Update reads just the innermost entry: 50%
        // inside 50% is 0.5.
        sizes_.push_back(percent ? SizeState{*number / 100.0f, 0} : SizeState{1, *number});
      } else {
        auto color = ParseColor(value);
        if (!color) return false;
        colors_.push_back(*color);
      }
      Update();
      return true;
    }
    if (name == "sprite") {
      auto sprite = AttributeValue(rest, "name");
      if (!sprite) return false;
      CharAttr attr = current_;
      attr.sprite = static_cast<int>(out_.sprites.size());
      out_.sprites.emplace_back(*sprite);
      out_.attrs.push_back(attr);
      Emit(kSpriteChar);
      // Emit uses the newest entry, so without this one the next character would carry the sprite
      // index too.
      out_.attrs.push_back(current_);
      return true;
    }
    return false;
  }

  // Recomputes everything from the counter and stacks instead of undoing one tag, so tags may
  // close in any order, as in "<b><color=red>x</b>y</color>".
  void Update() {
    current_.bold = baseBold_ || boldDepth_ > 0;
    current_.scale = sizes_.empty() ? 1.0f : sizes_.back().scale;
    current_.absolute = sizes_.empty() ? 0.0f : sizes_.back().absolute;
    current_.hasColor = !colors_.empty();
    current_.color = colors_.empty() ? Rgba{} : colors_.back();
    Apply();
  }

  bool richText_;
  bool baseBold_ = false;
  bool noParse_ = false;
  int boldDepth_ = 0;
  std::vector<SizeState> sizes_;
  std::vector<Rgba> colors_;
  CharAttr current_;
  MarkupText out_;
};

}  // namespace

MarkupText ParseMarkup(std::string_view utf8, bool richText, bool bold) {
  return Parser(richText, bold).Run(DecodeUtf8(utf8));
}

std::string EscapeRichText(std::string_view utf8) {
  // Inside <noparse> only its end tag means anything, so each '<' becomes a '<' of its own there.
  constexpr std::string_view kEscapedLt = "<noparse><</noparse>";
  std::string out;
  out.reserve(utf8.size());
  // Going byte by byte is enough, because '<' never occurs inside a multi-byte UTF-8 sequence.
  // "a<b" becomes "a<noparse><</noparse>b".
  for (char c : utf8) {
    if (c == '<') {
      out += kEscapedLt;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace eng::text
