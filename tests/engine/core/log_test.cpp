#include "engine/core/log_watch.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/log.h"

namespace eng {
namespace {

TEST(LogWatch, TellsWhichFragmentsNoLineHasContainedYet) {
  LogCapture quiet;  // a sink of its own: watched lines still reach it
  LogWatch watch({"start-up finished", "CardPlayed", "never"});
  EXPECT_EQ(watch.Missing(),
            (std::vector<std::string>{"start-up finished", "CardPlayed", "never"}));
  Log::Info("start-up finished: the menu is usable");
  std::thread worker([] { Log::Debug("hub: CardPlayed seat 2"); });
  worker.join();
  EXPECT_EQ(watch.Missing(), std::vector<std::string>{"never"});
  EXPECT_TRUE(quiet.Contains("CardPlayed"));
}

TEST(LogWatch, LinesBelowTheLevelPrintedAreNotSeen) {
  LogWatch watch({"noise"});
  Log::Debug("noise nobody reads");  // stderr prints from Info up
  EXPECT_EQ(watch.Missing(), std::vector<std::string>{"noise"});
  Log::Warning("noise");
  EXPECT_TRUE(watch.Missing().empty());
}

}  // namespace
}  // namespace eng
