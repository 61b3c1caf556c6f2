/*
 * Checks the text helpers of UiExtensions against tables of inputs and exact expected strings:
 * durations, grouped integers, word truncation, e-mail shape and evenness. The helpers are static
 * and the tests share no state, so a new case is just a new table row. Strings are compared whole,
 * so invisible direction marks count as part of the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ui/extensions/ui_extensions.h"

namespace brimble {
namespace {

using namespace std::chrono_literals;

// Hours appear from 1h and days from 24h, and only the day field goes without zero padding. A
// negative span keeps the sign in each field: -90s splits into -1 minute and -30 seconds, hence
// "-01:-30".
TEST(UiExtensionsText, DurationsAreWrittenInReadingOrder) {
  struct Case {
    TimeSpan span;
    const char* text;
  };
  const std::vector<Case> cases = {
      {TimeSpan::zero(), "00:00"},
      {4s, "00:04"},
      {90s, "01:30"},
      {59min + 59s, "59:59"},
      {1h, "01:00:00"},
      {23h + 59min + 59s, "23:59:59"},
      {24h, "1:00:00:00"},
      {24h + 2h + 3min + 4s, "1:02:03:04"},
      {24h * 12 + 5s, "12:00:00:05"},
      {1500ms, "00:01"},  // fractions of a second are dropped
      {-90s, "-01:-30"},
  };
  for (const Case& c : cases) EXPECT_EQ(UiExtensions::ConvertToPersian(c.span), c.text);
  // With true as second argument a negative span becomes zero, while a positive one is unchanged.
  EXPECT_EQ(UiExtensions::ConvertToPersian(-90s, true), "00:00");
  EXPECT_EQ(UiExtensions::ConvertToPersian(90s, true), "01:30");
}

// Negative numbers stand between U+2066 and U+2069, a left-to-right isolate, so the minus stays
// left of the digits inside right-to-left text. The smallest int32_t is a case because its
// magnitude has no int32_t: negating it before formatting would overflow.
TEST(UiExtensionsText, ThousandsAreGroupedInReadingOrder) {
  struct Case {
    int32_t value;
    const char* text;
  };
  const std::vector<Case> cases = {
      {0, "0"},
      {7, "7"},
      {-7, "\u2066-7\u2069"},
      {999, "999"},
      {1000, "1,000"},
      {100000, "100,000"},
      {1234567, "1,234,567"},
      {-1500, "\u2066-1,500\u2069"},
      {2147483647, "2,147,483,647"},
      {-2147483647 - 1, "\u2066-2,147,483,648\u2069"},
  };
  for (const Case& c : cases) EXPECT_EQ(UiExtensions::ToPersianWithComma(c.value), c.text);
}

// The dots come on top of the limit. With 11, the space at index 11 still counts and "hello brave"
// survives; with 10 the last usable space is at index 5, leaving "hello".
TEST(UiExtensionsText, TruncationCutsAtTheLastSpaceWithinTheLimit) {
  struct Case {
    const char* text;
    int max;
    const char* result;
  };
  const std::vector<Case> cases = {
      {"", 3, ""},
      {"short", 5, "short"},  // exactly the limit: unchanged, no dots
      {"hello brave world", 12, "hello brave..."},
      {"hello brave world", 11, "hello brave..."},  // the space at the limit itself
      {"hello brave world", 10, "hello..."},
      {"unbroken-word", 4, "unbr..."},       // no space: cut at the limit
      {" leading", 4, " lea..."},            // a space at index 0 does not count
      {"سلام دوست خوب", 9, "سلام دوست..."},  // characters, not bytes
      {"سلام", 2, "سل..."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UiExtensions::TruncateAtWord(c.text, c.max), c.result) << c.text << " " << c.max;
}

// Only the shape counts: one @ with text before it, then a dot with text on both sides, and no
// spaces. Doubled or trailing dots after that still pass.
TEST(UiExtensionsText, EmailShape) {
  const std::vector<std::pair<const char*, bool>> cases = {
      {"a@b.c", true},
      {"player.one@mail.example.ir", true},
      {"a@b.c.", true},
      {"", false},
      {"a@b", false},
      {"@b.c", false},
      {"a@.c", false},
      {"a@b.", false},
      {"a@@b.c", false},
      {"a b@c.d", false},
      {"a@b.c d", false},
      {"a@b@c.d", false},
      {"user@domain..ir", true},
  };
  for (auto [text, valid] : cases) EXPECT_EQ(UiExtensions::IsEmailValid(text), valid) << text;
}

TEST(UiExtensionsText, Evenness) {
  EXPECT_TRUE(UiExtensions::IsEven(0));
  EXPECT_TRUE(UiExtensions::IsEven(-4));
  // In C++ -3 % 2 is -1, so a test for a remainder of 1 would miss negative odd numbers.
  EXPECT_FALSE(UiExtensions::IsEven(-3));
  // This is 2^53 + 1, which a double cannot hold; a detour through double would round it to an
  // even number.
  EXPECT_FALSE(UiExtensions::IsEven(9'007'199'254'740'993));
}

}  // namespace
}  // namespace brimble
