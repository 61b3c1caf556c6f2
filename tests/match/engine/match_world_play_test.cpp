// The driver against the stand-in's match world over real sockets, scripted move by move.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/ui/names.h"
#include "match/engine/card_identity.h"
#include "match/engine/discard_pile.h"
#include "match/engine/player.h"
#include "standin/hub.h"
#include "standin/world/match_world.h"
#include "tests/match/engine/match_world_fixture.h"

namespace brimble {
namespace {

using standin::MatchCard;

class MatchWorldPlayTest : public testing::MatchWorldFixture {};

TEST_F(MatchWorldPlayTest, FetchesTheMatchOnceConnectedAndSeatsTheLocalPlayerAtTheBottom) {
  standin::MatchWorldOptions options;
  // Seat 3 is not the first, so the test sees the seats turned: the local player lands in seats[0]
  // and seat 4 follows in seats[1].
  options.localSeat = 3;
  Start(options);
  EXPECT_TRUE(driver->isInitialized());
  EXPECT_EQ(parts.seats[0]->Id, kMe);
  EXPECT_EQ(parts.seats[0]->Seat, 3);
  EXPECT_EQ(parts.seats[1]->Seat, 4);
  EXPECT_EQ(hand->CardCount(), 5);
  EXPECT_EQ(heard, std::vector<std::string>{}) << "the match comes over REST, not the hub";
  ExpectInStep();
}

TEST_F(MatchWorldPlayTest, APlayIsConfirmedThenItsEffectThenTheSnapshot) {
  standin::MatchWorldOptions options;
  // An empty deal leaves just the two cards given below, so their ids are known and no other card
  // can get in the way.
  options.handSize = 0;
  options.localPlayerId = kMe;
  world = standin::RegisterMatchWorld(server, options);
  // Start is not used here because the cards must be in the world before Build, which lets the
  // driver fetch the match.
  int32_t future = world->GiveLocal(MatchCard::SeeTheFuture);
  int32_t skip = world->GiveLocal(MatchCard::Skip);
  Build(true);
  ASSERT_TRUE(RunUntil([&] { return driver->LastGameModel().has_value(); }));
  // Needs the client that Build creates, and must come before the first move or that move's
  // messages go unnoted.
  Listen();
  ASSERT_TRUE(driver->MyTurn());

  driver->PlayCard(future, std::nullopt);
  AwaitSnapshot();
  EXPECT_EQ(heard, (std::vector<std::string>{"CardPlayed", "FutureSeen", "GameUpdated"}));
  EXPECT_FALSE(driver->playingCardId()) << "confirmed by its id";
  EXPECT_TRUE(driver->MyTurn()) << "see the future keeps the turn";
  ASSERT_TRUE(parts.discardPile->Last());
  EXPECT_EQ(parts.discardPile->Last()->Type, CardType::SeeTheFuture);

  driver->PlayCard(skip, std::nullopt);
  AwaitSnapshot();
  EXPECT_FALSE(driver->MyTurn());
  // The hand took back neither card, so both plays were accepted.
  EXPECT_TRUE(localHand->returned.empty());
  ExpectInStep();
}

TEST_F(MatchWorldPlayTest, ADrawArrivesBeforeTheSnapshotThatShowsIt) {
  Start();
  engine.StepFrames(70);  // past the first second of the scene
  int before = hand->CardCount();
  // With empty callbacks the outcome is read from the hub's messages and the table alone.
  driver->AskToDrawCard({}, {});
  AwaitSnapshot();
  EXPECT_EQ(heard, (std::vector<std::string>{"CardDrawn", "GameUpdated"}));
  EXPECT_EQ(hand->CardCount(), before + 1);
  ExpectInStep();

  // The bot on turn moves when the test says so.
  heard.clear();
  // The list was cleared first, so what follows is about the bot's move alone. Which move it makes
  // is left open; just the closing snapshot is checked.
  ASSERT_TRUE(world->Step());
  AwaitSnapshot();
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), "GameUpdated");
  ExpectInStep();
}

