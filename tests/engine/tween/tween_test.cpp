/*
 * Steps an engine by hand and checks what tweens write through their setters, which callbacks they
 * fire and in what order, and what remains active afterwards. Most cases use the fixture's
 * quarter-second frames, in which a one-second linear tween from 0 to 10 passes 2.5, 5 and 7.5.
 * The fixture's value, other and journal are shared by its helpers and the test bodies, so loops
 * over cases reset what they use. Targets are just addresses used as tags; links to a component's
 * life, which stop a tween silently, are tested apart from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/tween_log_lines.h"
#include "tests/engine/tween/tween_fixture.h"

namespace eng {
namespace {

using Journal = std::vector<std::string>;

class TweenTest : public testing::TweenFixture {};

TEST_F(TweenTest, MovesThroughTheMidpointToTheEndAndStops) {
  Tween t = Linear(10, 1);
  Steps(2);
  EXPECT_FLOAT_EQ(value, 5);
  EXPECT_TRUE(t.IsPlaying());
  Steps(2);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_TRUE(t.IsDone());
  EXPECT_FALSE(t.IsActive());
  // A write from outside survives the next frame, so the finished tween no longer calls its
  // setter.
  value = 3;
  Steps(1);
  EXPECT_FLOAT_EQ(value, 3);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuadAndCanBeChanged) {
  tweens.To([this] { return value; }, [this](float v) { value = v; }, 10.0f, 1);
  Steps(2);
  // OutQuad at half gives 0.75 of the way to 10; a linear tween would be at 5.
  EXPECT_FLOAT_EQ(value, 7.5f);

  tweens.SetDefaultEase(EaseType::InQuad);
  tweens.To([this] { return other; }, [this](float v) { other = v; }, 10.0f, 1)
      .SetEase(Ease());  // unset: the default
  // An unset ease resolves to the manager's current default, now InQuad: 0.5 * 0.5 * 10 = 2.5.
  Steps(2);
  EXPECT_FLOAT_EQ(other, 2.5f);
}

TEST_F(TweenTest, EasesAndKeyframedCurvesShapeTheValue) {
  Linear(10, 1).SetEase(EaseType::OutBack);
  Linear(other, 10, 1).SetEase(AnimationCurve({{0, 0}, {1, 1}}));
  Steps(2);
  // OutBack overshoots to 1.0876975 at half, and the value is not clamped to the end: setters must
  // accept numbers beyond it.
  EXPECT_NEAR(value, 10.876975f, 1e-4f);
  EXPECT_FLOAT_EQ(other, 5);
  Steps(2);
  EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, VectorsAndColoursMoveComponentWise) {
  Vec2 pos{0, 0};
  Vec3 scale{1, 1, 1};
  Color color{1, 1, 1, 0};
  tweens.To([&] { return pos; }, [&](Vec2 v) { pos = v; }, Vec2{10, -20}, 1)
      .SetEase(EaseType::Linear);
  tweens.To([&] { return scale; }, [&](Vec3 v) { scale = v; }, Vec3{3, 1, 0}, 1)
      .SetEase(EaseType::Linear);
  tweens.To([&] { return color; }, [&](Color c) { color = c; }, Color{0, 1, 1, 1}, 1)
      .SetEase(EaseType::Linear);
  // At half time each component is midway between its own start and end, falling ones too: y goes
  // from 0 to -20 and is at -10, and alpha from 0 to 1 is at 0.5.
  Steps(2);
  EXPECT_EQ(pos, (Vec2{5, -10}));
  EXPECT_EQ(scale, (Vec3{2, 1, 0.5f}));
  EXPECT_EQ(color, (Color{0.5f, 1, 1, 0.5f}));
}

// The value and the journal expected right after stop runs, and again a second later.
struct StopCase {
  const char* name;
  void (*stop)(Tween&);
  float value;
  Journal journal;
};

TEST_F(TweenTest, CompleteJumpsToTheEndAndFiresKillStopsWhereItIs) {
  const StopCase cases[] = {
      {"Complete", [](Tween& t) { t.Complete(); }, 10, {"complete", "kill"}},
      {"Kill", [](Tween& t) { t.Kill(); }, 5, {"kill"}},
      {"Kill(complete)", [](Tween& t) { t.Kill(true); }, 10, {"complete", "kill"}},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    value = 0;
    journal.clear();
    Tween t = Linear(10, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    Steps(2);
    // Stopping acts at once, without waiting for a frame. Completing fires OnComplete and then
    // OnKill, so cleanup put in OnKill runs either way; a plain Kill leaves the value at 5 and
    // skips OnComplete.
    c.stop(t);
    EXPECT_FLOAT_EQ(value, c.value);
    EXPECT_EQ(journal, c.journal);
    EXPECT_TRUE(t.IsDone());
    EXPECT_FALSE(t.IsActive());
    Steps(4);
    EXPECT_FLOAT_EQ(value, c.value);
    EXPECT_EQ(journal, c.journal);  // nothing fires twice
  }
}

TEST_F(TweenTest, DelayHoldsTheStartAndReadsTheStartValueWhenItEnds) {
  Tween t = Linear(10, 1).SetDelay(0.5f).OnStart(Note("start"));
  Steps(1);
  value = 2;  // moved by someone else during the delay
  // The delay ends exactly on this frame: OnStart fires, but the value has not moved yet.
  Steps(1);
  EXPECT_FLOAT_EQ(value, 2);
  EXPECT_EQ(journal, Journal{"start"});
  Steps(2);
  // The start was read as 2 when the delay ended, so half way is 2 + (10 - 2) * 0.5 = 6. A start
  // read at creation would give 5.
  EXPECT_FLOAT_EQ(value, 6);
  Steps(2);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_TRUE(t.IsComplete());
}

struct LoopCase {
  LoopType type;
  float atQuarterOfSecondLoop;
  float atEnd;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  const LoopCase cases[] = {
      {LoopType::Restart, 2.5f, 10},
      {LoopType::Yoyo, 7.5f, 0},
      {LoopType::Incremental, 12.5f, 20},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    value = 0;
    int completes = 0;
    Tween t = Linear(10, 1).SetLoops(2, c.type).OnComplete([&] { ++completes; });
    // Duration covers all loops, not just one pass.
    EXPECT_FLOAT_EQ(t.Duration(), 2);
    // 1.25 s is a quarter into the second loop. Restart is at 2.5 again, Yoyo comes back from 10
    // to 7.5, and Incremental goes on from 10 to 12.5.
    Steps(5);
    EXPECT_FLOAT_EQ(value, c.atQuarterOfSecondLoop);
    EXPECT_EQ(t.CompletedLoops(), 1);
    Steps(3);
    EXPECT_FLOAT_EQ(value, c.atEnd);
    // OnComplete fires once for the whole tween, not once per loop.
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t.IsDone());
  }
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilledAndCompleteEndsTheCurrentLoop) {
  Tween t = Linear(10, 1).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("complete"));
  EXPECT_TRUE(std::isinf(t.Duration()));
  Steps(41);  // ten seconds and a quarter: a quarter into an even loop
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_FLOAT_EQ(value, 2.5f);
  Tween u = Linear(other, 10, 1).SetLoops(-1);
  Steps(1);
  u.Kill();
  // Killing an endless tween leaves it where it was, after one frame.
  EXPECT_FLOAT_EQ(other, 2.5f);
  EXPECT_TRUE(u.IsDone());

  Steps(3);  // now going back, a quarter into an odd loop
  // 45 frames make 11.25 s; loop 11, counted from zero, runs from 10 back to 0.
  EXPECT_FLOAT_EQ(value, 7.5f);
  // An endless tween has no last loop to jump to, so Complete takes the end of the loop it is in.
  t.Complete();
  EXPECT_FLOAT_EQ(value, 0);  // the end of the backward loop
  EXPECT_EQ(journal, Journal{"complete"});
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, FromJumpsAtOnceAndByCountsFromTheStart) {
  value = 4;
  // From swaps the roles: the value now, 4, becomes the end, and the given 0 the start, which is
  // written on creation.
  tweens.From([this] { return value; }, [this](float v) { value = v; }, 0.0f, 1)
      .SetEase(EaseType::Linear);
  EXPECT_FLOAT_EQ(value, 0);  // before any frame
  other = 4;
  tweens.By([this] { return other; }, [this](float v) { other = v; }, 2.0f, 1)
      .SetEase(EaseType::Linear);
  float third = 1;
  Linear(third, 3, 1).SetRelative();
  // Half way, By is at 4 + 2 * 0.5 = 5. SetRelative reads the end of 3 as an offset in the same
  // way: 1 + 3 * 0.5 = 2.5, bound for 4.
  Steps(2);
  EXPECT_FLOAT_EQ(value, 2);
  EXPECT_FLOAT_EQ(other, 5);
  EXPECT_FLOAT_EQ(third, 2.5f);
  Steps(2);
  EXPECT_FLOAT_EQ(value, 4);
  EXPECT_FLOAT_EQ(other, 6);
  EXPECT_FLOAT_EQ(third, 4);
}

TEST_F(TweenTest, PauseHoldsAndPlayGoesOn) {
  Tween t = Linear(10, 1);
  Steps(1);
  t.Pause();
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  // A full second, more than the tween had left, so it would have ended here had the pause not
  // stopped its time.
  Steps(4);
  EXPECT_FLOAT_EQ(value, 2.5f);
  t.Play();
  Steps(1);
  EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
  engine.clock().SetTimeScale(0);
  Linear(10, 1);
  // SetUpdate(true) takes the tween off the scaled clock.
  Linear(other, 10, 1).SetUpdate(true);
  Steps(2);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_FLOAT_EQ(other, 5);
  engine.clock().SetTimeScale(2);
  // At double speed this one frame gives the scaled tween half a second and the unscaled one its
  // usual quarter.
  Steps(1);
  EXPECT_FLOAT_EQ(value, 5);
  EXPECT_FLOAT_EQ(other, 7.5f);
}

TEST_F(TweenTest, KillByTargetStopsItsTweensAndTheHeldOnesOnly) {
  int node = 0, otherNode = 0;
  float held = 0, sibling = 0;
  Linear(10, 1).SetTarget(&node).OnKill(Note("a"));
  Linear(other, 10, 1).SetTarget(&otherNode);
  Sequence s = tweens.CreateSequence();
  s.Append(Linear(held, 10, 1).SetTarget(&node)).Join(Linear(sibling, 10, 1));
  Steps(1);
  // The count includes the tween held in the sequence; its untagged sibling and the sequence
  // itself are left alone.
  EXPECT_EQ(tweens.Kill(&node), 2);
  EXPECT_EQ(journal, Journal{"a"});
  Steps(1);
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_FLOAT_EQ(held, 2.5f);
  EXPECT_FLOAT_EQ(other, 5);
  EXPECT_FLOAT_EQ(sibling, 5);  // the sequence runs on without the killed tween
  EXPECT_TRUE(s.IsActive());

  // With complete set, the tweens jump to their ends before they die. The second kill then finds
  // nothing left under that tag.
  EXPECT_EQ(tweens.Kill(&otherNode, true), 1);
  EXPECT_FLOAT_EQ(other, 10);
  EXPECT_EQ(tweens.Kill(&otherNode), 0);
}

TEST_F(TweenTest, KillByTargetFollowsRetaggingNestingAndCallbacks) {
  int a = 0, b = 0;
  float held = 0, deep = 0, fresh = 0;
  // Retagged: only the last tag counts.
  Linear(10, 1).SetTarget(&a).SetTarget(&b);
  // Two sequences deep.
  Sequence inner = tweens.CreateSequence();
  // The tag is on the innermost tween, so the kill has to reach it through two holders that carry
  // no tag.
  inner.Append(Linear(deep, 10, 1).SetTarget(&a));
  Sequence outer = tweens.CreateSequence();
  outer.Append(Linear(held, 10, 1)).Join(inner);
  // A kill callback that starts a new tween on the same target: the new one lives on.
  Linear(other, 10, 1).SetTarget(&a).OnKill([&] { Linear(fresh, 10, 1).SetTarget(&a); });
  Steps(1);
  // Counts the deep tween and the one on other. The tween its OnKill starts is neither counted nor
  // stopped, or a callback that always restarts itself would keep the kill from ending.
  EXPECT_EQ(tweens.Kill(&a), 2);
  Steps(1);
  EXPECT_FLOAT_EQ(value, 5);  // retagged to b
  EXPECT_FLOAT_EQ(deep, 2.5f);
  EXPECT_FLOAT_EQ(held, 5);
  EXPECT_FLOAT_EQ(fresh, 2.5f);
  EXPECT_EQ(tweens.Kill(&a), 1);  // the fresh one
  EXPECT_EQ(tweens.Kill(&b), 1);
  // A sequence tagged like what it holds stops as one.
  Sequence tagged = tweens.CreateSequence();
  tagged.Append(Linear(held, 0, 1).SetTarget(&a)).SetTarget(&a);
  // Stopping the sequence stops the tagged tween it holds, so the pair counts as one.
  EXPECT_EQ(tweens.Kill(&a), 1);
  EXPECT_FALSE(tagged.IsActive());
}

TEST_F(TweenTest, TheTargetIndexHoldsThroughKillsFromCallbacksRetagsAndDoubleKills) {
  int a = 0, b = 0;
  float x = 0, y = 0, z = 0;
  // Each kill callback kills the next tween of the same target, and a completion tags a new
  // tween with it: one pass stops each of the three once, the new one lives on.
  Tween second, third;
  // The callbacks capture second and third by reference because both handles are still empty here
  // and are filled in below.
  Linear(x, 10, 1).SetTarget(&a).OnKill([&] {
    journal.push_back("first");
    second.Kill();
    Linear(other, 10, 1).SetTarget(&a);
  });
  second = Linear(y, 10, 1).SetTarget(&a).OnKill([&] {
    journal.push_back("second");
    third.Kill();
  });
  third = Linear(z, 10, 1).SetTarget(&a).OnKill(Note("third"));
  EXPECT_EQ(tweens.Kill(&a, true), 1) << "the others were killed by the first one's callback";
  EXPECT_EQ(journal, (Journal{"first", "second", "third"}));
  // The pass was asked to complete, so x jumped to its end before its callbacks ran.
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_EQ(tweens.Count(&a), 1);

  // A tween killed alone, then by its target, and its handle killed again: counted once.
  Tween lone = Linear(5, 1).SetTarget(&b).OnKill(Note("lone"));
  lone.Kill();
  lone.Kill();
  EXPECT_EQ(tweens.Kill(&b), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "lone"), 1);
  // A dead tween keeps its tag but is in no list; retagging it indexes nothing.
  lone.SetTarget(&a);
  EXPECT_EQ(lone.target(), &a);
  EXPECT_EQ(tweens.Count(&a), 1);
  // Retagging a live tween moves it between lists; back to none leaves both.
  Tween moved = Linear(y, 0, 1).SetTarget(&a).SetTarget(&b);
  EXPECT_EQ(tweens.Count(&a), 1);
  EXPECT_EQ(tweens.Count(&b), 1);
  // A null target means untagged. Kill(nullptr) must not take it as a tag, or it would stop the
  // untagged tweens, this one among them.
  moved.SetTarget(nullptr);
  EXPECT_FALSE(tweens.Has(&b));
  EXPECT_EQ(tweens.Kill(nullptr), 0);
  EXPECT_TRUE(moved.IsActive());
}

TEST_F(TweenTest, ManyTargetsEachKeepTheirOwnTweens) {
  // Several thousand tweens over a thousand targets, the way a long match piles them up.
  constexpr int kTargets = 1000;
  // Both vectors get their full size up front: element addresses serve as tags and the setters
  // hold references to elements, so growing either would leave them dangling.
  std::vector<int> targets(kTargets);
  std::vector<float> values(kTargets * 3);
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < kTargets; ++i)
      Linear(values[static_cast<size_t>(round * kTargets + i)], 10, 1 + round)
          .SetTarget(&targets[static_cast<size_t>(i)]);
  Steps(1);
  // Every second target loses its three tweens, one per round, which leaves 500 * 3 = 1500.
  for (int i = 0; i < kTargets; i += 2) EXPECT_EQ(tweens.Kill(&targets[static_cast<size_t>(i)]), 3);
  EXPECT_EQ(tweens.ActiveCount(), kTargets / 2 * 3);
  for (int i = 0; i < kTargets; ++i) {
    EXPECT_EQ(tweens.Has(&targets[static_cast<size_t>(i)]), i % 2 == 1);
    EXPECT_EQ(tweens.Count(&targets[static_cast<size_t>(i)]), i % 2 == 1 ? 3 : 0);
  }
  // Now at 2.25 s. The rounds last 1, 2 and 3 s, so an odd target has just its third tween left.
  Steps(8);  // the first two rounds end by themselves and leave the index
  EXPECT_EQ(tweens.Count(&targets[1]), 1);
  EXPECT_FLOAT_EQ(values[1], 10);
  EXPECT_FLOAT_EQ(values[0], 2.5f) << "killed where it was";
  Steps(4);
  EXPECT_EQ(tweens.ActiveCount(), 0);
  EXPECT_FALSE(tweens.Has(&targets[1]));
}

TEST_F(TweenTest, RestartRunsOnFromWhereTheValueIsAsANewTweenWould) {
  int completions = 0;
  int target = 0;
  Tween t = Linear(10, 1).SetTarget(&target).OnComplete([&] { ++completions; });
  Steps(2);
  ASSERT_FLOAT_EQ(value, 5);
  // Restart reuses the live tween with its tag and callbacks, takes the current 5 as the new start
  // and begins its time anew.
  ASSERT_TRUE(tweens.Restart<float>(t, 20, 1));
  Steps(1);
  EXPECT_FLOAT_EQ(value, 5 + 15 * 0.25f);
  EXPECT_EQ(tweens.Count(&target), 1);
  Steps(3);
  EXPECT_FLOAT_EQ(value, 20);
  // The abandoned first run does not report a completion.
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tweens.Has(&target));
  // What it refuses, changing nothing.
  EXPECT_FALSE(tweens.Restart<float>(t, 0, 1));  // dead
  Tween from = tweens.From([this] { return other; }, [this](float x) { other = x; }, 4.0f, 1);
  // A From tween is refused, since its start was given rather than read from the value.
  EXPECT_FALSE(tweens.Restart<float>(from, 0, 1));
  Tween vector = tweens.To<Vec2>([] { return Vec2{}; }, [](Vec2) {}, Vec2{1, 1}, 1);
  // The type asked for must be the one the tween was made with; this one moves a Vec2.
  EXPECT_FALSE(tweens.Restart<float>(vector, 0, 1));
  Sequence s = tweens.CreateSequence();
  Tween held = Linear(other, 1, 1);
  s.Append(held);
  // A tween in a sequence has its place on that timeline, so it cannot be restarted on its own.
  EXPECT_FALSE(tweens.Restart<float>(held, 0, 1));
  EXPECT_FALSE(tweens.Restart<float>(Tween(), 0, 1));
}

// The tweened value lives inside the component, so it goes away together with it.
struct Mover : Component {
  float value = 0;
};

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedKillsItselfSilently) {
  GameObject* go = engine.CreateObject("mover");
  Mover* m = go->AddComponent<Mover>();
  // Both accessors hold a plain pointer to the component and must not run after it is destroyed.
  // The link to its alive token is what keeps the tweens from calling them.
  auto get = [m] { return m->value; };
  auto set = [m](float v) { m->value = v; };
  tweens.To(get, set, 10.0f, 1)
      .SetLink(m->AliveToken())
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  Sequence s = tweens.CreateSequence();
  s.Append(tweens.To(get, set, 10.0f, 1).SetLink(m->AliveToken()).OnKill(Note("held")))
      .Join(Linear(10, 1));
  Steps(1);
  go->Destroy();
  Steps(2);  // the object goes at the end of the first of these frames
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(tweens.ActiveCount(), 1);  // the sequence, still moving its other tween
  // The untagged tween kept moving through all three frames, so losing its neighbour did not stall
  // the sequence.
  EXPECT_FLOAT_EQ(value, 7.5f);
  Steps(2);
  EXPECT_TRUE(s.IsDone());
  EXPECT_TRUE(journal.empty());  // the dead tween's OnKill stays silent with its sequence too
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensDuringTheUpdate) {
  Tween victim;
  Tween spawned;
  Tween self;
  // All three handles are declared beforehand so that this callback can capture them by reference;
  // victim is assigned only after the callback is made. The callback runs once, as self kills
  // itself in it.
  self = Linear(10, 1).OnUpdate([&] {
    victim.Kill();
    spawned = Linear(other, 20, 0.25f);
    self.Kill();
    tweens.Kill(&victim);  // nothing tagged; must not disturb the running loop
  });
  victim = Linear(other, 10, 1);  // updated after `self` in the same frame
  Steps(1);
  EXPECT_TRUE(self.IsDone());
  EXPECT_TRUE(victim.IsDone());
  // OnUpdate comes after the setter, so this frame's move was written before the tween killed
  // itself.
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_FLOAT_EQ(other, 0);  // the victim was killed before it moved; the new one waits
  EXPECT_TRUE(spawned.IsPlaying());
  // The spawned tween gets its first time in this frame, and its quarter second is over at once.
  Steps(1);
  EXPECT_FLOAT_EQ(other, 20);

  // KillAll from inside the update also stops the tween made after this one, which has not had its
  // turn yet.
  Tween last = Linear(5, 1).OnUpdate([this] { tweens.KillAll(); });
  Linear(other, 0, 1);
  Steps(2);
  EXPECT_TRUE(last.IsDone());
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, ADeadTweenLetsGoOfItsCallbacks) {
  auto held = std::make_shared<int>(0);
  Tween t = Linear(10, 0.25f);
  // The callback stored in the tween holds a handle to that same tween, a cycle that would keep
  // both alive. Dropping the callbacks when the tween dies breaks it, which the count of held
  // shows by going from 2 back to 1.
  t.OnComplete([t, held] {});  // holds its own handle
  EXPECT_EQ(held.use_count(), 2);
  Steps(2);
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_TRUE(t.IsComplete());
}

TEST_F(TweenTest, EmptyHandlesAndMissingAccessorsAreHarmless) {
  Tween none;
  none.Kill();
  none.Complete();
  // Setters on an empty handle return a handle that can be chained further, and the callback is
  // dropped.
  none.SetDelay(1).SetLoops(2).OnComplete(Note("never"));
  EXPECT_TRUE(none.IsDone());
  EXPECT_FALSE(none.IsActive());
  LogCapture log;
  // A missing getter gives an empty handle and a log line rather than a tween that fails on its
  // first frame.
  Tween bad = tweens.To<float>(
      nullptr, [](float) {}, 1.0f, 1);
  EXPECT_FALSE(bad);
  EXPECT_TRUE(log.Contains(kTweenNeedsGetterAndSetter));
}

struct RotateCase {
  RotateMode mode;
  float from;
  float to;
  float atHalf;
  float atEnd;
};

TEST_F(TweenTest, RotationsTurnTheShortWayAsGivenOrByAnAddedAngle) {
  // Fast turns by the shorter way and does not wrap the result: 350 to 10 adds 20 and ends at 370,
  // while 10 to 350 subtracts 20 and ends at -10. FastBeyond360 goes to the number given, full
  // turns included, and Add treats it as an offset: 30 + 90 = 120.
  const RotateCase cases[] = {
      {RotateMode::Fast, 350, 10, 360, 370},
      {RotateMode::Fast, 10, 350, 0, -10},
      {RotateMode::FastBeyond360, 0, 720, 360, 720},
      {RotateMode::Add, 30, 90, 75, 120},
  };
  for (const RotateCase& c : cases) {
    SCOPED_TRACE(c.from);
    value = c.from;
    tweens.Rotate([this] { return value; }, [this](float v) { value = v; }, c.to, 1, c.mode)
        .SetEase(EaseType::Linear);
    Steps(2);
    EXPECT_FLOAT_EQ(value, c.atHalf);
    Steps(2);
    EXPECT_FLOAT_EQ(value, c.atEnd);
  }
  Vec3 angles{0, 270, 90};
  tweens
      .Rotate([&] { return angles; }, [&](Vec3 v) { angles = v; }, Vec3{0, 0, 0}, 1,
              RotateMode::Fast)
      .SetEase(EaseType::Linear);
  Steps(2);
  // Each axis picks its own direction: y climbs from 270 towards 360, z falls from 90 to 0.
  EXPECT_EQ(angles, (Vec3{0, 315, 45}));
}

TEST_F(TweenTest, ShakesStayWithinTheirStrengthAndEndWhereTheyBegan) {
  // A fixed seed keeps the shake the same from run to run, and the replay below depends on it.
  tweens.random().Seed(7);
  Vec2 pos{100, 50};
  float angle = 30;
  tweens.Shake([&] { return pos; }, [&](Vec2 v) { pos = v; }, 1,
               {.strength = {10, 4}, .vibrato = 12, .randomness = 90, .fadeOut = true});
  tweens.Shake([&] { return angle; }, [&](float v) { angle = v; }, 1,
               {.strength = 15, .vibrato = 0, .fadeOut = false});
  float farthest = 0;
  std::vector<float> path;
  // Fifteen steps of a sixteenth stay inside the one-second shakes; the sixteenth step, after the
  // loop, ends them, and both values must be back exactly where they began.
  for (int i = 0; i < 15; ++i) {
    engine.Step(1.0 / 16);
    EXPECT_LE(std::abs(pos.x - 100), 10.001f);
    EXPECT_LE(std::abs(pos.y - 50), 4.001f);
    EXPECT_LE(std::abs(angle - 30), 15.001f);
    farthest = std::max(farthest, std::abs(pos.x - 100) + std::abs(angle - 30));
    path.push_back(pos.x);
  }
  // Without this, a shake that did not move at all would pass the limits above.
  EXPECT_GT(farthest, 1);
  engine.Step(1.0 / 16);
  EXPECT_EQ(pos, (Vec2{100, 50}));
  EXPECT_FLOAT_EQ(angle, 30);

  // The same seed gives the same shake.
  tweens.random().Seed(7);
  pos = {100, 50};
  // Just the position shake is made again, so its path must not depend on the angle shake that
  // followed it the first time.
  tweens.Shake([&] { return pos; }, [&](Vec2 v) { pos = v; }, 1,
               {.strength = {10, 4}, .vibrato = 12, .randomness = 90, .fadeOut = true});
  for (int i = 0; i < 15; ++i) {
    engine.Step(1.0 / 16);
    EXPECT_FLOAT_EQ(pos.x, path[static_cast<size_t>(i)]);
  }
}

struct Host : Component {};

TEST_F(TweenTest, ATaskWaitsForATweenOrASequence) {
  Host* host = engine.CreateObject("host")->AddComponent<Host>();
  // The lambda captures nothing and gets the fixture as a parameter: a coroutine keeps its
  // parameters in its frame, but captures would be gone with the temporary lambda once it first
  // suspends.
  host->StartTask([](TweenTest& f) -> Task {
    co_await f.Linear(10, 1);
    f.journal.push_back("tween done");
    Sequence s = f.tweens.CreateSequence();
    s.Append(f.Linear(f.other, 1, 0.5f)).AppendInterval(0.25f);
    co_await s;
    f.journal.push_back("sequence done");
    co_await Tween();  // an empty handle is done at once
    f.journal.push_back("empty done");
  }(*this));
  Steps(4);  // the tween ends in the fourth frame's tween phase, after the task phase
  EXPECT_TRUE(journal.empty());
  Steps(1);  // the sequence made now moves in this frame already
  EXPECT_EQ(journal, Journal{"tween done"});
  EXPECT_FLOAT_EQ(value, 10);
  // The sequence lasts 0.5 + 0.25 = 0.75 s and ends in the tween phase of this second frame, too
  // late for the task to see it before the next one.
  Steps(2);
  EXPECT_EQ(journal, Journal{"tween done"});
  Steps(1);
  EXPECT_EQ(journal, (Journal{"tween done", "sequence done"}));
  // Awaiting a handle that is already done still costs a frame: "empty done" comes one frame after
  // "sequence done".
  Steps(1);
  EXPECT_EQ(journal, (Journal{"tween done", "sequence done", "empty done"}));
}

TEST_F(TweenTest, AKilledTweenReleasesItsWaitingTask) {
  Host* host = engine.CreateObject("host")->AddComponent<Host>();
  // Far longer than the test runs, so the kill alone can release the task.
  Tween t = Linear(10, 100);
  host->StartTask([](Tween awaited, Journal& j) -> Task {
    co_await awaited;
    j.push_back("resumed");
  }(t, journal));
  Steps(2);
  t.Kill();
  // The task resumes in its own phase of the next frame, not inside Kill.
  Steps(1);
  EXPECT_EQ(journal, Journal{"resumed"});
}

}  // namespace
}  // namespace eng
