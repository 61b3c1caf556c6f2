/*
 * Checks the sink that writes analytics calls as JSON objects, one to a line, into a file. Most of
 * the tests hand it a fixed clock, make some calls and read the file back, comparing whole lines
 * where they can. The rest of the behaviour covered is what happens around the file: appending
 * across runs, owner-only access, moving a full file aside, and carrying on when it cannot be
 * opened. The sink also has to answer the services' callbacks itself, since nothing else will.
 */
#include "platform/analytics/json_lines_sink.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "platform/json/json.h"
#include "support/temp_folder.h"

namespace platform::analytics {
namespace {

// Splits on newlines alone, so a raw newline inside a record would show up as an extra line. The
// newline that ends the file adds no empty entry, and a file that cannot be read gives an empty
// list.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Passed to the sink as its clock. It comes out as "2025-03-22T09:30:15.0000000Z", with seven
// decimals and the Z of UTC.
DateTime FixedNow() {
  return *DateTime::FromCivil({2025, 3, 22, 9, 30, 15}, DateTimeKind::Utc);
}

struct JsonLinesSinkTest : testing::Test {
  eng::testing::TempFolder folder;
  // Built from `folder`, so it must stay declared after it. No test creates the "data" folder;
  // that is left to the sink.
  std::filesystem::path file = folder.path() / "data" / JsonLinesAnalyticsSink::kFileName;
};

struct CallCase {
  const char* label;
  std::function<void(AnalyticsSink&)> call;
  const char* record;  // the line without its time
};

TEST_F(JsonLinesSinkTest, EachCallIsOneLineWithTheTimeFirstAndItsFields) {
  // The number format is part of what is checked: the resource amount 20 is written as 20.0, while
  // the business amount 199 and the 600 micros stay whole numbers. An absent value or an empty
  // parameter list leaves its field out altogether.
  const std::vector<CallCase> cases = {
      {"design", [](AnalyticsSink& s) { s.DesignEvent("Matches:Quitted match", std::nullopt); },
       R"({"service":"game","call":"design","name":"Matches:Quitted match"})"},
      {"design with value", [](AnalyticsSink& s) { s.DesignEvent("Player:Levelup:Level 3", 1.5); },
       R"({"service":"game","call":"design","name":"Player:Levelup:Level 3","value":1.5})"},
      {"resource",
       [](AnalyticsSink& s) { s.ResourceEvent(ResourceFlow::Sink, "Gem", 20, "Gift", "Gift"); },
       R"({"service":"game","call":"resource","flow":"Sink","currency":"Gem","amount":20.0,)"
       R"("itemType":"Gift","itemId":"Gift"})"},
      {"business",
       [](AnalyticsSink& s) { s.BusinessEvent("USD", 199, "Pack", "gems-100", "Shop"); },
       R"({"service":"game","call":"business","currency":"USD","amount":199,)"
       R"("itemType":"Pack","itemId":"gems-100","cartType":"Shop"})"},
      {"error", [](AnalyticsSink& s) { s.ErrorEvent(4, "timeout"); },
       R"({"service":"game","call":"error","severity":4,"message":"timeout"})"},
      {"dimension", [](AnalyticsSink& s) { s.SetCustomDimension(2, "Group B"); },
       R"({"service":"game","call":"dimension","slot":2,"value":"Group B"})"},
      {"suite event with typed parameters",
       [](AnalyticsSink& s) {
         // Each value keeps its own type in the JSON: 4 is a whole number, 2.25 a fraction and
         // "weekly" a quoted string.
         s.LogEvent(
             "Levelup",
             {{"Level", int64_t{4}}, {"Time taken hours", 2.25}, {"Tab", std::string("weekly")}});
       },
       R"({"service":"suite","call":"event","name":"Levelup",)"
       R"("parameters":{"Level":4,"Time taken hours":2.25,"Tab":"weekly"}})"},
      {"suite event without parameters", [](AnalyticsSink& s) { s.LogEvent("UI:ShopChecked", {}); },
       R"({"service":"suite","call":"event","name":"UI:ShopChecked"})"},
      {"crash key", [](AnalyticsSink& s) { s.SetCrashCustomKey("App version", "1.4.0"); },
       R"({"service":"crash","call":"key","key":"App version","value":"1.4.0"})"},
      {"ad revenue", [](AnalyticsSink& s) { s.ReportAdRevenue(600, "USD"); },
       R"({"service":"revenue","call":"adRevenue","micros":600,"currency":"USD"})"},
      {"attribution revenue", [](AnalyticsSink& s) { s.AttributionRevenueEvent("Ad", 60.0); },
       R"({"service":"attribution","call":"revenue","name":"Ad","amount":60.0})"},
  };
  {
    // The inner scope destroys the sink before the file is read.
    JsonLinesAnalyticsSink sink(file, FixedNow);
    ASSERT_TRUE(sink.open());
    for (const CallCase& c : cases) c.call(sink);
  }
  std::vector<std::string> lines = ReadLines(file);
  // Must hold before the loop, which uses the same index for lines and cases.
  ASSERT_EQ(lines.size(), cases.size());
  const std::string prefix = R"({"at":"2025-03-22T09:30:15.0000000Z",)";
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].label);
    // The `+ 1` skips the record's opening brace, because the prefix brings its own: {"at":"...",
    // is followed directly by "service":...
    EXPECT_EQ(lines[i], prefix + std::string(cases[i].record + 1));
    EXPECT_TRUE(json::Parse(lines[i]).has_value());
  }
}