TEST_F(MatchWorldPlayTest, ADrawnBombIsDefusedAndHiddenBack) {
  Start();
  // Placed before the draw, so the next card taken is certain to be the bomb.
  world->StackTop(MatchCard::Bomb);
  engine.StepFrames(70);
  // Counted before the draw: the pile is one short while the bomb is out and back to this number
  // once it is hidden again.
  int pile = world->drawPileCount();
  driver->AskToDrawCard({}, {});
  AwaitSnapshot();
  ASSERT_TRUE(driver->LastGameModel()->Game.Event->DrawnCard);
  EXPECT_TRUE(IsBomb(*driver->LastGameModel()->Game.Event->DrawnCard));
  EXPECT_EQ(driver->RemainingCardsCount(), pile - 1);

  std::optional<int32_t> defuse;
  for (const Card& c : LocalCards())
    if (c.Type == CardType::Defuse) defuse = c.Id;
  // Must hold before the id is dereferenced. The id is kept because the card itself is gone from
  // the hand at the end.
  ASSERT_TRUE(defuse);
  driver->Defuse(*defuse);
  AwaitSnapshot();
  // An empty optional does not equal true, so a snapshot without a result fails here too.
  EXPECT_EQ(driver->LastGameModel()->Game.Event->BombDefused, true);
  driver->PlaceBomb(-1);  // the bottom
  AwaitSnapshot();
  // Three moves, each closed by its own snapshot: the draw, the defuse and the placing.
  EXPECT_EQ(heard, (std::vector<std::string>{"CardDrawn", "GameUpdated", "BombResulted",
                                             "GameUpdated", "BombPlaced", "GameUpdated"}));
  EXPECT_EQ(FindCard(*defuse), nullptr);
  EXPECT_EQ(driver->RemainingCardsCount(), pile);
  ExpectInStep();
}

// The whole deck, played to the end: the local player answers whatever the world asks of it
// and the table agrees with the world after every move.
TEST_F(MatchWorldPlayTest, AWholeMatchPlaysToItsEndInStepWithTheWorld) {
  {
    standin::MatchWorldOptions options;
    options.seed = 11;
    Start(options);
    // Counts the local player's free turns, not the moves, so answers to bombs and favors do not
    // upset the switching between play and draw.
    int turn = 0;
    // The cap ends a match that gets stuck; the check after the loop then fails instead of the
    // test running on.
    for (int move = 0; move < 600 && !world->over(); ++move) {
      SCOPED_TRACE("move " + std::to_string(move));
      // Other players' moves, and all moves once the local player is dead, are made by the world
      // itself.
      if (world->waitingOn() != kMe || world->dead(kMe)) {
        ASSERT_TRUE(world->Step());
        AwaitSnapshot();
        ExpectInStep();
        // This branch has already awaited its snapshot. Falling through would wait for one that no
        // move has asked for.
        continue;
      }
      // Read before the answer is sent, while the event still lists the cards to pick from.
      nlohmann::json event = world->Snapshot()["Game"]["Event"];
      switch (world->waiting()) {
        case standin::MatchWorld::Waiting::Defuse: {
          std::optional<int32_t> defuse;
          for (const Card& c : LocalCards())
            if (c.Type == CardType::Defuse) defuse = c.Id;
          if (defuse) {
            driver->Defuse(*defuse);
          } else {
            // Without a defuse card the world still waits for an answer, so the player gives up
            // the chance.
            driver->SkipDefuse();
          }
          break;
        }
        case standin::MatchWorld::Waiting::Place:
          // Runs through the places 1, 2 and 3 as the moves go by; move 7 gives 1 + 7 % 3 = 2.
          driver->PlaceBomb(1 + move % 3);
          break;
        case standin::MatchWorld::Waiting::Favor:
          // Takes for granted that a player asked for a favor holds at least one card.
          driver->GiveForFavor(*LocalCards().front().Id);
          break;
        case standin::MatchWorld::Waiting::Pick:
          driver->ObservedCardChoosen(event["SeenCards"][0]["Id"].get<int32_t>());
          break;
        default: {
          // By turns a play (aimed at the first living opponent with cards) and a draw.
          std::optional<Card> card;
          // Keeps the last card that fits; defuses are saved for bombs and copies are left out.
          for (const Card& c : LocalCards())
            if (c.Type != CardType::Defuse && c.Type != CardType::Copy) card = c;
          std::optional<int64_t> target;
          for (Player* seat : parts.seats)
            if (seat->VisualSeat != 0 && !seat->Vacant() && !seat->IsDead() &&
                seat->GetCardsManager()->HeldCardCount() > 0)
              target = seat->Id;
          // The counter goes up before the other conditions are looked at. Turn 1 plays and turn 2
          // draws, but a turn without a fitting card or target draws as well.
          if (++turn % 2 == 1 && card && target) {
            driver->PlayCard(*card->Id, target);
          } else {
            engine.StepFrames(70);
            driver->AskToDrawCard({}, {});
          }
        }
      }
      AwaitSnapshot();
      ExpectInStep();
    }
    EXPECT_TRUE(world->over());
  }
}

