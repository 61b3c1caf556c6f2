/*
 * Builds sequences from the fixture's tweens and callbacks, steps the engine a quarter second at a
 * time, and checks both the tweened values and the order of the journal entries. Placing calls
 * come first and fix the timeline; once a sequence has run or is held by another, it takes no more
 * entries. The later tests cover loops, nesting, and the difference between completing and
 * killing.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/tween/tween_log_lines.h"
#include "tests/engine/tween/tween_fixture.h"

namespace eng {
namespace {

using Journal = std::vector<std::string>;

class SequenceTest : public testing::TweenFixture {
 protected:
  // Tweens v to 1 and journals the name with "+" when the tween starts and with "!" when it
  // completes.
  Tween Noted(float& v, float duration, const std::string& name) {
    return Linear(v, 1, duration).OnStart(Note(name + "+")).OnComplete(Note(name + "!"));
  }
  // Closes each frame with "|", so the journal shows which frame an event fell in as well as its
  // order.
  void StepsNoted(int frames) {
    for (int i = 0; i < frames; ++i) {
      Steps(1);
      journal.push_back("|");
    }
  }
  float a = 0, b = 0, c = 0, d = 0;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksRunInTimelineOrder) {
  Sequence s = tweens.CreateSequence();
  s.Append(Noted(a, 1, "a"))                // 0 .. 1
      .Join(Noted(b, 0.5f, "b"))            // 0 .. 0.5
      .AppendInterval(0.5f)                 // 1 .. 1.5
      .AppendCallback(Note("callback"))     // 1.5
      .Insert(0.25f, Noted(c, 0.25f, "c"))  // 0.25 .. 0.5
      .Append(Noted(d, 1, "d"));            // 1.5 .. 2.5
  s.OnComplete(Note("sequence!"));
  // Append places at the current end, so the inserted c, over by 0.5, does not move d: 1 + 0.5 + 1
  // = 2.5.
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  StepsNoted(10);
  // An entry whose time is reached exactly at a frame's end runs in that frame: c starts in the
  // first one, at 0.25. At 1.5 the callback precedes d's start, and at 2.5 d completes before its
  // sequence does.
  EXPECT_EQ(journal, (Journal{"a+",       "b+", "c+",        "|",       // 0.25
                              "b!",       "c!", "|",         "|",       // 0.5, 0.75
                              "a!",       "|",  "|",                    // 1, 1.25
                              "callback", "d+", "|",         "|", "|",  // 1.5 .. 2
                              "|",        "d!", "sequence!", "|"}));    // 2.25, 2.5
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(d, 1);
  EXPECT_TRUE(s.IsDone());
}

TEST_F(SequenceTest, HeldTweensReadTheirStartWhenReachedAndKeepTheirDelays) {
  Sequence s = tweens.CreateSequence();
  s.Append(Linear(10, 1)).Append(Linear(20, 1));
  s.Append(Linear(b, 1, 1).SetDelay(0.5f));  // the delay becomes a gap on the timeline
  EXPECT_FLOAT_EQ(s.Duration(), 3.5f);
  Steps(6);
  EXPECT_FLOAT_EQ(value, 15);  // the second tween started from where the first ended
  // 2.75 s in all: b starts at 2 + 0.5 = 2.5 and is a quarter second along.
  Steps(5);
  EXPECT_FLOAT_EQ(b, 0.25f);
}

TEST_F(SequenceTest, PrependIntervalDelaysEverythingPlacedSoFar) {
  Sequence s = tweens.CreateSequence();
  // The prepended gap moves the tween to 0.5 .. 1.5 and the callback from 0 to 0.5, so neither
  // acts before the second frame.
  s.Append(Linear(10, 1)).InsertCallback(0, Note("at zero")).PrependInterval(0.5f);
  s.Join(Linear(b, 1, 0.5f));  // joins the last placed entry, which moved along
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  Steps(2);
  EXPECT_EQ(journal, Journal{"at zero"});
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_FLOAT_EQ(b, 0);
  // At 0.75 both tweens are a quarter second in: 10 * 0.25 = 2.5, and 0.25 / 0.5 = 0.5 for the
  // shorter b.
  Steps(1);
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(SequenceTest, RestartLoopsReplayTheTimelineAndItsCallbacks) {
  Sequence s = tweens.CreateSequence();
  s.AppendCallback(Note("begin")).Append(Linear(10, 1)).AppendCallback(Note("end"));
  s.SetLoops(2);
  Steps(3);
  EXPECT_FLOAT_EQ(value, 7.5f);
  Steps(1);  // on the boundary the second loop has begun
  EXPECT_EQ(journal, (Journal{"begin", "end", "begin"}));
  EXPECT_FLOAT_EQ(value, 0);
  Steps(1);
  EXPECT_FLOAT_EQ(value, 2.5f);
  // At 2 s the last loop is over, so the timeline stays at its end instead of rewinding as it did
  // at 1 s.
  Steps(3);
  EXPECT_EQ(journal, (Journal{"begin", "end", "begin", "end"}));
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_TRUE(s.IsComplete());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  Sequence s = tweens.CreateSequence();
  s.Append(Linear(10, 1)).Append(Linear(b, 1, 1)).InsertCallback(0.5f, Note("half"));
  s.SetLoops(2, LoopType::Yoyo);
  // One pass lasts 2 s, so 2.75 is 0.75 into the way back, at timeline position 1.25: b is at 0.25
  // and the first tween still at its end.
  Steps(11);  // 2.75: back through the second tween
  EXPECT_FLOAT_EQ(b, 0.25f);
  EXPECT_FLOAT_EQ(value, 10);
  Steps(4);  // 3.75: the first tween runs backwards too
  EXPECT_FLOAT_EQ(b, 0);
  EXPECT_FLOAT_EQ(value, 2.5f);
  Steps(1);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_TRUE(s.IsDone());
  EXPECT_EQ(journal, (Journal{"half", "half"}));  // passed on the way out and on the way back
}

TEST_F(SequenceTest, NestedSequencesRunInsideTheirHolderAndRewindWithIt) {
  Sequence inner = tweens.CreateSequence();
  inner.Append(Linear(10, 1)).AppendCallback(Note("inner end"));
  Sequence outer = tweens.CreateSequence();
  outer.Append(Linear(b, 5, 0.5f)).Append(inner);
  outer.SetLoops(2);
  // One pass is 0.5 + 1 = 1.5 s, and two loops make 3.
  EXPECT_FLOAT_EQ(outer.Duration(), 3);
  // The held sequence is not counted apart from its holder.
  EXPECT_EQ(tweens.ActiveCount(), 1);
  Steps(3);
  EXPECT_FLOAT_EQ(b, 5);
  EXPECT_FLOAT_EQ(value, 2.5f);
  Steps(4);  // 1.75: a quarter into the second loop
  EXPECT_FLOAT_EQ(b, 2.5f);
  // The new loop has rewound the inner tween to its start, although its turn in this loop has not
  // come yet.
  EXPECT_FLOAT_EQ(value, 0);
  Steps(5);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(journal, (Journal{"inner end", "inner end"}));
  EXPECT_TRUE(inner.IsDone());
}

TEST_F(SequenceTest, CompleteRunsTheRestOfTheTimelineKillSkipsIt) {
  for (bool complete : {true, false}) {
    SCOPED_TRACE(complete);
    journal.clear();
    value = b = 0;
    Sequence s = tweens.CreateSequence();
    s.Append(Linear(10, 1).OnComplete(Note("first!")))
        .AppendCallback(Note("callback"))
        .Append(Linear(b, 1, 1).OnKill(Note("second killed")));
    s.OnComplete(Note("sequence!"));
    Steps(1);
    if (complete)
      s.Complete();
    else
      s.Kill();
    Steps(1);
    if (complete) {
      // Complete plays the remaining entries in order, then reports the sequence; the held tween's
      // OnKill comes last.
      EXPECT_EQ(journal, (Journal{"first!", "callback", "sequence!", "second killed"}));
      EXPECT_FLOAT_EQ(b, 1);
    } else {
      // The second tween was never reached, yet its OnKill still fires when the sequence dies.
      EXPECT_EQ(journal, Journal{"second killed"});
      EXPECT_FLOAT_EQ(value, 2.5f);
      EXPECT_FLOAT_EQ(b, 0);
    }
  }
}

TEST_F(SequenceTest, ASequenceIsFixedOnceItRunsOrIsHeld) {
  LogCapture log;
  Sequence s = tweens.CreateSequence();
  s.Append(Linear(10, 1));
  Steps(1);
  Tween late = Linear(b, 1, 1);
  s.Append(late);
  EXPECT_FLOAT_EQ(s.Duration(), 1);
  EXPECT_TRUE(log.Contains(kSequenceFixed));
  Steps(1);
  EXPECT_FLOAT_EQ(b, 0.25f);  // refused tweens still run on their own

  Sequence inner = tweens.CreateSequence();
  Sequence outer = tweens.CreateSequence();
  outer.Append(inner);
  // Being held fixes the inner sequence, so this interval is refused and the outer one stays
  // empty.
  inner.AppendInterval(1);
  EXPECT_FLOAT_EQ(outer.Duration(), 0);
  inner.Append(outer);  // would hold itself
  EXPECT_FALSE(outer.IsDone());
  Sequence self = tweens.CreateSequence();
  self.Append(self);
  EXPECT_EQ(self.Duration(), 0);
}

TEST_F(SequenceTest, APopupOpeningKilledHalfwayStaysWhereItGot) {
  // Pops in from 0.1 to 1.1 and settles at 1; closing kills the tweens on the node.
  int node = 0;
  for (int opens = 0; opens < 2; ++opens) {
    value = 0.1f;
    journal.clear();
    Sequence s = tweens.CreateSequence();
    // The tag is on the sequence alone; killing by it stops the held tweens too, as they run only
    // through the sequence.
    s.SetTarget(&node);
    s.Append(Linear(1.1f, 0.25f)).Append(Linear(1.0f, 0.25f));
    s.AppendCallback(Note("fully enabled"));
    // One frame covers the whole first tween, so the kill below lands between the two and the
    // final callback is not reached. The second opening shows that a fresh sequence then plays to
    // its end.
    Steps(1);
    EXPECT_FLOAT_EQ(value, 1.1f);
    if (opens == 0) {
      tweens.Kill(&node);
      Steps(2);
      EXPECT_FLOAT_EQ(value, 1.1f);
      EXPECT_TRUE(journal.empty());
    } else {
      Steps(1);
      EXPECT_FLOAT_EQ(value, 1.0f);
      EXPECT_EQ(journal, Journal{"fully enabled"});
    }
  }
}

}  // namespace
}  // namespace eng
