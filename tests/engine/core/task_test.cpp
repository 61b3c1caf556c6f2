/*
 * Checks the coroutine tasks that components run, the queue that brings work to the main thread,
 * and the Random and Handle helpers. A task body runs up to its first wait inside StartTask, and
 * later Steps resume it once its wait is over. Tests write down what the body did and compare it
 * after each Step. The stop tests also keep an object with a recording destructor inside the
 * coroutine frame, which shows whether and how often that frame was released.
 */
#include <gtest/gtest.h>

#include <chrono>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/component_log_lines.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace eng {
namespace {

// Does nothing itself; it is there to own tasks.
struct Host : Component {};

// Holds a flag that tells whether the task's frame was released.
struct Guard {
  // Points at a flag outside the coroutine frame, since the flag is read after the frame, and this
  // object with it, is gone.
  bool* released;
  explicit Guard(bool* r) : released(r) {}
  ~Guard() { *released = true; }
};

class TaskTest : public ::testing::Test {
 protected:
  Engine engine;
  // Initialised from engine, so it must stay declared after it. The pointer does not own the
  // component.
  Host* host = engine.CreateObject("host")->AddComponent<Host>();
};

TEST_F(TaskTest, RunsToFirstWaitAtOnceThenOncePerFrame) {
  std::vector<int> seen;
  // State goes in as parameters and not as captures. Parameters live in the coroutine frame, while
  // captures live in the lambda object, a temporary that is gone once this statement ends and the
  // task is still waiting.
  host->StartTask([](std::vector<int>& s) -> Task {
    s.push_back(0);
    co_await NextFrame{};
    s.push_back(1);
    co_await NextFrame{};
    s.push_back(2);
  }(seen));
  EXPECT_EQ(seen, (std::vector<int>{0}));
  engine.Step(0.016);
  EXPECT_EQ(seen, (std::vector<int>{0, 1}));
  engine.Step(0.016);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(host->RunningTaskCount(), 0);
}

TEST_F(TaskTest, SecondsFollowScaledTimeAndRealtimeIgnoresScale) {
  bool scaled = false, real = false;
  host->StartTask([](bool& done) -> Task {
    co_await Seconds{1.0};
    done = true;
  }(scaled));
  host->StartTask([](bool& done) -> Task {
    co_await SecondsRealtime{1.0};
    done = true;
  }(real));
  // Ten steps of 0.1 advance real time by about 1.0 s but scaled time by only 0.5 s, so the first
  // loop ends just the realtime wait. The second loop brings scaled time to 1.0 s.
  engine.clock().SetTimeScale(0.5);
  for (int i = 0; i < 10; ++i) engine.Step(0.1);
  EXPECT_TRUE(real);
  EXPECT_FALSE(scaled);
  for (int i = 0; i < 10; ++i) engine.Step(0.1);
  EXPECT_TRUE(scaled);
}

TEST_F(TaskTest, ChildTaskRunsInsideParentAndParentGoesOnWhenItEnds) {
  std::vector<std::string> seen;
  auto child = [](std::vector<std::string>& s) -> Task {
    s.push_back("child start");
    co_await NextFrame{};
    s.push_back("child end");
  };
  host->StartTask([](std::vector<std::string>& s, auto makeChild) -> Task {
    s.push_back("parent");
    // Awaiting the child starts it at once, so child start is logged before any Step. When the
    // child ends, the parent goes on in that same Step and not a frame later.
    co_await makeChild(s);
    s.push_back("parent after");
  }(seen, child));
  EXPECT_EQ(seen, (std::vector<std::string>{"parent", "child start"}));
  engine.Step(0.016);
  EXPECT_EQ(seen, (std::vector<std::string>{"parent", "child start", "child end", "parent after"}));
}

TEST_F(TaskTest, WaitUntilPollsEachFrameAndPollableObjectsCanBeAwaited) {
  int counter = 0;
  // Offers only an IsDone method, which is enough for co_await to poll it. It holds a pointer, so
  // the copy kept in the task still sees later changes of the counter.
  struct Reply {
    const int* counter;
    bool IsDone() const { return *counter >= 3; }
  };
  bool byPredicate = false, byPollable = false;
  host->StartTask([](const int& c, bool& done) -> Task {
    co_await WaitUntil{[&c] { return c >= 2; }};
    done = true;
  }(counter, byPredicate));
  host->StartTask([](Reply r, bool& done) -> Task {
    co_await r;
    done = true;
  }(Reply{&counter}, byPollable));
  // Two rounds bring the counter to 2, which satisfies the predicate (at least 2) but not the
  // Reply (at least 3). One more round ends the other wait.
  for (int i = 0; i < 2; ++i) {
    ++counter;
    engine.Step(0.016);
  }
  EXPECT_TRUE(byPredicate);
  EXPECT_FALSE(byPollable);
  ++counter;
  engine.Step(0.016);
  EXPECT_TRUE(byPollable);
}

// Every way a task can be stopped: it must never resume and its frame must be released.
TEST_F(TaskTest, StoppedTasksNeverResumeAndReleaseTheirFrames) {
  enum class How { ByHandle, StopAll, Disable, Deactivate, Destroy, FromInside };
  for (How how : {How::ByHandle, How::StopAll, How::Disable, How::Deactivate, How::Destroy,
                  How::FromInside}) {
    SCOPED_TRACE(static_cast<int>(how));
    Engine e;
    Host* h = e.CreateObject("h")->AddComponent<Host>();
    bool resumed = false, released = false;
    // One body serves all the ways of stopping. Guard sits in its frame, so released turns true
    // only when the frame is destroyed.
    TaskHandle handle = h->StartTask([](Host* self, How how, bool& resumed, bool* rel) -> Task {
      Guard guard(rel);
      if (how == How::FromInside) {
        // Waits a frame first, so that the stop comes from a body resumed by Step and not from
        // within StartTask.
        co_await NextFrame{};
        self->StopAllTasks();
        co_await NextFrame{};  // suspends once more, then is released
      } else {
        co_await Seconds{1};
      }
      resumed = true;
    }(h, how, resumed, &released));
    switch (how) {
      case How::ByHandle:
        h->StopTask(handle);
        break;
      case How::StopAll:
        h->StopAllTasks();
        break;
      case How::Disable:
        h->SetEnabled(false);
        break;
      case How::Deactivate:
        h->gameObject().SetActive(false);
        break;
      case How::Destroy:
        h->gameObject().Destroy();
        break;
      case How::FromInside:
        break;
    }
    // 100 steps of 0.05 make 5 s, well past the 1 s wait, so a task that was merely forgotten
    // would have resumed by now. The frames also give Destroy, which acts at the end of a frame,
    // time to take effect.
    for (int i = 0; i < 100; ++i) e.Step(0.05);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(released);
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(TaskTest, StoppingANestedChainReleasesTheChildToo) {
  bool childReleased = false, resumed = false;
  auto child = [](bool* rel) -> Task {
    Guard g(rel);
    co_await Seconds{10};
  };
  TaskHandle handle = host->StartTask([](auto makeChild, bool* rel, bool& resumed) -> Task {
    co_await makeChild(rel);
    resumed = true;
  }(child, &childReleased, resumed));
  engine.Step(0.1);
  host->StopTask(handle);
  // The child's frame is released during StopTask itself. The 20 s step afterwards passes its 10 s
  // wait and shows that the parent does not resume either.
  EXPECT_TRUE(childReleased);
  engine.Step(20);
  EXPECT_FALSE(resumed);
}

// Runs an action when the frame that holds it ends.
struct OnRelease {
  std::function<void()> action;
  ~OnRelease() {
    // Calling an empty std::function throws, and a throw leaving a destructor would end the
    // program.
    if (action) action();
  }
};

// A frame that, as it ends, hides another object (whose component's tasks stop then) and stops
// its own owner's tasks again, as a call's end hides the loading screen.
TEST_F(TaskTest, AFrameThatStopsTasksAsItEndsIsReleasedOnce) {
  enum class How { StopAll, Destroy, DestroyEngine };
  for (How how : {How::StopAll, How::Destroy, How::DestroyEngine}) {
    SCOPED_TRACE(static_cast<int>(how));
    // Held by pointer so that one of the cases can destroy the engine while both tasks are
    // waiting.
    auto e = std::make_unique<Engine>();
    Host* a = e->CreateObject("a")->AddComponent<Host>();
    Host* b = e->CreateObject("b")->AddComponent<Host>();
    // Counters and not flags, so that a second release shows as 2.
    int aReleased = 0, bReleased = 0;
    auto task = [](int* released, std::function<void()> onEnd) -> Task {
      // Initialised in place. A temporary or a copy would run the action in its own destructor as
      // well and spoil the count.
      OnRelease end{[released, onEnd = std::move(onEnd)] {
        ++*released;
        if (onEnd) onEnd();
      }};
      co_await Seconds{10};
    };
    GameObject* bObject = &b->gameObject();
    // Runs while a's frame is being released: it stops b's task by hiding b, then asks a to stop
    // its tasks again in the middle of the first stop.
    a->StartTask(task(&aReleased, [a, bObject] {
      bObject->SetActive(false);
      a->StopAllTasks();
    }));
    b->StartTask(task(&bReleased, {}));
    e->Step(0.1);
    switch (how) {
      case How::StopAll:
        a->StopAllTasks();
        break;
      case How::Destroy:
        a->gameObject().Destroy();
        break;
      case How::DestroyEngine:
        e.reset();
        break;
    }
    if (e) {
      e->StepFrames(3, 0.1);
      EXPECT_EQ(e->tasks().RunningCount(), 0);
    }
    EXPECT_EQ(aReleased, 1);
    EXPECT_EQ(bReleased, 1);
  }
}

TEST_F(TaskTest, InactiveComponentRefusesToStartTasks) {
  host->gameObject().SetActive(false);
  bool ran = false;
  LogCapture logs;
  TaskHandle h = host->StartTask([](bool& r) -> Task {
    // A started task runs at once to its first wait, so this line would have run if StartTask had
    // accepted it.
    r = true;
    co_return;
  }(ran));
  EXPECT_FALSE(ran);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(logs.Contains(kTaskOnInactiveObject));
}

TEST_F(TaskTest, EndOfFrameRunsAfterLateUpdateOfTheSameFrame) {
  std::vector<std::string> seen;
  struct Late : Component {
    std::vector<std::string>* seen;
    void LateUpdate() override { seen->push_back("late"); }
  };
  engine.CreateObject("late")->AddComponent<Late>()->seen = &seen;
  host->StartTask([](std::vector<std::string>& s) -> Task {
    co_await EndOfFrame{};
    s.push_back("end of frame");
  }(seen));
  engine.Step(0.016);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], "late");
  EXPECT_EQ(seen[1], "end of frame");
}

TEST(MainThreadQueue, PostsFromOtherThreadsRunInOrderOnTheFrame) {
  Engine engine;
  std::vector<int> seen;
  std::thread worker([&] {
    // The index is captured by value, because the actions run long after the loop has moved on.
    for (int i = 0; i < 1000; ++i) engine.mainThread().Post([&seen, i] { seen.push_back(i); });
  });
  worker.join();
  // The posts are complete, yet nothing ran on the worker thread. Step, on this thread, runs them.
  EXPECT_TRUE(seen.empty());
  engine.Step(0.016);
  ASSERT_EQ(seen.size(), 1000u);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(seen[static_cast<size_t>(i)], i);
}

TEST(MainThreadQueue, ActionsPostedWhileDrainingRunNextFrame) {
  Engine engine;
  std::vector<std::string> seen;
  engine.mainThread().Post([&] {
    seen.push_back("first");
    // Posted from inside a running action and held over to the next frame. Otherwise an action
    // that reposts itself would keep Step from returning.
    engine.mainThread().Post([&] { seen.push_back("second"); });
  });
  engine.Step(0.016);
  EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
  engine.Step(0.016);
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
}

TEST(MainThreadQueue, AWaitEndsWhenAnotherThreadPostsOrAtItsDeadline) {
  MainThreadQueue queue;
  const auto now = std::chrono::steady_clock::now();
  EXPECT_FALSE(queue.WaitUntil(now)) << "nothing posted, the deadline passed";
  bool ran = false;
  // The post may land before the wait begins or during it; the wait reports true in both cases.
  std::thread worker([&] { queue.Post([&ran] { ran = true; }); });
  // A minute is never reached: the post ends the wait.
  EXPECT_TRUE(queue.WaitUntil(now + std::chrono::minutes(1)));
  worker.join();
  EXPECT_FALSE(ran) << "waiting runs nothing";
  // The deadline is past, but the posted action has not run yet, so the answer is still true. It
  // turns false once Drain has run it.
  EXPECT_TRUE(queue.WaitUntil(now)) << "still waiting to run";
  EXPECT_EQ(queue.Drain(), 1);
  EXPECT_TRUE(ran);
  EXPECT_FALSE(queue.WaitUntil(now));
}

TEST(Random, SeededSourcesRepeatAndShuffleKeepsTheItems) {
  Random a(42), b(42);
  std::vector<int> xs{1, 2, 3, 4, 5, 6, 7, 8}, ys = xs;
  a.Shuffle(xs);
  b.Shuffle(ys);
  EXPECT_EQ(xs, ys);
  std::vector<int> sorted = xs;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // The upper bound is excluded: Range(3, 6) may give 3, 4 or 5. An empty range such as (5, 5)
  // gives its lower bound.
  for (int i = 0; i < 1000; ++i) {
    int v = a.Range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
  }
  EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(Handle, ReadsEmptyOnceTheComponentIsDestroyed) {
  Engine engine;
  Host* h = engine.CreateObject("h")->AddComponent<Host>();
  Handle<Component> handle(h);
  EXPECT_EQ(handle.get(), h);
  // Destroys the component and not its object. The handle reads empty after the next frame.
  h->Destroy();
  engine.Step(0.016);
  EXPECT_FALSE(handle);
  EXPECT_EQ(engine.FindObjectOfType<Host>(), nullptr);
}

}  // namespace
}  // namespace eng
