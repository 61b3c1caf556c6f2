/*
 * Checks the easing functions, keyframed curves and the parsing of animation settings as plain
 * calls, with no engine or frames. One table of eases feeds both the value test and the name round
 * trip, so a row added there is covered by both. Curves are tested first on their own time axis
 * and then wrapped in an Ease, which rescales that axis to 0..1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/tween/animation.h"
#include "engine/tween/ease.h"

namespace eng {
namespace {

struct EaseCase {
  EaseType type;
  float atQuarter;
  float atHalf;
};

// Reference values of the usual easing formulas.
const EaseCase kEases[] = {
    {EaseType::Linear, 0.25f, 0.5f},
    {EaseType::InSine, 0.0761205f, 0.2928932f},
    {EaseType::OutSine, 0.3826834f, 0.7071068f},
    {EaseType::InOutSine, 0.1464466f, 0.5f},
    {EaseType::InQuad, 0.0625f, 0.25f},
    {EaseType::OutQuad, 0.4375f, 0.75f},
    {EaseType::InOutQuad, 0.125f, 0.5f},
    {EaseType::InCubic, 0.015625f, 0.125f},
    {EaseType::OutCubic, 0.578125f, 0.875f},
    {EaseType::InOutCubic, 0.0625f, 0.5f},
    {EaseType::InQuart, 0.00390625f, 0.0625f},
    {EaseType::OutQuart, 0.68359375f, 0.9375f},
    {EaseType::InOutQuart, 0.03125f, 0.5f},
    {EaseType::InQuint, 0.0009765625f, 0.03125f},
    {EaseType::OutQuint, 0.7626953f, 0.96875f},
    {EaseType::InOutQuint, 0.015625f, 0.5f},
    {EaseType::InExpo, 0.0055243f, 0.03125f},
    {EaseType::OutExpo, 0.8232233f, 0.96875f},
    {EaseType::InOutExpo, 0.015625f, 0.5f},
    {EaseType::InCirc, 0.0317542f, 0.1339746f},
    {EaseType::OutCirc, 0.6614378f, 0.8660254f},
    {EaseType::InOutCirc, 0.0669873f, 0.5f},
    {EaseType::InBack, -0.0641366f, -0.0876975f},
    {EaseType::OutBack, 0.8174097f, 1.0876975f},
    {EaseType::InOutBack, -0.0996818f, 0.5f},
    {EaseType::InElastic, -0.0055243f, -0.015625f},
    {EaseType::OutElastic, 0.9116117f, 1.015625f},
    {EaseType::InOutElastic, 0.0119694f, 0.5f},
    {EaseType::InBounce, 0.0273438f, 0.234375f},
    {EaseType::OutBounce, 0.4726563f, 0.765625f},
    {EaseType::InOutBounce, 0.1171875f, 0.5f},
};

TEST(Ease, NamedEasesStartAtZeroEndAtOneAndMatchReferenceValues) {
  for (const EaseCase& c : kEases) {
    SCOPED_TRACE(std::string(EaseTypeName(c.type)));
    EXPECT_FLOAT_EQ(EvaluateEase(c.type, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(EvaluateEase(c.type, 1.0f), 1.0f);
    // The table is rounded to about seven digits, hence the tolerance; the two ends above must
    // match far more closely. Some eases leave 0..1 on the way, as InBack does with -0.0641 at a
    // quarter.
    EXPECT_NEAR(EvaluateEase(c.type, 0.25f), c.atQuarter, 2e-5f);
    EXPECT_NEAR(EvaluateEase(c.type, 0.5f), c.atHalf, 2e-5f);
  }
}

TEST(Ease, UnsetEvaluatesAsOutQuad) {
  // OutQuad at half is 1 - 0.5 * 0.5 = 0.75. IsSet stays false, so a caller can still tell this
  // fallback from a chosen OutQuad.
  EXPECT_FLOAT_EQ(Ease().Evaluate(0.5f), 0.75f);
  EXPECT_FALSE(Ease().IsSet());
}

TEST(Ease, NamesRoundTripAndParseWithoutRegardToCase) {
  for (const EaseCase& c : kEases) EXPECT_EQ(ParseEaseType(EaseTypeName(c.type)), c.type);
  EXPECT_EQ(ParseEaseType("outback"), EaseType::OutBack);
  EXPECT_EQ(ParseEaseType("INOUTSINE"), EaseType::InOutSine);
  // An unknown or empty name gives no value rather than falling back to some ease.
  EXPECT_FALSE(ParseEaseType("OutBackk").has_value());
  EXPECT_FALSE(ParseEaseType("").has_value());
}

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsOutsideTheKeys) {
  // Flat tangents give a smooth step; slope-one tangents a straight line.
  AnimationCurve smooth({{0, 0}, {1, 1}});
  // With flat tangents the segment is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625.
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
  // A key is time, value, in tangent, out tangent; the two-number form above leaves both tangents
  // flat.
  AnimationCurve line({{0, 0, 1, 1}, {2, 2, 1, 1}});
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 1.5f);
  // Outside the keys the nearest key's value holds; carrying the slope on would give -1 and 3
  // here.
  EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 2.0f);
  // Unsorted keys are sorted; an infinite tangent holds the value until the next key.
  const float inf = std::numeric_limits<float>::infinity();
  AnimationCurve steps({{1, 5, 0, 0}, {0, 2, 0, inf}});
  // The later key takes over exactly at its own time: 0.9 still gives 2, while 1.0 gives 5.
  EXPECT_FLOAT_EQ(steps.Evaluate(0.9f), 2.0f);
  EXPECT_FLOAT_EQ(steps.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, AsAnEaseItsTimeIsScaledToTheLastKey) {
  // A smooth step over two seconds: a quarter of the tween is half a second into the curve.
  Ease ease(AnimationCurve({{0, 0}, {2, 1}}));
  EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(ease.Evaluate(1.0f), 1.0f);
}

TEST(Animation, ParsesFromAnEaseNameOrKeys) {
  auto named = ParseAnimation(0.2f, "OutBack");
  ASSERT_TRUE(named.has_value());
  EXPECT_FLOAT_EQ(named->duration, 0.2f);
  EXPECT_EQ(named->ease.type, EaseType::OutBack);

  // An empty name is accepted here, unlike in ParseEaseType, and leaves the ease unset so that a
  // default can apply.
  auto unset = ParseAnimation(0.2f, "");
  ASSERT_TRUE(unset.has_value());
  EXPECT_FALSE(unset->ease.IsSet());

  // A key has two numbers or four, the third being the in tangent; three are refused in the test
  // below.
  auto keyed = ParseAnimation(1.0f, std::vector<std::vector<float>>{{0, 0}, {1, 1, 2, 0}});
  ASSERT_TRUE(keyed.has_value());
  ASSERT_TRUE(keyed->ease.curve);
  EXPECT_EQ(keyed->ease.curve->keys().size(), 2u);
  EXPECT_FLOAT_EQ(keyed->ease.curve->keys()[1].inTangent, 2.0f);
}

TEST(Animation, RejectsBadPieces) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(ParseAnimation(0.2f, "Wobbly").has_value());
  EXPECT_FALSE(ParseAnimation(-1.0f, "Linear").has_value());
  // NaN compares false with everything, so a plain test for a negative duration would let it
  // through.
  EXPECT_FALSE(ParseAnimation(nan, "Linear").has_value());
  using Keys = std::vector<std::vector<float>>;
  EXPECT_FALSE(ParseAnimation(1.0f, Keys{}).has_value());
  EXPECT_FALSE(ParseAnimation(1.0f, Keys{{0, 0, 1}}).has_value());
  EXPECT_FALSE(ParseAnimation(1.0f, Keys{{0, nan}}).has_value());
}

}  // namespace
}  // namespace eng
