/*
 * Checks that new-user events are sent once per store, not once per run, and that an event waits
 * for the one it depends on. Restart begins another run over the same key-value store, so what was
 * saved under "GA" carries over while the run's own objects are rebuilt. The tests fire events on
 * the facade and read them back with Sent, which also empties the sink, so an expectation covers
 * what happened since the previous read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/memory_key_value_store.h"
#include "foundation/services/analytics/analytics_run.h"
#include "platform/analytics/recording_sink.h"

namespace brimble {
namespace {

using ::platform::analytics::RecordingAnalyticsSink;
using testing::AnalyticsRun;

// Runs of the app one after another over one store, as across restarts.
struct NewUserEvents : ::testing::Test {
  // Starts a new run (ending the previous one) with the facade initialised.
  GameAnalyticsManager& Restart() {
    // The old run must end first: make_unique alone would build the new one while the old still
    // held the same store and sink.
    run.reset();
    run = std::make_unique<AnalyticsRun>(store, sink);
    run->facade().Initialize();
    return run->facade();
  }
  // The new-user design events sent since the last call.
  std::vector<std::string> Sent() {
    std::vector<std::string> names;
    for (const auto& r : sink.Calls("game", "design")) {
      std::string name = r["name"];
      // The prefix is nine characters long, so "New User:FirstGameStarted" becomes
      // "FirstGameStarted"; other design events are dropped.
      if (name.starts_with("New User:")) names.push_back(name.substr(9));
    }
    sink.Clear();
    return names;
  }
  using Names = std::vector<std::string>;

  // The store and sink are declared before the run and so are destroyed after it, since the run is
  // built over both.
  eng::MemoryKeyValueStore store;
  RecordingAnalyticsSink sink;
  std::unique_ptr<AnalyticsRun> run;
};

TEST_F(NewUserEvents, FirstAndSecondMatchAreReportedOnceAcrossRestarts) {
  GameAnalyticsManager* g = &Restart();
  g->FirstGameStarted();
  g->FirstGameStarted();
  EXPECT_EQ(Sent(), Names{"FirstGameStarted"});

  g = &Restart();
  g->FirstGameStarted();
  EXPECT_EQ(Sent(), Names{});
  g->FirstGameFinished();
  g->FirstGameFinished();
  EXPECT_EQ(Sent(), Names{"FirstGameFinished"});

  g = &Restart();
  g->SecondGameStarted();
  g->FirstGameFinished();
  EXPECT_EQ(Sent(), Names{"SecondGameStarted"});
  // Leaving the second match before its result; a third match then finishes.
  g->SkipSecondGameFinished();
  // The skip used the event up without sending it, so this finish stays silent.
  g->SecondGameFinished();
  EXPECT_EQ(Sent(), Names{});

  g = &Restart();
  g->FirstGameStarted();
  g->SecondGameStarted();
  g->FirstGameFinished();
  g->SecondGameFinished();
  EXPECT_EQ(Sent(), Names{});
  EXPECT_EQ(store.GetString("GA"),
            R"({"OnFirstGameStartedIsTriggered":true,"OnFirstGameFinishedIsTriggered":true,)"
            R"("OnSecondGameStartedIsTriggered":true,"OnSecondGameFinishedIsTriggered":true})");
}

TEST_F(NewUserEvents, AnEventWhoseConditionFailsLeavesItsFlagClear) {
  GameAnalyticsManager* g = &Restart();
  g->SecondGameStarted();
  g->FirstGameFinished();
  g->SecondGameFinished();
  EXPECT_EQ(Sent(), Names{});
  // A failed attempt must not use up the flag, or the valid calls below could no longer send.
  EXPECT_FALSE(g->events.OnSecondGameStartedIsTriggered);
  EXPECT_EQ(store.GetString("GA"), "");

  g->FirstGameStarted();
  g->SecondGameStarted();
  g->SecondGameFinished();
  EXPECT_EQ(Sent(), (Names{"FirstGameStarted", "SecondGameStarted", "SecondGameFinished"}));
}

TEST_F(NewUserEvents, ASecondMatchCutShortByARestartIsNeverFinished) {
  GameAnalyticsManager* g = &Restart();
  g->FirstGameStarted();
  g->SecondGameStarted();
  // Called just to empty the sink of the two start events.
  Sent();
  g = &Restart();  // Initialize marks the second match as finished
  EXPECT_TRUE(g->events.OnSecondGameFinishedIsTriggered);
  g->SecondGameFinished();
  EXPECT_EQ(Sent(), Names{});
}

TEST_F(NewUserEvents, NothingIsSentOrStoredBeforeInitialize) {
  // Built by hand because Restart would also call Initialize.
  run = std::make_unique<AnalyticsRun>(store, sink);
  run->facade().FirstGameStarted();
  EXPECT_EQ(Sent(), Names{});
  EXPECT_EQ(store.GetString("GA"), "");
  run->facade().Initialize();
  run->facade().FirstGameStarted();
  EXPECT_EQ(Sent(), Names{"FirstGameStarted"});
}

}  // namespace
}  // namespace brimble
