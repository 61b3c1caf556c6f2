/*
 * Formats the number with std::to_string, then swaps each ASCII digit: 40 gives ۴۰.
 */
#include "engine/text/persian_digits.h"

namespace eng::text {

std::string PersianDigits(long long n) {
  static const char* kDigits[] = {"۰", "۱", "۲", "۳", "۴", "۵", "۶", "۷", "۸", "۹"};
  std::string out;
  for (char c : std::to_string(n)) out += c == '-' ? std::string("-") : kDigits[c - '0'];
  return out;
}

}  // namespace eng::text
