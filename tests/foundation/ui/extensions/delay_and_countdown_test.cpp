/*
 * Checks delayed actions and a countdown label, both tied to an owner component. DelayTest steps
 * an engine by hand and counts runs in a shared counter. CountdownTest adds a label and a clock
 * derived from the same engine time, so the countdown moves only when a test steps the engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "foundation/ui/extensions/ui_extensions.h"

namespace brimble {
namespace {

using namespace std::chrono_literals;

// Adds nothing to Component; it gives the tasks an owner that can be stopped, disabled or
// destroyed.
struct Owner : eng::Component {};

class DelayTest : public ::testing::Test {
 protected:
  void Step(double seconds) { engine.Step(seconds); }
  eng::Engine engine;
  // Initialised from engine, so it must stay declared after it.
  Owner* owner = engine.CreateObject("Owner")->AddComponent<Owner>();
  int runs = 0;
  std::function<void()> count = [this] { ++runs; };
};

TEST_F(DelayTest, ActionsRunAfterTheirWait) {
  // 0.25 is exact in binary, so two steps add up to exactly 0.5 and the action is due on the
  // second.
  UiExtensions::DelayTask(*owner, count, 0.5f);
  Step(0.25);
  EXPECT_EQ(runs, 0);
  Step(0.25);
  EXPECT_EQ(runs, 1);
  Step(1);
  EXPECT_EQ(runs, 1);  // once

  UiExtensions::DelayTask(*owner, count);  // the next frame
  EXPECT_EQ(runs, 1);
  Step(0.01);
  EXPECT_EQ(runs, 2);

  UiExtensions::DelayTask(*owner, count, eng::SecondsRealtime{0.1});
  // The scale stays at 0 from here, so this wait and the WaitUntil after it must end without
  // scaled time moving.
  engine.clock().SetTimeScale(0);
  Step(0.1);
  EXPECT_EQ(runs, 3);

  bool flag = false;
  UiExtensions::DelayTask(*owner, count, eng::WaitUntil{[&flag] { return flag; }});
  Step(0.1);
  EXPECT_EQ(runs, 3);
  flag = true;
  Step(0.1);
  EXPECT_EQ(runs, 4);

  UiExtensions::DelayTask(*owner, nullptr, 0.1f);  // nothing to run: no harm
  Step(0.2);
}

TEST_F(DelayTest, APendingActionDiesWithItsOwner) {
  struct Case {
    const char* label;
    std::function<void(Owner&)> interrupt;
  };
  const std::vector<Case> cases = {
      {"tasks stopped", [](Owner& o) { o.StopAllTasks(); }},
      {"deactivated", [](Owner& o) { o.gameObject().SetActive(false); }},
      {"disabled", [](Owner& o) { o.SetEnabled(false); }},
      {"destroyed", [](Owner& o) { o.gameObject().Destroy(); }},
  };
  for (const Case& c : cases) {
    // A handle gives null once the owner is destroyed, which the check below relies on; a raw
    // pointer would dangle in that case.
    eng::Handle<Owner> o = engine.CreateObject(c.label)->AddComponent<Owner>();
    runs = 0;
    UiExtensions::DelayTask(*o, count, 0.3f);
    Step(0.1);
    c.interrupt(*o);
    Step(0.1);
    if (Owner* live = o.get()) {  // back on: a stopped wait does not resume
      live->gameObject().SetActive(true);
      live->SetEnabled(true);
    }
    // By now 0.7 s have passed since the 0.3 s wait began, so an action merely paused by the
    // interruption would have had time to run.
    Step(0.5);
    EXPECT_EQ(runs, 0) << c.label;
  }
}

// A device clock that moves with the engine's time.
class CountdownTest : public DelayTest {
 protected:
  UiExtensions::Clock Clock() {
    return [this] {
      // Ten million ticks make a second, so a step of 0.05 s moves the clock by 500,000.
      auto ticks = static_cast<int64_t>(engine.clock().time() * 10'000'000.0);
      return platform::DateTime(start + ticks, platform::DateTimeKind::Local);
    };
  }
  eng::ui::Text* field = engine.CreateObject("Field")->AddComponent<eng::ui::Text>();
  int64_t start = platform::TicksFromCivil({2025, 3, 20, 10, 0, 0});
};

TEST_F(CountdownTest, CountsDownInReadingOrderAndRunsTheActionAtZero) {
  owner->StartTask(UiExtensions::BeginCountDown(field, 90s, count, Clock()));
  EXPECT_EQ(field->text(), "01:30");
  std::vector<std::string> seen{field->text()};
  double last = 0;
  // At most 1,900 steps, or 95 s, so a countdown that never finishes cannot hang the test.
  for (int i = 0; i < 95 * 20 && runs == 0; ++i) {
    Step(0.05);
    if (field->text() != seen.back()) {
      seen.push_back(field->text());
      EXPECT_LE(engine.clock().time() - last, 1.0 + 0.2 + 1e-6);
      last = engine.clock().time();
    }
  }
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(field->text(), "00:00");
  EXPECT_NEAR(engine.clock().time(), 90, 0.21);
  // A full run from 01:30 to 00:00 shows 91 texts; the bound allows one to be skipped.
  ASSERT_GE(seen.size(), 90u);
  EXPECT_EQ(seen[1], "01:29");
  EXPECT_EQ(seen[seen.size() - 2], "00:01");
}

TEST_F(CountdownTest, NothingLeftShowsZeroAndRunsAtOnce) {
  for (TimeSpan left : {TimeSpan::zero(), TimeSpan(-5s)}) {
    runs = 0;
    // The placeholder proves that "00:00" is written afresh. No step follows, so text and action
    // must both come from within StartTask.
    field->SetText("x");
    owner->StartTask(UiExtensions::BeginCountDown(field, left, count, Clock()));
    EXPECT_EQ(field->text(), "00:00");
    EXPECT_EQ(runs, 1);
  }
}

TEST_F(CountdownTest, ADestroyedFieldEndsQuietly) {
  owner->StartTask(UiExtensions::BeginCountDown(field, 1s, count, Clock()));
  field->gameObject().Destroy();
  // 30 steps make 1.5 s, past the 1 s countdown. The action still runs once although the label is
  // gone.
  for (int i = 0; i < 30; ++i) Step(0.05);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace brimble
