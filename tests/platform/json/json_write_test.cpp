/*
 * Pins the exact text ToJson produces, in declared and in camel case, and checks that FromJson
 * takes that text back without loss. Whole strings are compared, so member order, spacing, nulls
 * and number forms are all part of what is checked. FullTable supplies one filled model that is
 * shared by the exact-text test and the round-trip test.
 */
#include <gtest/gtest.h>

#include "platform/json/json.h"
#include "test_models.h"

namespace testmodels {
namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::json::FromJson;
using platform::json::JsonCase;
using platform::json::ToJson;

// Id is 2^53 + 1, which would change if it went through a double, and Colour is Blue, whose number
// 7 differs from its position in the enum.
Table FullTable() {
  Table t;
  t.Id = 9'007'199'254'740'993;
  t.Name = "Lobby";
  t.Capacity = 4;
  t.Colour = Colour::Blue;
  t.IsPrivate = true;
  t.Stake = 0.1;
  t.Seats = {{0, "a"}, {1, "b"}};
  t.Host = Seat{0, "a"};
  t.CreatedAt = *DateTime::FromCivil({2024, 3, 20, 12, 34, 56, 1'234'567}, DateTimeKind::Utc);
  t.FinishedQuests = {3, 1};
  return t;
}

TEST(JsonWrite, MembersInDeclaredOrderWithNullsAndEnumNumbers) {
  // An empty optional is written as null, not left out, and a zero double keeps its fraction as
  // 0.0.
  EXPECT_EQ(ToJson(Table{}),
            R"({"Id":0,"Name":"unnamed","Capacity":null,"Colour":0,"IsPrivate":false,)"
            R"("Stake":0.0,"Seats":[],"Host":null,"CreatedAt":"0001-01-01T00:00:00.0000000",)"
            R"("FinishedQuests":[]})");
  EXPECT_EQ(ToJson(FullTable()),
            R"({"Id":9007199254740993,"Name":"Lobby","Capacity":4,"Colour":7,"IsPrivate":true,)"
            R"("Stake":0.1,"Seats":[{"Index":0,"PlayerName":"a"},{"Index":1,"PlayerName":"b"}],)"
            R"("Host":{"Index":0,"PlayerName":"a"},"CreatedAt":"2024-03-20T12:34:56.1234567Z",)"
            R"("FinishedQuests":[3,1]})");
  // Declared order, not alphabetical; explicit wire names as given.
  EXPECT_EQ(ToJson(Badge{2, 5, "x"}), R"({"Zeta":2,"IconId":5,"table info":"x"})");
  // The first 24 characters end at the brace that opens Data, enough to show that the inherited
  // ResultCode comes first.
  EXPECT_EQ(ToJson(TableResponse{}).substr(0, 24), R"({"ResultCode":0,"Data":{)");
}

TEST(JsonWrite, CamelCaseLowersTheLeadingCapitalsOfEveryMember) {
  TableResponse response;
  response.Data.Seats = {{2, "c"}};
  const std::string text = ToJson(response, JsonCase::Camel);
  EXPECT_EQ(text.substr(0, 47), R"({"resultCode":0,"data":{"id":0,"name":"unnamed")");
  EXPECT_NE(text.find(R"("seats":[{"index":2,"playerName":"c"}])"), std::string::npos) << text;
  EXPECT_EQ(ToJson(Badge{}, JsonCase::Camel), R"({"zeta":0,"iconId":1,"table info":""})");
  // Map keys are data, not member names.
  Scores scores;
  scores.ByPlayer = {{"Ali", 1}};
  EXPECT_EQ(ToJson(scores, JsonCase::Camel), R"({"byPlayer":{"Ali":1},"seatsByName":{}})");

  struct Case {
    const char* name;
    const char* camel;
  };
  // A leading run of capitals is lowered, but its last capital stays when a small letter follows,
  // since it starts the next word: URLValue gives urlValue, while ID gives id. A digit ends the
  // run, so A1B gives a1B.
  const Case names[] = {{"PlayerId", "playerId"},
                        {"ID", "id"},
                        {"URLValue", "urlValue"},
                        {"IsOK", "isOK"},
                        {"X", "x"},
                        {"already", "already"},
                        {"", ""},
                        {"A1B", "a1B"},
                        {"Id2", "id2"}};
  for (const Case& c : names) EXPECT_EQ(platform::json::ToCamelCase(c.name), c.camel);
}

TEST(JsonWrite, WhatIsWrittenReadsBackTheSame) {
  const Table original = FullTable();
  for (JsonCase names : {JsonCase::Declared, JsonCase::Camel}) {
    std::string error;
    auto back = FromJson<Table>(ToJson(original, names), &error);
    ASSERT_TRUE(back) << error;
    // Both sides are written in declared case whatever case the text in between used, so one
    // comparison covers all listed members.
    EXPECT_EQ(ToJson(*back), ToJson(original));
    EXPECT_EQ(back->Id, original.Id);
    EXPECT_EQ(back->CreatedAt, original.CreatedAt);
  }
  // Each member holds a limit of its type. Byte must come out as the number 255, not as a
  // character.
  Numbers extremes{INT64_MIN, UINT64_MAX, INT32_MAX, 255};
  EXPECT_EQ(ToJson(extremes), R"({"Signed":-9223372036854775808,"Unsigned":18446744073709551615,)"
                              R"("Small":2147483647,"Byte":255})");
  auto back = FromJson<Numbers>(ToJson(extremes));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Signed, INT64_MIN);
  EXPECT_EQ(back->Unsigned, UINT64_MAX);
}

TEST(JsonWrite, TextIsKeptAndBrokenUtf8DoesNotThrow) {
  // Text outside ASCII is written as its raw UTF-8 bytes; only the quotes and the newline are
  // escaped.
  Seat seat{0, "\xd8\xb9\xd9\x84\xdb\x8c \"quoted\"\n"};
  EXPECT_EQ(ToJson(seat),
            "{\"Index\":0,\"PlayerName\":\"\xd8\xb9\xd9\x84\xdb\x8c \\\"quoted\\\"\\n\"}");
  auto back = FromJson<Seat>(ToJson(seat));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->PlayerName, seat.PlayerName);

  // The literal is split because b is a hex digit: joined up, \xff would swallow it. The lone 0xff
  // byte is not valid UTF-8 and is written as U+FFFD, the bytes ef bf bd.
  Seat broken{0,
              "a\xff"
              "b"};
  EXPECT_EQ(ToJson(broken),
            "{\"Index\":0,\"PlayerName\":\"a\xef\xbf\xbd"
            "b\"}");
}

}  // namespace
}  // namespace testmodels