TEST_F(JsonLinesSinkTest, AwkwardTextStaysOnOneLineAndKeysAreNeverWritten) {
  const std::string appKey = "0f8fad5b-d9cb-469f-a165-70867728950e";
  const std::string appId = "abcdefghijklmno";
  {
    JsonLinesAnalyticsSink sink(file, FixedNow);
    // Holds a newline, quotes, a carriage return, a tab, a control character and the byte 0xFF,
    // which never occurs in UTF-8. Unescaped, the newline alone would turn four records into five
    // lines.
    sink.ErrorEvent(3, "line one\nline \"two\"\r\n\t\x01 bad \xff utf-8");
    sink.ActivateRevenueAnalytics(appKey, true);
    sink.ActivateRevenueReporter(appKey);
    sink.InitializeAttribution(appId);
  }
  std::string all;
  std::vector<std::string> lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 4u);
  for (const std::string& line : lines) {
    auto parsed = json::Parse(line);
    ASSERT_TRUE(parsed && parsed->is_object()) << line;
    all += line;
  }
  // Parsing gives back the same text but for the invalid byte, which has become U+FFFD, the bytes
  // EF BF BD.
  EXPECT_EQ(json::Parse(lines[0])->at("message"),
            "line one\nline \"two\"\r\n\t\x01 bad \xef\xbf\xbd utf-8");
  // `all` joins the lines, so the keys are looked for in every record. The record tells only that
  // a key was given.
  EXPECT_EQ(all.find(appKey), std::string::npos);
  EXPECT_EQ(all.find(appId), std::string::npos);
  EXPECT_NE(lines[1].find(R"("keyGiven":true,"firstActivationAsUpdate":true)"), std::string::npos);
}

