/*
 * Checks the in-memory sink that records analytics calls and keeps their callbacks until a test
 * chooses to answer them. Answering is a separate step, so a test can look at the state before and
 * after it.
 */
#include "platform/analytics/recording_sink.h"

#include <gtest/gtest.h>

namespace platform::analytics {
namespace {

TEST(RecordingSinkTest, HoldsEachCallbackUntilTheTestAnswersItOnce) {
  RecordingAnalyticsSink sink;
  int initialized = 0;
  std::vector<DependencyStatus> answers;
  std::vector<std::string> tokens;
  // False, as no initialization is waiting yet.
  EXPECT_FALSE(sink.CompleteGameAnalyticsInitialization());
  sink.InitializeGameAnalytics([&] { ++initialized; });
  sink.CheckDependencies([&](DependencyStatus s) { answers.push_back(s); });
  sink.SubscribeMessaging([&](std::string t) { tokens.push_back(t); }, [](std::string) {});
  EXPECT_EQ(initialized, 0);
  EXPECT_TRUE(answers.empty());

  EXPECT_TRUE(sink.CompleteGameAnalyticsInitialization());
  // The first answer used up the callback. The same goes for the dependency check: the second
  // status never reaches `answers`.
  EXPECT_FALSE(sink.CompleteGameAnalyticsInitialization());
  EXPECT_TRUE(sink.AnswerDependencies(DependencyStatus::Disabled));
  EXPECT_FALSE(sink.AnswerDependencies(DependencyStatus::Available));
  // A messaging subscription stays in place, so the one subscriber gets both tokens.
  EXPECT_EQ(sink.DeliverMessagingToken("t1"), 1);
  EXPECT_EQ(sink.DeliverMessagingToken("t2"), 1);

  EXPECT_EQ(initialized, 1);
  EXPECT_EQ(answers, std::vector<DependencyStatus>{DependencyStatus::Disabled});
  EXPECT_EQ(tokens, (std::vector<std::string>{"t1", "t2"}));
  // Only the calls are recorded, without a time and without the answers given since.
  EXPECT_EQ(sink.Lines(), (std::vector<std::string>{
                              R"({"service":"game","call":"initialize"})",
                              R"({"service":"suite","call":"checkDependencies"})",
                              R"({"service":"suite","call":"messaging"})",
                          }));
  EXPECT_EQ(sink.Calls("suite", "messaging").size(), 1u);
}

}  // namespace
}  // namespace platform::analytics
