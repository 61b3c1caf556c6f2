/*
 * Follows the suite manager from its question about dependencies to the calls it makes once the
 * suite is available, and checks what stays off when it is not. Answers, push tokens and messages
 * come in through the recording sink and are acted on in the next engine step, so the tests look
 * both before and after a frame. The last test builds its own small engine, because the shared run
 * comes with a fixed salt.
 */
#include "foundation/services/analytics/mobile_services_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/memory_key_value_store.h"
#include "foundation/services/analytics/analytics_log_lines.h"
#include "foundation/services/analytics/analytics_run.h"
#include "platform/analytics/recording_sink.h"
#include "platform/analytics/user_id.h"

namespace brimble {
namespace {

using ::platform::analytics::DependencyStatus;
using ::platform::analytics::RecordingAnalyticsSink;
using testing::AnalyticsRun;

struct SuiteSetUp : ::testing::Test {
  eng::MemoryKeyValueStore store;
  RecordingAnalyticsSink sink;
  AnalyticsRun run{store, sink};
  // Computed from the same device id and salt that the run hands to the manager, so the tests need
  // no copied literal.
  std::string userId =
      ::platform::analytics::PseudonymousUserId(testing::kRawDeviceId, testing::kSalt);
};

// The raw device id goes in and just the derived 64-character id may come out, the same one for
// the suite and for crash reporting.
TEST_F(SuiteSetUp, AnAvailableSuiteIsSetUpWithThePseudonymousIdOnly) {
  ASSERT_EQ(userId.size(), 64u);
  EXPECT_EQ(run.suite().analyticsUserId(), userId);
  ASSERT_TRUE(sink.AnswerDependencies(DependencyStatus::Available));
  EXPECT_FALSE(run.suite().IsInitialized());  // the answer is handled on the main thread
  run.Frame();
  EXPECT_TRUE(run.suite().IsInitialized());
  // The complete sequence is compared, so order counts: collection is switched on before the first
  // event is sent, and the crash service is set up after the suite has its user id.
  const std::vector<std::string> expected = {
      R"({"service":"suite","call":"checkDependencies"})",
      R"({"service":"suite","call":"messaging"})",
      R"({"service":"suite","call":"collection","enabled":true})",
      R"({"service":"suite","call":"event","name":"analytics_initialized"})",
      R"({"service":"suite","call":"userProperty","name":"app_version","value":"1.4.0"})",
      R"({"service":"suite","call":"userId","id":")" + userId + R"("})",
      R"({"service":"crash","call":"log","line":"Crash reporting started"})",
      R"({"service":"crash","call":"userId","id":")" + userId + R"("})",
      R"({"service":"crash","call":"key","key":"App version","value":"1.4.0"})",
      R"({"service":"crash","call":"key","key":"platform","value":"Bazaar"})",
  };
  EXPECT_EQ(sink.Lines(), expected);
  for (const std::string& line : sink.Lines())
    EXPECT_EQ(line.find(testing::kRawDeviceId), std::string::npos) << line;
}

// The sink's callbacks run on a second thread here, while the preferences are written only when
// the engine steps.
TEST_F(SuiteSetUp, TokensFromTheSuitesThreadAreStoredOnTheMainThreadAndNeverLogged) {
  ASSERT_TRUE(sink.AnswerDependencies(DependencyStatus::Available));
  run.Frame();
  eng::LogCapture logs;
  std::thread suiteThread([this] {
    sink.DeliverMessagingToken("push-token-5f3a");
    sink.DeliverMessage("Your chest is ready");
  });
  // Joining makes certain that both deliveries have happened, so the token missing from the
  // preferences on the next line is due to the frame that has not run yet.
  suiteThread.join();
  EXPECT_EQ(run.prefs().GetNotificationToken(), "");
  run.Frame();
  EXPECT_EQ(run.prefs().GetNotificationToken(), "push-token-5f3a");
  EXPECT_TRUE(logs.Contains(std::string(kPushReceived) + "Your chest is ready"));
  // Looks for the start of the token only, so a shortened token in the log would be caught too.
  EXPECT_FALSE(logs.Contains("push-token"));
}

// A refusal concerns the suite alone. ShopChecked, normally sent to both services, still reaches
// game analytics once the facade has been initialised.
TEST_F(SuiteSetUp, AnUnavailableSuiteIsLoggedOnceAndStaysOff) {
  eng::LogCapture logs;
  ASSERT_TRUE(sink.AnswerDependencies(DependencyStatus::UpdateRequired));
  run.Frame();
  EXPECT_FALSE(run.suite().IsInitialized());
  EXPECT_EQ(logs.Count(std::string(kDependenciesUnresolved) + "UpdateRequired"), 1);
  EXPECT_TRUE(sink.Calls("suite", "messaging").empty());
  run.facade().Initialize();
  run.facade().ShopChecked();
  EXPECT_TRUE(sink.Calls("suite", "event").empty());
  // Exactly one, from ShopChecked: the start of the game-analytics service is not completed in
  // this test, so the automatic LoadingStarted is not sent.
  EXPECT_EQ(sink.Calls("game", "design").size(), 1u);
}

// The reload runs the scene recipe again, which adds another manager. The unchanged address and
// the single dependency question show that the first one stays in charge and the newcomer starts
// nothing.
TEST_F(SuiteSetUp, AReloadOfSceneZeroDoesNotSetTheSuiteUpAgain) {
  MobileServicesManager* first = &run.suite();
  run.engine().scenes().LoadScene(0);
  run.Frame();
  run.Frame();
  EXPECT_EQ(&run.suite(), first);
  EXPECT_EQ(sink.Calls("suite", "checkDependencies").size(), 1u);
}

TEST(SuiteWithoutSaltTest, RunsWithoutAUserId) {
  eng::MemoryKeyValueStore store;
  RecordingAnalyticsSink sink;
  eng::Engine engine;
  // Only the engine is supplied, without preferences or clock; the set-up of the suite has to get
  // through without them.
  AppServices::Scope services(AppServices{&engine});
  engine.scenes().Register(0, [&sink](eng::Scene& s) {
    s.CreateObject("suite")->AddComponent<MobileServicesManager>(sink, "1.0", "device-1", "");
  });
  engine.scenes().LoadScene(0);
  engine.Step(0.016);
  eng::LogCapture logs;
  sink.AnswerDependencies(DependencyStatus::Available);
  engine.Step(0.016);
  // A missing salt costs the user id and nothing more: the suite still becomes ready, while
  // neither it nor the crash service is given an id.
  EXPECT_TRUE(MobileServicesManager::Instance()->IsInitialized());
  EXPECT_TRUE(sink.Calls("suite", "userId").empty());
  EXPECT_TRUE(sink.Calls("crash", "userId").empty());
  EXPECT_TRUE(logs.Contains(kNoUserIdSalt));
}

}  // namespace
}  // namespace brimble