TEST_F(MatchWorldPlayTest, ATwoPlayerMatchHidesTheEmptySeats) {
  standin::MatchWorldOptions options;
  options.playerCount = 2;
  options.localSeat = 2;
  Start(options);
  EXPECT_FALSE(parts.seats[1]->Vacant());
  EXPECT_TRUE(parts.seats[2]->Vacant());
  EXPECT_TRUE(parts.seats[3]->Vacant());
  // Six moves are enough to see both sides act; the loop stops sooner if the match ends.
  for (int move = 0; move < 6 && !world->over(); ++move) {
    if (world->turnPlayerId() == kMe) {
      engine.StepFrames(70);
      driver->AskToDrawCard({}, {});
    } else {
      ASSERT_TRUE(world->Step());
    }
    AwaitSnapshot();
    ExpectInStep();
    EXPECT_TRUE(parts.seats[3]->Vacant());
  }
}

TEST_F(MatchWorldPlayTest, TheHubsTroublesShowInThePopupWithAWayOn) {
  standin::Hub& hub = server.AddHub("hubs/game");
  // Set before Build, so the very first connection attempt is refused.
  hub.SetHandshake(standin::HandshakeMode::Refuse);
  Build(true);
  ASSERT_TRUE(RunUntil([&] { return !errors.shown.empty(); }));
  EXPECT_EQ(errors.shown[0].message, Names::SignalConnectError());
  EXPECT_EQ(errors.shown[0].type, ErrorType::TryAgain);
  // Runs the popup's callback directly, in place of a press on its button.
  errors.shown[0].onTryAgain();
  EXPECT_EQ(loadedScenes, (std::vector<int>{1})) << "trying again reloads the match";
}

TEST_F(MatchWorldPlayTest, AClosedConnectionOffersAReloadAndAServerErrorJustShows) {
  Start();
  std::vector<std::string> ids = server.hub("hubs/game")->openConnectionIds();
  // Guards ids[0], which both the message and the closing below are sent to.
  ASSERT_EQ(ids.size(), 1u);
  server.hub("hubs/game")->Invoke(ids[0], "ErrorReceived", nlohmann::json::array({"خطا"}));
  ASSERT_TRUE(RunUntil([&] { return errors.shown.size() == 1; }));
  EXPECT_EQ(errors.shown[0].message, "خطا");
  EXPECT_EQ(errors.shown[0].type, ErrorType::Close);

  server.hub("hubs/game")->Close(ids[0]);
  // The earlier error stays in the list, so the second popup is the one at index 1.
  ASSERT_TRUE(RunUntil([&] { return errors.shown.size() == 2; }));
  EXPECT_EQ(errors.shown[1].message, Names::SignalDisconnectedError());
  // Calling an empty std::function would throw, so its presence is checked first.
  ASSERT_TRUE(errors.shown[1].onTryAgain);
  errors.shown[1].onTryAgain();
  EXPECT_EQ(loadedScenes, (std::vector<int>{1}));
}

}  // namespace
}  // namespace brimble
