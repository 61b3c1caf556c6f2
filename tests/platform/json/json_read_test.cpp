/*
 * Pins how JSON text becomes the models of test_models.h through FromJson: name matching,
 * defaults, null, number ranges, nesting and the error messages. Most tests parse a short text
 * into an optional model, assert that it is present, and then look at its members. Failures are
 * checked through the error string, which names the place in the text where reading stopped. One
 * test uses the overload that fills an existing object instead.
 */
#include <gtest/gtest.h>

#include "platform/json/json.h"
#include "test_models.h"

namespace testmodels {
namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::json::FromJson;

TEST(JsonRead, MemberNamesMatchWithoutRegardToCase) {
  const char* texts[] = {
      R"({"Index":5,"PlayerName":"x"})",
      R"({"index":5,"playerName":"x"})",
      R"({"INDEX":5,"PLAYERNAME":"x"})",
      R"({"iNdEx":5,"playername":"x"})",
  };
  for (const char* text : texts) {
    std::string error;
    auto seat = FromJson<Seat>(text, &error);
    // The assertion must come before the arrow operators below, since a failed read leaves an
    // empty optional. The error text is printed to show why.
    ASSERT_TRUE(seat) << text << ": " << error;
    EXPECT_EQ(seat->Index, 5) << text;
    EXPECT_EQ(seat->PlayerName, "x") << text;
  }
  // A near miss is another member, not a match.
  auto seat = FromJson<Seat>(R"({"Indexes":5,"Player_Name":"x"})");
  ASSERT_TRUE(seat);
  // Both members keep the defaults declared in Seat, which shows that the two near misses were
  // skipped as unknown names.
  EXPECT_EQ(seat->Index, -1);
  EXPECT_EQ(seat->PlayerName, "");
}

TEST(JsonRead, AnExactNameWinsOverAnotherSpelling) {
  // The exact spelling sits between the two others, so neither a "first one wins" nor a "last one
  // wins" rule would give 2.
  auto table = FromJson<Table>(R"({"id":1,"Id":2,"ID":3})");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Id, 2);
}

TEST(JsonRead, UnknownMembersAreIgnoredAndMissingOnesKeepTheirDefaults) {
  auto table = FromJson<Table>(R"({"Id":7,"Extra":{"deep":[1,{"x":null}]},"Other":"y"})");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Id, 7);
  EXPECT_EQ(table->Name, "unnamed");
  EXPECT_FALSE(table->Capacity);
  EXPECT_TRUE(table->Seats.empty());
  EXPECT_EQ(table->Colour, Colour::Red);

  // Reading into a filled model leaves what the text does not mention.
  Seat seat{3, "kept"};
  // This overload takes parsed JSON and writes into the caller's object, so "kept" survives
  // because the text has no PlayerName.
  ASSERT_TRUE(FromJson(nlohmann::json::parse(R"({"Index":5})"), seat));
  EXPECT_EQ(seat.Index, 5);
  EXPECT_EQ(seat.PlayerName, "kept");
}

