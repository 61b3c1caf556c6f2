/*
 * Holds the On-Demand reader to the same results as the FromJson helpers. Many cases go through
 * ExpectSameReading, whose result is compared with whether the fast reader should take the text
 * itself or leave it to the helpers. Other tests call ReadText and ReadArguments directly, to
 * cover reading into a used object and reading arguments by position. A text that the fast reader
 * declines is not necessarily bad: some are valid JSON that the helpers read.
 */
#include "platform/json/ondemand.h"

#include <gtest/gtest.h>

#include "support/json_differential.h"
#include "test_models.h"

namespace testmodels {
namespace {

using testing_support::ExpectSameReading;
using testing_support::Mutations;

// A table with every kind of member, in the camel case the hub writes.
const std::string kTable =
    R"({"id":9007199254740993,"name":"میز \"یک\"","capacity":4,"colour":7,"isPrivate":true,)"
    R"("stake":2.5,"seats":[{"index":0,"playerName":"a"},{"index":1,"playerName":null}],)"
    R"("host":{"index":3,"playerName":"h"},"createdAt":"2024-03-01T10:20:30Z",)"
    R"("finishedQuests":[1,2,3],"unknown":{"deep":[1,{"x":null}]}})";

TEST(OnDemandRead, ReadsWhatTheHelpersReadAndGivesUpOnlyOnTheUnusual) {
  struct Case {
    const char* name;
    std::string text;
    bool fast;  // the On-Demand reader takes it itself
  };
  // False covers two kinds of text: those the helpers read, such as null or a repeated member, and
  // those that are wrong for both, such as a fraction for an integer. The last case has its fault
  // inside a member that no model field uses, so skipped values must still be checked.
  const Case cases[] = {
      {"camel case, every kind", kTable, true},
      {"declared case", R"({"Id":1,"Name":"x","Seats":null,"Host":null,"Capacity":null})", true},
      {"any case", R"({"ID":-5,"NAME":"y","cApAcItY":1})", true},
      {"whole floats as integers", R"({"id":3.0,"capacity":1e2})", true},
      {"integers as floats", R"({"stake":7})", true},
      {"null model", "null", false},  // a scalar document: the helpers read it
      {"members twice", R"({"id":1,"Id":2})", false},
      {"a member twice", R"({"id":1,"id":2})", false},
      {"a fraction for an integer", R"({"id":1.5})", false},
      {"text for an integer", R"({"id":"1"})", false},
      {"null for an integer", R"({"id":null})", false},
      {"out of range", R"({"capacity":4294967296})", false},
      {"beyond 64 bits", R"({"id":18446744073709551616})", false},
      {"not a date", R"({"createdAt":"yesterday"})", false},
      {"junk after", kTable + "x", false},
      {"malformed unknown member", R"({"id":1,"junk":[1,,2]})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExpectSameReading<Table>(c.text), c.fast);
  }
}

TEST(OnDemandRead, NumbersBeyondAFloatsRangeAreLeftToTheHelpers) {
  for (const char* text : {R"({"duration":1e39})", R"({"delay":-3.5e38})", R"({"wide":1e309})"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ExpectSameReading<Measures>(text));
  }
  // The largest finite float and a double near its own limit are still taken, so the fast reader
  // does not decline large numbers as such.
  EXPECT_TRUE(ExpectSameReading<Measures>(R"({"duration":3.4028234663852886e38,"wide":1e308})"));
}

// Found by fuzzing: a root of another kind than the value read broke simdjson's assumptions.
TEST(OnDemandRead, ARootOfAnotherKindIsLeftToTheHelpers) {
  // A scalar root is declined even when it would suit the type, as 1.5 or null would suit an
  // optional float.
  for (const char* text : {"[TT1", "[1]", "{}", "1.5", "\"x\"", "null"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ExpectSameReading<std::optional<float>>(text));
    EXPECT_FALSE(ExpectSameReading<platform::DateTime>(text));
  }
  EXPECT_FALSE(ExpectSameReading<Table>("[]"));
  EXPECT_FALSE(ExpectSameReading<std::vector<Seat>>("{}"));
  EXPECT_TRUE(ExpectSameReading<std::vector<Seat>>(R"([{"index":1}])"));
}

TEST(OnDemandRead, NearMissesOfAValidTextNeverReadOtherwiseThanTheHelpers) {
  int fast = 0;
  const std::vector<std::string> texts = Mutations(kTable);
  // Each true result adds one, so this counts the texts that the fast reader took.
  for (const std::string& text : texts) fast += ExpectSameReading<Table>(text);
  // Without this the test could pass with each text declined, leaving the fast reader untried.
  EXPECT_GT(fast, 0);
}

// The hub reads each message into one that has been read before.
TEST(OnDemandRead, AValueReadIntoAgainEndsAsAFreshReadingWould) {
  struct Case {
    const char* name;
    std::string before;  // read first; may fail half way
    std::string after;
  };
  const Case cases[] = {
      {"members left out take their defaults", kTable, R"({"id":2})"},
      {"shorter lists, their elements' members left out", kTable,
       R"({"seats":[{"index":5}],"finishedQuests":[9],"host":{"playerName":"n"}})"},
      {"longer lists and members given again", R"({"id":1,"seats":[{"index":1}]})", kTable},
      {"nulls over values", kTable, R"({"name":null,"seats":null,"host":null,"capacity":null})"},
      {"after a reading that failed half way",
       R"({"name":"x","seats":[{"index":0,"playerName":"a"},{"index":"bad"}],"id":3})",
       R"({"seats":[{"index":4}]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One parser serves both readings, so state left in it by the first, even a failed one, is
    // covered too.
    simdjson::ondemand::parser parser;
    Table reused;
    // simdjson reads beyond the end of the text, so its input must carry the padding that
    // padded_string adds.
    simdjson::padded_string before(c.before), after(c.after);
    (void)platform::json::fast::ReadText(parser, before, reused);
    // Only this reading has to succeed. Unlike FromJson into an existing object, it must not keep
    // members that the text leaves out: after kTable, {"id":2} has to give Name "unnamed" again.
    ASSERT_TRUE(platform::json::fast::ReadText(parser, after, reused));
    std::optional<Table> fresh = platform::json::FromJson<Table>(std::string_view(c.after));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(platform::json::ToJson(reused), platform::json::ToJson(*fresh));
  }
}

TEST(OnDemandRead, DeepNestingIsLeftToTheHelpers) {
  // The brackets balance, so the text is valid JSON and only its depth of 100 lists makes the fast
  // reader decline it.
  std::string deep = R"({"unknown":)" + std::string(100, '[') + std::string(100, ']') + "}";
  EXPECT_FALSE(ExpectSameReading<Table>(deep));
}

TEST(OnDemandRead, ArgumentsReadByPositionAndMissingOnesAsNull) {
  struct Case {
    const char* text;
    bool ok;
  };
  // Extra arguments are ignored and missing ones count as null, so [1] works because text and an
  // optional accept null. [] fails because the leading integer does not, and [1,2] fails because 2
  // is not text.
  for (Case c :
       {Case{R"([1,"a",null,"extra"])", true}, Case{R"([1])", true},
        Case{R"([1,"a",{"index":2}])", true}, Case{R"([])", false}, Case{R"([1,2])", false}}) {
    SCOPED_TRACE(c.text);
    simdjson::ondemand::parser parser;
    simdjson::padded_string padded{std::string(c.text)};
    simdjson::ondemand::document doc;
    // simdjson returns an error code that is zero on success, hence ASSERT_FALSE. The document and
    // array refer to the parser and the padded text, so both must outlive them.
    ASSERT_FALSE(parser.iterate(padded).get(doc));
    simdjson::ondemand::array array;
    ASSERT_FALSE(doc.get_array().get(array));
    std::tuple<int64_t, std::string, std::optional<Seat>> out{0, "before", Seat{}};
    EXPECT_EQ(platform::json::fast::ReadArguments(array, out), c.ok);
    if (c.ok) {
      EXPECT_EQ(std::get<0>(out), 1);
    }
  }
}

}  // namespace
}  // namespace testmodels
