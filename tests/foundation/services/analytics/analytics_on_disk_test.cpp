/*
 * Checks what analytics finally emits, in two tests. The first plays a short run into a JSON-lines
 * file in a temporary folder, reads the file back and searches its text for what must and must not
 * be there. The second records the calls made when the revenue service is activated before and
 * after a completed first start.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/memory_key_value_store.h"
#include "foundation/services/analytics/analytics_log_lines.h"
#include "foundation/services/analytics/analytics_run.h"
#include "foundation/services/analytics/revenue_analytics_activator.h"
#include "platform/analytics/json_lines_sink.h"
#include "platform/analytics/recording_sink.h"
#include "platform/analytics/user_id.h"
#include "platform/json/json.h"
#include "support/temp_folder.h"

namespace brimble {
namespace {

using ::platform::analytics::JsonLinesAnalyticsSink;
using testing::AnalyticsRun;

TEST(AnalyticsOnDiskTest, ARunWritesValidLinesAndNeverTheDeviceIdentifier) {
  eng::testing::TempFolder folder;
  std::filesystem::path file = folder.path() / JsonLinesAnalyticsSink::kFileName;
  eng::MemoryKeyValueStore store;
  {
    // The inner scope ends both objects before the file is read, so nothing is still waiting in an
    // open sink. The run is declared after the sink it writes to and is therefore destroyed first.
    JsonLinesAnalyticsSink sink(file);
    AnalyticsRun run(store, sink);
    run.Frame();  // the suite's answer
    run.facade().Initialize();
    run.Frame();  // the game-analytics service's answer
    GameAnalyticsManager::SetUserId(40217);
    run.facade().MatchStarted(TableType::Royal);
    run.facade().FirstGameStarted();
    run.facade().BugEvent(4, "Hub closed");
    run.facade().LoadingEnded();
  }
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // A floor, not an exact count: on an empty file the loop and the searches for forbidden text
  // below would pass without testing anything.
  ASSERT_GE(lines.size(), 20u);
  std::string all;
  for (const std::string& line : lines) {
    auto parsed = ::platform::json::Parse(line);
    ASSERT_TRUE(parsed && parsed->is_object() && parsed->contains("at")) << line;
    all += line + "\n";
  }
  // Searching the joined text catches the raw identifier in any field of any call, not just in the
  // user id.
  EXPECT_EQ(all.find(testing::kRawDeviceId), std::string::npos);
  EXPECT_EQ(all.find(testing::kAttributionAppId), std::string::npos);
  std::string userId =
      ::platform::analytics::PseudonymousUserId(testing::kRawDeviceId, testing::kSalt);
  EXPECT_NE(all.find(R"("service":"suite","call":"userId","id":")" + userId), std::string::npos);
  EXPECT_NE(all.find(R"("service":"game","call":"userId","id":"40217")"), std::string::npos);
  EXPECT_NE(all.find(R"("name":"Start match","parameters":{"Table Type":"Royal"})"),
            std::string::npos);
  EXPECT_NE(all.find(R"("name":"New User:FirstGameStarted")"), std::string::npos);
}

// The update flag follows the stored first-start mark: false in the first activation, true once
// FirstStartCompleted has been called. Three calls yield four lines, two for each activation that
// goes through; the last call leaves just a log entry.
TEST(RevenueActivationTest, CountsAnEarlierFirstStartAsAnUpdateAndNeedsAKey) {
  eng::MemoryKeyValueStore store;
  ::platform::analytics::RecordingAnalyticsSink sink;
  AnalyticsRun run(store, sink);
  // Building the run already steps a frame and records the suite's own calls; these are dropped so
  // the full list can be compared.
  sink.Clear();
  const char* key = "0f8fad5b-d9cb-469f-a165-70867728950e";
  RevenueAnalyticsActivator::Activate(sink, key);
  run.prefs().FirstStartCompleted();
  RevenueAnalyticsActivator::Activate(sink, key);
  eng::LogCapture logs;
  RevenueAnalyticsActivator::Activate(sink, "");
  EXPECT_EQ(
      sink.Lines(),
      (std::vector<std::string>{
          R"({"service":"revenue","call":"activate","keyGiven":true,"firstActivationAsUpdate":false})",
          R"({"service":"revenue","call":"activateReporter","keyGiven":true})",
          R"({"service":"revenue","call":"activate","keyGiven":true,"firstActivationAsUpdate":true})",
          R"({"service":"revenue","call":"activateReporter","keyGiven":true})",
      }));
  EXPECT_TRUE(logs.Contains(kNoRevenueKey));
}

}  // namespace
}  // namespace brimble