TEST(JsonRead, AWrongTypeIsAFailureWithItsPlace) {
  struct Case {
    const char* text;
    const char* errorFragment;
  };
  // A place is written as member names joined by dots, with zero-based list positions in brackets:
  // Seats[1].Index is the Index of the second seat. A wrong root has no place before its message.
  // 2147483648 is one more than an int32_t can hold.
  const Case cases[] = {
      {R"({"Id":"42"})", "Id: expected an integer, found string"},
      {R"({"Id":null})", "Id: expected an integer, found null"},
      {R"({"Id":4.5})", "Id: expected an integer"},
      {R"({"Id":true})", "Id: expected an integer, found boolean"},
      {R"({"Capacity":2147483648})", "Capacity: integer 2147483648 out of range"},
      {R"({"Capacity":"3"})", "Capacity: expected an integer"},
      {R"({"Name":5})", "Name: expected text, found number"},
      {R"({"IsPrivate":1})", "IsPrivate: expected true or false, found number"},
      {R"({"Stake":"1.5"})", "Stake: expected a number, found string"},
      {R"({"Colour":"Green"})", "Colour: expected an integer, found string"},
      {R"({"Host":[]})", "Host: expected an object, found array"},
      {R"({"Seats":{}})", "Seats: expected a list, found object"},
      {R"({"Seats":[{"Index":0},{"Index":"one"}]})", "Seats[1].Index: expected an integer"},
      {R"({"FinishedQuests":[1,null]})", "FinishedQuests[1]: expected an integer, found null"},
      {R"({"CreatedAt":"2024-02-30T00:00:00Z"})", "CreatedAt: not a date-time"},
      {R"({"CreatedAt":null})", "CreatedAt: expected a date-time, found null"},
      {R"([{"Id":1}])", "expected an object, found array"},
      {R"("text")", "expected an object, found string"},
      {R"({"Id":1)", "parse error"},
      {"", "parse error"},
      {R"({"Id":1} trailing)", "parse error"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(FromJson<Table>(c.text, &error)) << c.text;
    // Only a fragment is searched for, so the message may carry more text around it, as the
    // parser's own errors do.
    EXPECT_NE(error.find(c.errorFragment), std::string::npos)
        << c.text << " gave \"" << error << "\"";
  }
}

// Null is accepted where a member has an empty state: text becomes "", a list becomes empty and an
// optional loses its value. Plain numbers have no such state, so null is an error for them.
TEST(JsonRead, NullEmptiesTextListsAndModelsButNotPlainValues) {
  auto table = FromJson<Table>(
      R"({"Name":null,"Seats":null,"Host":null,"Capacity":null,"FinishedQuests":null})");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Name, "");
  EXPECT_TRUE(table->Seats.empty());
  EXPECT_FALSE(table->Host);
  EXPECT_FALSE(table->Capacity);

  auto response = FromJson<TableResponse>(R"({"ResultCode":3,"Data":null})");
  ASSERT_TRUE(response);
  // A null model that is not optional ends up with its declared defaults, so Name is "unnamed"
  // here and not the "" that a null Name gives.
  EXPECT_EQ(response->Data.Name, "unnamed");
  EXPECT_FALSE(FromJson<TableResponse>(R"({"ResultCode":null})"));
}

TEST(JsonRead, IntegersAreExactAcrossTheir64BitRange) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold. Passing through one would give
  // ...992, so this value shows that integers keep their own path.
  auto n = FromJson<Numbers>(
      R"({"Signed":9007199254740993,"Unsigned":18446744073709551615,"Small":-2147483648,"Byte":255})");
  ASSERT_TRUE(n);
  EXPECT_EQ(n->Signed, 9'007'199'254'740'993);
  EXPECT_EQ(n->Unsigned, UINT64_MAX);
  EXPECT_EQ(n->Small, INT32_MIN);
  EXPECT_EQ(n->Byte, 255);

  for (const char* text :
       {R"({"Signed":-9223372036854775808})", R"({"Signed":9223372036854775807})"}) {
    EXPECT_TRUE(FromJson<Numbers>(text)) << text;
  }
  // Most of these lie one step outside a member's range: 2^63 for Signed, 2^64 and -1 for
  // Unsigned, 256 and -1 for Byte. 1e300 is a whole number, yet far beyond 64 bits.
  const char* outOfRange[] = {
      R"({"Signed":9223372036854775808})",
      R"({"Unsigned":-1})",
      R"({"Byte":256})",
      R"({"Byte":-1})",
      R"({"Unsigned":18446744073709551616})",
      R"({"Signed":1e300})",
  };
  for (const char* text : outOfRange) EXPECT_FALSE(FromJson<Numbers>(text)) << text;
  // Whole numbers written with an exponent or a fraction still count.
  auto whole = FromJson<Numbers>(R"({"Small":3.0,"Signed":1e3})");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->Small, 3);
  EXPECT_EQ(whole->Signed, 1000);
}

TEST(JsonRead, ANumberBeyondItsMembersRangeIsAWrongType) {
  struct Case {
    const char* text;
    const char* errorFragment;  // empty: read
  };
  // 3.4028234663852886e38 is the largest finite float and must be read, while 3.5e38 and 1e39 lie
  // above it and must fail instead of turning into infinity. The Delay case shows that the check
  // also reaches a float inside an optional.
  const Case cases[] = {
      {R"({"Duration":3.4028234663852886e38})", ""},
      {R"({"Duration":-3.4028234663852886e38})", ""},
      {R"({"Duration":1e-50})", ""},  // too small rounds to zero, as any reader does
      {R"({"Duration":1e39})", "Duration: expected a number within the range of float"},
      {R"({"Duration":-1e39})", "Duration: expected a number within the range of float"},
      {R"({"Delay":3.5e38})", "Delay: expected a number within the range of float"},
      {R"({"Wide":1e308})", ""},
      {R"({"Wide":1e309})", "number overflow"},  // beyond a double: the text does not parse
  };
  for (const Case& c : cases) {
    std::string error;
    const auto read = FromJson<Measures>(c.text, &error);
    // An empty fragment marks a text that should be read, so the error checks below are skipped
    // for it.
    if (*c.errorFragment == 0) {
      EXPECT_TRUE(read) << c.text << ": " << error;
      continue;
    }
    EXPECT_FALSE(read) << c.text;
    EXPECT_NE(error.find(c.errorFragment), std::string::npos) << c.text << " gave " << error;
  }
}