TEST_F(JsonLinesSinkTest, AppendsAcrossRunsToAnOwnerOnlyFile) {
  {
    JsonLinesAnalyticsSink first(file, FixedNow);
    first.DesignEvent("Startup:LoadingStarted", std::nullopt);
  }
  {
    // With a real clock the time is not known beforehand, so below it only has to parse as ISO
    // 8601.
    JsonLinesAnalyticsSink second(file);  // the system clock
    second.DesignEvent("Startup:LoadingEnded", std::nullopt);
  }
  std::vector<std::string> lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("LoadingStarted"), std::string::npos);
  EXPECT_NE(lines[1].find("LoadingEnded"), std::string::npos);
  auto second = json::Parse(lines[1]);
  ASSERT_TRUE(second);
  EXPECT_TRUE(ParseIso8601(second->at("at").get<std::string>()).has_value());
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // The mask drops the file type bits of st_mode; 0600 is read and write for the owner and nothing
  // for anyone else.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(JsonLinesSinkTest, AFullFileMovesAsideKeepingTheLastOneAndNoLineIsSplit) {
  // With the fixed time, a record for a two-digit step takes 92 characters and a newline, 93
  // bytes. Four of them make 372 and fit; a fifth would bring the file to 465, over the cap.
  constexpr size_t kCap = 400;
  auto event = [](int i) { return "Quest:Step" + std::to_string(i); };
  {
    JsonLinesAnalyticsSink sink(file, FixedNow, kCap);
    for (int i = 0; i < 40; ++i) sink.DesignEvent(event(i), std::nullopt);
  }
  {
    JsonLinesAnalyticsSink again(file, FixedNow, kCap);  // the size is known across runs
    for (int i = 40; i < 50; ++i) again.DesignEvent(event(i), std::nullopt);
  }
  // The full file takes this name, and the next one to fill up replaces it, so there is never a
  // ".2" and the oldest lines are lost.
  const std::filesystem::path previous = file.string() + ".1";
  ASSERT_TRUE(std::filesystem::exists(previous));
  EXPECT_LE(std::filesystem::file_size(file), kCap);
  EXPECT_LE(std::filesystem::file_size(previous), kCap);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".2"));
  // Oldest dropped, newest kept, in order, across the two files; every line whole.
  std::vector<std::string> lines = ReadLines(previous);
  for (const std::string& line : ReadLines(file)) lines.push_back(line);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find(event(49)), std::string::npos);
  EXPECT_EQ(lines.front().find(event(0)), std::string::npos);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(json::Parse(lines[i])) << lines[i];
    EXPECT_NE(lines[i].find(event(50 - static_cast<int>(lines.size()) + static_cast<int>(i))),
              std::string::npos);
  }
  // Both the file moved aside and the one started in its place must be closed to others.
  for (const auto& f : {file, previous}) {
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
}

TEST_F(JsonLinesSinkTest, ServicesAreReadyAtOnceAndNoTokenArrives) {
  JsonLinesAnalyticsSink sink(file, FixedNow);
  bool initialized = false;
  std::optional<DependencyStatus> answer;
  int tokens = 0;
  sink.InitializeGameAnalytics([&] { initialized = true; });
  sink.CheckDependencies([&](DependencyStatus s) { answer = s; });
  sink.SubscribeMessaging([&](std::string) { ++tokens; }, [](std::string) {});
  // Nothing is polled or waited for, so both callbacks must have run inside the calls above.
  EXPECT_TRUE(initialized);
  EXPECT_EQ(answer, DependencyStatus::Available);
  EXPECT_EQ(tokens, 0);
  // Read while the sink is still alive: records have to reach the file as they are made, not only
  // when the sink is destroyed.
  EXPECT_EQ(ReadLines(file).size(), 3u);
}

TEST_F(JsonLinesSinkTest, AFileThatCannotBeOpenedIsReportedOnceAndEventsAreDropped) {
  std::filesystem::path blocker = folder.path() / "not-a-folder";
  // A plain file stands where the sink needs a folder, so its own file cannot be created beneath
  // it.
  std::ofstream(blocker) << "x";
  eng::LogCapture logs;
  JsonLinesAnalyticsSink sink(blocker / JsonLinesAnalyticsSink::kFileName, FixedNow);
  EXPECT_FALSE(sink.open());
  sink.DesignEvent("UI:ShopChecked", std::nullopt);
  sink.ErrorEvent(5, "still no crash");
  // Counted after two dropped events, so a sink that logged once per event would fail here.
  EXPECT_EQ(logs.Count(JsonLinesAnalyticsSink::kCannotBeOpened), 1);
}

}  // namespace
}  // namespace platform::analytics
