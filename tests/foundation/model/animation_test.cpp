/*
 * Checks that a duration and an ease name parse into a record, and that a negative duration or
 * unknown name gives none.
 */
#include <gtest/gtest.h>

#include "foundation/model/animation.h"

using brimble::Animation;

TEST(AnimationRecord, ReadsDurationAndNamedEaseAndRefusesBadOnes) {
  auto a = Animation::Parse(0.3f, "OutBack");
  ASSERT_TRUE(a);
  EXPECT_FLOAT_EQ(a->Duration, 0.3f);
  EXPECT_EQ(a->Ease.type, eng::EaseType::OutBack);
  EXPECT_FALSE(Animation::Parse(-1, "OutBack"));
  EXPECT_FALSE(Animation::Parse(0.3f, "Wobbly"));
}
