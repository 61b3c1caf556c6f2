#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/text/utf8.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/extensions/ui_extensions.h"

namespace brimble {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

// At least two digits; a negative field keeps its sign in front ("-05").
std::string TwoDigits(int64_t v) {
  std::string digits = std::to_string(v < 0 ? -v : v);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return v < 0 ? "-" + digits : digits;
}

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// One or more characters that are neither '@' nor white space.
bool IsWord(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c == '@' || IsWhiteSpace(c)) return false;
  return true;
}

}  // namespace

std::string UiExtensions::ConvertToPersian(TimeSpan span) {
  const int64_t ticks = span.count();
  // Each field is the whole span's part in that unit, truncated towards zero.
  const int64_t seconds = (ticks / kTicksPerSecond) % 60;
  const int64_t minutes = (ticks / kTicksPerMinute) % 60;
  const int64_t hours = (ticks / kTicksPerHour) % 24;
  const int64_t days = ticks / kTicksPerDay;
  // Largest unit first: the text engine lays digit runs out left to right inside Persian text,
  // so the string is written in the order the player reads it.
  if (ticks >= kTicksPerDay)
    return std::to_string(days) + ":" + TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" +
           TwoDigits(seconds);
  if (ticks >= kTicksPerHour)
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
  return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string UiExtensions::ConvertToPersian(TimeSpan span, bool alwaysPositive) {
  if (alwaysPositive && span < TimeSpan::zero()) span = TimeSpan::zero();
  return ConvertToPersian(span);
}

std::string UiExtensions::ToPersianWithComma(int32_t value) {
  const int64_t wide = value;
  const std::string digits = std::to_string(wide < 0 ? -wide : wide);
  // Most significant group first, as the player reads it: digit runs keep their left-to-right
  // order inside Persian text.
  std::string out;
  size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  out.append(digits, 0, first);
  for (size_t i = first; i < digits.size(); i += 3) {
    out += ',';
    out.append(digits, i, 3);
  }
  if (value >= 0) return out;
  // A sign isolated left to right with its digits, so that Persian text around it does not
  // draw the minus after the number.
  return std::string(kLeftToRightIsolate) + "-" + out + std::string(kPopDirectionalIsolate);
}

std::string UiExtensions::TruncateAtWord(const std::string& text, int maxLength) {
  // Counted in characters, so that a Persian letter is never cut in half.
  std::u32string chars = eng::text::DecodeUtf8(text);
  if (text.empty() || static_cast<int64_t>(chars.size()) <= maxLength) return text;
  size_t limit = maxLength < 0 ? 0 : static_cast<size_t>(maxLength);
  size_t space = chars.rfind(U' ', limit);
  size_t cut = space == std::u32string::npos || space == 0 ? limit : space;
  return eng::text::EncodeUtf8(std::u32string_view(chars).substr(0, cut)) + "...";
}

void UiExtensions::SetPreferredSize(eng::ui::Text& field, float offset) {
  field.SetWrap(false);
  float width = field.preferredWidth();
  field.rectTransform().SetSizeWithCurrentAnchors(eng::ui::Axis::Horizontal, width + offset);
}

bool UiExtensions::IsEmailValid(std::string_view text) {
  size_t at = text.find('@');
  if (at == std::string_view::npos) return false;
  std::string_view local = text.substr(0, at), domain = text.substr(at + 1);
  if (!IsWord(local)) return false;
  // The domain is word "." word: some full stop with characters on both sides.
  for (size_t dot = domain.find('.'); dot != std::string_view::npos;
       dot = domain.find('.', dot + 1))
    if (IsWord(domain.substr(0, dot)) && IsWord(domain.substr(dot + 1))) return true;
  return false;
}

}  // namespace brimble
