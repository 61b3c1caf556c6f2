/*
 * Plays the effects of action cards and bombs by sending events and stepping the clock by hand,
 * then checks what is on screen midway and at the end. Start comes first in each test and puts a
 * match with known cards in play; Finish then moves time on far enough for a flight or clip to
 * reach the wanted point. Visual seats 0 to 3 belong to kMe, kLeft, kTop and kRight.
 */
#include <gtest/gtest.h>

#include "engine/clip/clip_player.h"
#include "match/fx/attack_animation.h"
#include "match/fx/bomb_burn_animation.h"
#include "match/fx/clip_effects.h"
#include "match/fx/reverse_animation.h"
#include "tests/match/fx/fx_fixture.h"

namespace brimble::testing {
namespace {

class ActionCards : public FxFixture {};

TEST_F(ActionCards, SkipSuperSkipAndShuffleShowTheirClipAndHideAtItsEnd) {
  Start();
  struct Row {
    CardType type;
    int64_t actor;
    eng::Component* effect;
  };
  const Row rows[] = {{CardType::Skip, kMe, fx.skip},
                      {CardType::SuperSkip, kLeft, fx.superSkip},
                      {CardType::Shuffle, kTop, fx.shuffle}};
  int id = 50;
  for (const Row& row : rows) {
    // The local player plays card 2, the Skip of the default hand, while the opponents' cards take
    // ids outside it: 50, then 51.
    driver->CardPlayed(row.actor, MakeCard(row.type, row.actor == kMe ? 2 : id++), std::nullopt,
                       std::nullopt, false);
    Frame();
    EXPECT_TRUE(row.effect->gameObject().activeSelf()) << static_cast<int>(row.type);
    Finish(2.5);
    EXPECT_FALSE(row.effect->gameObject().activeSelf()) << static_cast<int>(row.type);
    // Being hidden does not prove that the effect's tasks have ended, so they are counted as well.
    EXPECT_EQ(row.effect->RunningTaskCount(), 0);
  }
}

TEST_F(ActionCards, TheSwordFliesToTheTargetAndSettlesOnItsTurnIcon) {
  Start();
  struct Row {
    const char* name;
    int64_t attacker;
    std::optional<int64_t> target;
    int targetSeat;
  };
  const Row rows[] = {
      {"the local player aims at the right seat", kMe, kRight, 3},
      {"an attack on the local player comes from the seat before", kRight, std::nullopt, 0},
      {"an onlooker sees the left seat attack the top one", kLeft, kTop, 2}};
  int id = 60;
  for (const Row& row : rows) {
    // Switched off first, so that finding the icon on afterwards shows that this attack did it. A
    // seat may have no icon yet.
    if (eng::GameObject* icon = Seat(row.targetSeat)->RemainingTurnIcon.get())
      icon->SetActive(false);
    // The second row names no target: an attack from server seat 4 has to fall on the next in
    // turn, seat 1, which is visual seat 0.
    driver->CardPlayed(row.attacker, MakeCard(CardType::Attack, row.attacker == kMe ? 3 : id++),
                       row.target, std::nullopt, false);
    Frame();
    ASSERT_TRUE(fx.attack->sword) << row.name;
    EXPECT_TRUE(fx.attack->sword->gameObject().activeSelf()) << row.name;
    Finish(3);
    EXPECT_FALSE(fx.attack->sword->gameObject().activeSelf()) << row.name;
    ASSERT_TRUE(Seat(row.targetSeat)->RemainingTurnIcon) << row.name;
    EXPECT_TRUE(Seat(row.targetSeat)->RemainingTurnIcon->activeSelf()) << row.name;
  }
}

TEST_F(ActionCards, AReverseTurnsTheArrowsAndASnapshotSetsThemSilently) {
  Start();
  auto directions = [this] {
    std::vector<TurnDirection> out;
    for (const auto& a : fx.reverse->arrows) out.push_back(a->direction);
    return out;
  };
  const std::vector<TurnDirection> cw(4, TurnDirection::clockwise);
  const std::vector<TurnDirection> ccw(4, TurnDirection::counterClockwise);
  EXPECT_EQ(directions(), cw);
  driver->CardPlayed(kLeft, MakeCard(CardType::Reverse, 70), std::nullopt, std::nullopt, false);
  Finish(4);
  EXPECT_EQ(directions(), ccw);
  for (const auto& a : fx.reverse->arrows) {
    EXPECT_NEAR(a->Rect().localScale().x, 1, 1e-3);
    float z = a->Rect().eulerAngles().z, want = a->counterClockwiseRotation.z;
    // Angles wrap, so the difference is folded into -180 to 180: -90 against 270 differs by 360,
    // which becomes 0.
    EXPECT_NEAR(std::remainder(z - want, 360.0f), 0, 0.5f);
  }
  EXPECT_EQ(fx.reverse->RunningTaskCount(), 0);
  // The server still says clockwise: the arrows go back at once.
  Resnapshot();
  EXPECT_EQ(directions(), cw);
}

class Bombs : public FxFixture {};

TEST_F(Bombs, TheLocalFuseRunsToTheDeadlineAndADefuseSendsEverythingHome) {
  Start();
  Card bomb = MakeCard(CardType::Bomb, 90);
  Seat(0)->BombDrawn(bomb, 8);
  Finish(1.5);
  BombBurnAnimation* b = fx.bombs[0];
  ASSERT_TRUE(b->gameObject().activeSelf());
  eng::clip::ClipPlayer* clip = b->animator.get();
  EXPECT_EQ(clip->CurrentClipName(), "fuse");
  // 8 s of a 10 s fuse were left when the card landed, less the flight since.
  EXPECT_GT(clip->NormalizedTime(), 0.2f);
  // With 8 of 10 s left, 2 s are already gone, which is 0.2. Adding all of the 1.5 s stepped gives
  // 0.35, so 0.45 leaves some room.
  EXPECT_LT(clip->NormalizedTime(), 0.45f);
  EXPECT_TRUE(hand->Defusing);
  // The hand lies over the bomb while it burns.
  EXPECT_EQ(b->gameObject().parent(), &hand->gameObject());

  driver->BombResulted(kMe, MakeCard(CardType::Defuse, 1), 10.0f);
  // Checked before any frame is stepped: the smoke starts with the result itself.
  EXPECT_TRUE(b->smoke->activeSelf());
  Finish(4);
  EXPECT_FALSE(b->gameObject().activeSelf());
  EXPECT_NE(b->gameObject().parent(), &hand->gameObject());
  EXPECT_EQ(hand->gameObject().parent(), hand->originalParent.get());
}

TEST_F(Bombs, AnOpponentsBombExplodesThroughItsClipAndKillsTheSeat) {
  Start();
  driver->CardDrawn(kTop, MakeCard(CardType::Bomb, 91));
  Finish(2);
  BombBurnAnimation* b = fx.bombs[2];
  ASSERT_TRUE(b->gameObject().activeSelf());
  EXPECT_FALSE(Seat(2)->IsDead());
  // Neither a defuse card nor a new time is given, so this bomb goes off.
  driver->BombResulted(kTop, std::nullopt, std::nullopt);
  Finish(0.4);
  EXPECT_EQ(b->animator->CurrentClipName(), "explode");
  Finish(3);
  EXPECT_TRUE(Seat(2)->IsDead());
  EXPECT_FALSE(b->explosion->activeSelf());
}

TEST_F(Bombs, AResultForAHiddenBombCompletesAtOnce) {
  Start();
  bool done = false;
  // No bomb was drawn at this seat, so there is no clip to wait for. The callback still has to
  // come, and within the call: no frame is stepped before done is read.
  fx.bombs[1]->BombResulted(true, [&done] { done = true; });
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace brimble::testing