TEST(JsonRead, NestedModelsListsMapsEnumsAndDates) {
  // The names are in camel case while the models declare theirs with capitals, so this also
  // exercises case-blind matching at each level of nesting.
  auto response = FromJson<TableResponse>(R"({
    "resultCode": 1,
    "data": {
      "id": 12, "colour": 7, "isPrivate": true, "stake": 2.5,
      "seats": [{"index": 0, "playerName": "a"}, {"index": 1}],
      "host": {"index": 0, "playerName": "a"},
      "createdAt": "2024-03-20T12:34:56.1234567Z",
      "finishedQuests": [3, 1, 2]
    }
  })");
  ASSERT_TRUE(response);
  EXPECT_EQ(response->ResultCode, 1);
  const Table& t = response->Data;
  EXPECT_EQ(t.Id, 12);
  EXPECT_EQ(t.Colour, Colour::Blue);
  EXPECT_TRUE(t.IsPrivate);
  EXPECT_EQ(t.Stake, 2.5);
  ASSERT_EQ(t.Seats.size(), 2u);
  EXPECT_EQ(t.Seats[1].Index, 1);
  // The second seat leaves out playerName and so gets the default. Nothing carries over from the
  // seat before it.
  EXPECT_EQ(t.Seats[1].PlayerName, "");
  ASSERT_TRUE(t.Host);
  EXPECT_EQ(t.Host->PlayerName, "a");
  EXPECT_EQ(t.CreatedAt,
            *DateTime::FromCivil({2024, 3, 20, 12, 34, 56, 1'234'567}, DateTimeKind::Utc));
  EXPECT_EQ(t.FinishedQuests, (std::vector<int32_t>{3, 1, 2}));

  // Enum numbers that name no member are kept, as the server may know more members.
  auto unknownColour = FromJson<Table>(R"({"Colour":42})");
  ASSERT_TRUE(unknownColour);
  EXPECT_EQ(static_cast<int>(unknownColour->Colour), 42);

  auto scores = FromJson<Scores>(R"({"ByPlayer":{"b":2,"a":1},"SeatsByName":{"x":{"Index":4}}})");
  ASSERT_TRUE(scores);
  // The text gives b before a. A std::map orders its keys, so the order in the text plays no part
  // in the comparison.
  EXPECT_EQ(scores->ByPlayer, (std::map<std::string, int32_t>{{"a", 1}, {"b", 2}}));
  EXPECT_EQ(scores->SeatsByName.at("x").Index, 4);
  std::string error;
  EXPECT_FALSE(FromJson<Scores>(R"({"ByPlayer":{"a":"1"}})", &error));
  // Inside a map the key takes the place of a member name in the error, hence ByPlayer.a.
  EXPECT_NE(error.find("ByPlayer.a: expected an integer"), std::string::npos) << error;
}

TEST(JsonRead, ExplicitWireNamesAndTopLevelLists) {
  // Badge's member Icon goes by the wire name IconId, so "iconid" sets it and "Icon" is an unknown
  // name. Reading 9 would mean that the C++ name had been matched.
  auto badge = FromJson<Badge>(R"({"iconid":4,"TABLE INFO":"t","Icon":9})");
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->Icon, 4);
  EXPECT_EQ(badge->Label, "t");

  auto ids = FromJson<std::vector<int32_t>>("[5,6]");
  ASSERT_TRUE(ids);
  EXPECT_EQ(*ids, (std::vector<int32_t>{5, 6}));
  auto seats = FromJson<std::vector<Seat>>(R"([{"Index":1},{"Index":2}])");
  ASSERT_TRUE(seats);
  EXPECT_EQ(seats->at(1).Index, 2);
}

}  // namespace
}  // namespace testmodels
