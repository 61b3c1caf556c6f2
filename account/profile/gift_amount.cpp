/*
 * Parses typed gift amounts by decoding the UTF-8 text, cutting spaces at both ends, taking one
 * sign and then adding up digits. Digits of the three scripts may be mixed in one number.
 */
#include "account/profile/gift_amount.h"

#include <limits>

#include "engine/text/utf8.h"

namespace brimble {
namespace {

std::optional<int> DigitValue(char32_t cp) {
  if (cp >= U'0' && cp <= U'9') return static_cast<int>(cp - U'0');
  if (cp >= 0x06F0 && cp <= 0x06F9) return static_cast<int>(cp - 0x06F0);  // Persian
  if (cp >= 0x0660 && cp <= 0x0669) return static_cast<int>(cp - 0x0660);  // Arabic-Indic
  return std::nullopt;
}

}  // namespace

GiftAmount GiftAmount::Parse(std::string_view text) {
  const std::u32string chars = eng::text::DecodeUtf8(text);
  size_t begin = 0, end = chars.size();
  while (begin < end && chars[begin] == U' ') ++begin;
  while (end > begin && chars[end - 1] == U' ') --end;
  if (begin == end) return {};
  bool negative = false;
  if (chars[begin] == U'-' || chars[begin] == U'+') {
    negative = chars[begin] == U'-';
    ++begin;
  }
  // A lone sign is invalid, not empty.
  if (begin == end) return {Kind::Invalid, 0};
  int64_t value = 0;
  // One above the int32 maximum, so that -2147483648 gets through while its sign is still
  // unapplied; +2147483648 is refused after the sign step. Checking after each digit also keeps
  // the int64 sum from overflowing.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  for (size_t i = begin; i < end; ++i) {
    std::optional<int> digit = DigitValue(chars[i]);
    if (!digit) return {Kind::Invalid, 0};
    value = value * 10 + *digit;
    if (value > kLimit) return {Kind::Invalid, 0};
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) return {Kind::Invalid, 0};
  return {Kind::Number, static_cast<int32_t>(value)};
}

}  // namespace brimble
