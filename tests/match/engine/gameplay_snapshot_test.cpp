// Snapshots applied by the match driver as the truth: seats, turn, counts, hands.
#include <gtest/gtest.h>

#include "engine/text/text_engine.h"
#include "match/engine/pending_choice.h"
#include "match/engine/player.h"
#include "tests/match/engine/driver_fixture.h"

namespace brimble {
namespace {

// SetUp stops short of a snapshot, so each test chooses its own first one through Initialise, or
// holds it back to see what happens without it.
class GameplaySnapshotTest : public testing::DriverFixture {
 protected:
  void SetUp() override {
    DriverFixture::SetUp();
    Build(false);
    Frame();
  }
};

TEST_F(GameplaySnapshotTest, TheLocalPlayerSitsAtVisualSeatZeroFromEveryServerSeat) {
  // Visual seat k shows the server seat k places after the local player's.
  for (int localSeat = 1; localSeat <= 4; ++localSeat) {
    SCOPED_TRACE("local player at server seat " + std::to_string(localSeat));
    Initialise(Snapshot(localSeat));
    for (int k = 0; k < 4; ++k) {
      // Seats count from 1 and wrap after 4: with the local player at seat 3, visual seat 2 is (3
      // - 1 + 2) % 4 + 1 = 1.
      int serverSeat = (localSeat - 1 + k) % 4 + 1;
      EXPECT_EQ(parts.seats[k]->Seat, serverSeat) << "visual seat " << k;
      // The fixture gives other players the id 2000 plus their server seat, and the tests below
      // find seats by those ids.
      EXPECT_EQ(parts.seats[k]->Id, serverSeat == localSeat ? kMe : 2000 + serverSeat);
      EXPECT_EQ(parts.seats[k]->DisplayName(), "player " + std::to_string(serverSeat));
    }
  }
}

TEST_F(GameplaySnapshotTest, TurnCountsDeathsAndConnectionsComeFromTheSnapshot) {
  // The arguments are the local player's server seat, the number of players and the seat on turn.
  // Players[i] then sits at server seat i + 1.
  UserGameModel m = Snapshot(1, 4, 3);
  m.Game.Direction = TurnDirection::counterClockwise;
  m.Game.Players[1].IsDead = true;          // seat 2
  m.Game.Players[2].IsConnected = false;    // seat 3
  m.Game.Players[3].HasLeftTheGame = true;  // seat 4
  // Seat 4 is both gone and disconnected, to check below that the left icon wins and the
  // disconnected one stays off.
  m.Game.Players[3].IsConnected = false;
  m.Game.Players[2].RemainingTurnCount = 2;
  m.Game.DrawPileRemainingCardCount = 17;
  Initialise(m);

  EXPECT_FALSE(driver->MyTurn());
  Player* onTurn = SeatOf(2003);
  ASSERT_NE(onTurn, nullptr);
  EXPECT_EQ(onTurn->TotalTime, 15.0f);
  // value_or(0) turns a missing time into a failed comparison; the tolerance allows for time that
  // runs on after the snapshot.
  EXPECT_NEAR(onTurn->RemainingTime.value_or(0), 12.0f, 0.1f);
  Settle();
  EXPECT_EQ(onTurn->RemainingTurnCount(), 2);
  EXPECT_TRUE(SeatOf(2002)->IsDead());
  EXPECT_FALSE(SeatOf(2003)->IsDead());
  EXPECT_TRUE(SeatOf(2003)->disconnectedIcon->activeSelf());
  EXPECT_FALSE(SeatOf(2003)->leftIcon->activeSelf());
  EXPECT_TRUE(SeatOf(2004)->leftIcon->activeSelf());
  EXPECT_FALSE(SeatOf(2004)->disconnectedIcon->activeSelf());
  // Opponents show exactly their counts; the dead one's hand is not refilled.
  EXPECT_EQ(SeatOf(2003)->GetCardsManager()->CardCount(), 6);
  // Seat 4 has left but is not dead, so its hand is still shown in full.
  EXPECT_EQ(SeatOf(2004)->GetCardsManager()->CardCount(), 7);
  EXPECT_EQ(driver->RemainingCardsCount(), 17);
  // The driver, the pile and the label each hold the number, so all three are checked against the
  // same 17.
  EXPECT_EQ(parts.drawPile->RemainingCardCount(), 17);
  EXPECT_EQ(parts.remainingCards->text(), "17");
  // Counter-clockwise: seat 1 is followed by seat 4; dead seats are not skipped here.
  EXPECT_EQ(driver->GetNextPlayer(*SeatOf(kMe))->Seat, 4);
  // From seat 3 the way back leads to seat 2, which is dead and must still be returned.
  EXPECT_EQ(driver->GetNextPlayer(*SeatOf(2003))->Seat, 2);

  // The turn comes to the local player, and stays with them over the next snapshot.
  Initialise(Snapshot(1, 4, 1));
  EXPECT_TRUE(driver->MyTurn());
  // The same turn twice in a row must leave MyTurn true: it is set from the snapshot, not toggled.
  Initialise(Snapshot(1, 4, 1));
  EXPECT_TRUE(driver->MyTurn());
  Initialise(Snapshot(1, 4, 2));
  EXPECT_FALSE(driver->MyTurn());
}

TEST_F(GameplaySnapshotTest, TheLocalHandFollowsTheServersCardsByIdAndSkipsBombs) {
  UserGameModel m = Snapshot();
  m.Player.Cards = {MakeCard(CardType::Defuse, 1), MakeCard(CardType::Skip, 2),
                    MakeCard(CardType::Attack, 3)};
  Initialise(m);
  EXPECT_EQ(LocalIds(), (std::vector<int32_t>{1, 2, 3}));
  // The pointer is kept to tell a view that stayed from a new one made for the same card id.
  CardHolder* kept = FindCard(2);

  m.Player.Cards = {MakeCard(CardType::Skip, 2), MakeCard(CardType::Attack, 3),
                    MakeCard(CardType::Shuffle, 4), MakeCard(CardType::Bomb, 9)};
  // Card 1 is gone, 4 is new, and bomb 9 is in the server's list but must not appear in the hand.
  Initialise(m);
  Settle();
  EXPECT_EQ(LocalIds(), (std::vector<int32_t>{2, 3, 4}));
  EXPECT_EQ(FindCard(2), kept) << "a card still held keeps its view";
  // The view for a new card must show that card's own face, whatever the hand showed before.
  EXPECT_EQ(FindCard(4)->CardTexture(),
            parts.hands[0]->cardTextures->FindTextureForCardType(CardType::Shuffle));
}

TEST_F(GameplaySnapshotTest, FewerThanFourPlayersHideTheEmptySeatsAndTurnAmongThosePresent) {
  // Local seat 2, three players, seat 3 on turn.
  UserGameModel m = Snapshot(2, 3, 3);
  Initialise(m);
  EXPECT_FALSE(parts.seats[0]->Vacant());
  EXPECT_FALSE(parts.seats[1]->Vacant());
  EXPECT_FALSE(parts.seats[2]->Vacant());
  EXPECT_TRUE(parts.seats[3]->Vacant());
  EXPECT_FALSE(parts.seats[3]->gameObject().activeSelf());
  // Seats 2 (local), 3, 1 around the table; after seat 3 comes seat 1, never the empty seat 4.
  EXPECT_EQ(parts.seats[1]->Seat, 3);
  // Seats wrap at the number present: (2 - 1 + 2) % 3 + 1 = 1. Wrapping at 4 would put the absent
  // seat 4 here.
  EXPECT_EQ(parts.seats[2]->Seat, 1);
  EXPECT_EQ(driver->GetNextPlayer(*parts.seats[1])->Seat, 1);
  // Looking up neighbours around the empty seat must not count as a player not found.
  EXPECT_TRUE(bugs.empty());

  // A later full table brings the seat back.
  Initialise(Snapshot(2, 4, 3));
  EXPECT_FALSE(parts.seats[3]->Vacant());
}

TEST_F(GameplaySnapshotTest, HandsLargerThanThePoolsShowWhatTheyCanWithoutFailing) {
  UserGameModel m = Snapshot(1, 2, 2);
  // Both hands ask for more than there are card views: 40 against the opponent's 12, and 30
  // against the local hand's 16.
  m.Game.Players[1].CardCount = 40;
  for (int32_t id = 1; id <= 30; ++id) m.Player.Cards.push_back(MakeCard(CardType::Skip, id));
  Initialise(m);
  Settle();
  EXPECT_EQ(parts.seats[1]->GetCardsManager()->CardCount(), 12);
  EXPECT_EQ(hand->CardCount(), 16);
  // Draws and plays onto full hands, and a play from an empty hand.
  driver->CardDrawn(2002, Card{true, std::nullopt, std::nullopt, std::nullopt});
  // Comes with all 16 views in use, so the draw has no free view to take and must still return
  // normally.
  driver->CardDrawn(kMe, MakeCard(CardType::Attack, 77));
  UserGameModel empty = Snapshot(1, 2, 2);
  empty.Game.Players[1].CardCount = 0;
  Initialise(empty);  // both hands emptied
  // Checked before Settle: the hand counts as empty as soon as the snapshot is applied, even if
  // views are still moving.
  EXPECT_EQ(hand->CardCount(), 0);
  Settle();
  driver->CardPlayed(2002, MakeCard(CardType::Skip, 50), std::nullopt, std::nullopt, false);
  Settle();
  // A play from a hand of zero must leave zero, not a negative count.
  EXPECT_EQ(parts.seats[1]->GetCardsManager()->CardCount(), 0);
}

TEST_F(GameplaySnapshotTest, SnapshotsEveryFrameKeepTheLiveTweensToWhatIsOnTheTable) {
  // Hands that change size and cards every frame, the turn going round, the top card changing:
  // every snapshot lays every hand out again while the last layout still moves.
  auto snapshot = [](int i) {
    UserGameModel m = Snapshot(1, 4, 1 + i % 4);
    // Opponents hold 2 to 6 cards, a different number each time: for k = 3, snapshot 1 gives 2 + 4
    // % 5 = 6 and snapshot 2 gives 2 + 5 % 5 = 2.
    for (int k = 1; k < 4; ++k) m.Game.Players[static_cast<size_t>(k)].CardCount = 2 + (i + k) % 5;
    // Both the number and the ids shift: snapshot 1 holds 101 to 105, snapshot 2 holds 100 to 105,
    // so cards come and go while others stay.
    for (int32_t id = 0; id < 4 + i % 3; ++id)
      m.Player.Cards.push_back(MakeCard(CardType::Skip, 100 + id + i % 2));
    // The id is new in every snapshot and the type runs through five values, so the top card never
    // repeats from one to the next.
    m.Game.DiscardPileCards = {MakeCard(static_cast<CardType>(2 + i % 5), 50 + i)};
    return m;
  };
  Initialise(snapshot(0));
  // The idle count below is only right once the first layout has finished.
  Settle();
  const int idle = engine.tweens().ActiveCount();  // the table's own, which never stop
  // A card view on the table has at most its return (four values) and its turn running.
  auto bound = [this, idle] {
    int views = 0;
    // Counted afresh at each call, because the hands change size with every snapshot.
    for (CardsManager* h : parts.hands) views += h->CardCount();
    // Four values for the return and one for the turn make 5 for each view: 20 views allow 100
    // tweens above the idle count.
    return idle + 5 * views;
  };
  int most = 0;
  for (int i = 1; i <= 240; ++i) {
    driver->GameUpdated(snapshot(i));
    // A single frame between snapshots, so a layout is still running when the next one replaces
    // it.
    Frame();
    SCOPED_TRACE("snapshot " + std::to_string(i));
    // If a new layout left the old tweens running, they would pile up over the 240 snapshots and
    // break this bound.
    ASSERT_LE(engine.tweens().ActiveCount(), bound());
    most = std::max(most, engine.tweens().ActiveCount());
  }
  // Without this the bound would also hold on a table where no tween had ever started.
  EXPECT_GT(most, idle) << "the snapshots moved nothing";
  Settle();
  EXPECT_EQ(engine.tweens().ActiveCount(), idle) << "every tween of a layout ends with it";
}

TEST_F(GameplaySnapshotTest, DisplayNamesShowTheirTagsAsTyped) {
  UserGameModel m = Snapshot();
  m.Game.Players[1].DisplayName = "<color=red>boss</color>";
  Initialise(m);
  // The label reads tags as rich text, so it must hold the escaped form of a name that looks like
  // one.
  EXPECT_EQ(SeatOf(2002)->displayNameHolder->text(),
            eng::text::EscapeRichText("<color=red>boss</color>"));
  // Keeps the test meaningful should EscapeRichText ever return its input unchanged.
  EXPECT_NE(SeatOf(2002)->displayNameHolder->text(), "<color=red>boss</color>");
}

TEST_F(GameplaySnapshotTest, ASnapshotWithoutTheLocalPlayerLeavesTheSeatsAndAsksAgain) {
  Initialise(Snapshot(1, 4, 1));
  // MyTurn must be true first, so that it can show below that the stranger's snapshot, which gives
  // seat 2 the turn, did not touch it.
  ASSERT_TRUE(driver->MyTurn());
  UserGameModel stranger = Snapshot(1, 4, 2);
  // Players[0] was the local player; with another id nobody in the list is kMe.
  stranger.Game.Players[0].Id = 5555;
  stranger.Game.DrawPileRemainingCardCount = 9;
  size_t before = server.requests("GET", "/api/v1/Games/GetGame").size();
  // Only part of the snapshot is taken: seats and turn keep their old state, the pile count
  // changes to 9, and the rest is left to the fetch.
  driver->GameUpdated(stranger);
  EXPECT_EQ(parts.seats[0]->Id, kMe);
  EXPECT_TRUE(driver->MyTurn());
  EXPECT_EQ(driver->RemainingCardsCount(), 9) << "the piles still follow it";
  ASSERT_EQ(bugs.size(), 1u);
  EXPECT_EQ(bugs[0].rfind("game model:\n\n", 0), 0u);
  ASSERT_TRUE(RunUntil(
      [&] { return server.requests("GET", "/api/v1/Games/GetGame").size() == before + 1; }));
}

TEST_F(GameplaySnapshotTest, EventsBeforeTheFirstSnapshotAreDropped) {
  // Even a full snapshot is dropped when it comes as an update: only Initialise opens the gate, so
  // isInitialized stays false and no model is kept.
  driver->GameUpdated(Snapshot());
  driver->CardDrawn(2002, Card{true, std::nullopt, std::nullopt, std::nullopt});
  driver->CardPlayed(2002, MakeCard(CardType::Skip, 5), std::nullopt, std::nullopt, false);
  driver->BombPlaced(2002);
  driver->DrawnFromBottom(2002, Card{});
  driver->PickedAfterObserve(2002, Card{});
  driver->Connected(2002);
  Settle();
  EXPECT_FALSE(driver->isInitialized());
  EXPECT_FALSE(driver->LastGameModel());
  EXPECT_EQ(driver->RemainingCardsCount(), 0);
  // Covers the local hand as well as the opponents', since hands holds one manager for each visual
  // seat.
  for (CardsManager* hand : parts.hands) EXPECT_EQ(hand->CardCount(), 0);
  EXPECT_TRUE(bugs.empty()) << "no seat was even looked up";
}

// Open decisions in snapshots.

TEST(PendingChoiceOf, NamesTheOpenDecisionOfAnEvent) {
  // `copied` matters for a Copy card, which stands for another type; the other cases leave it
  // empty.
  auto card = [](CardType t, int32_t id, std::optional<CardType> copied = std::nullopt) {
    Card c;
    c.Type = t;
    c.Id = id;
    c.CopiedType = copied;
    return c;
  };
  using K = PendingChoice::Kind;
  // An empty `kind` means that no choice is expected, and `id` is then left empty too.
  struct Case {
    const char* name;
    std::optional<Card> drawn, played;
    std::optional<bool> defused;
    std::optional<K> kind;
    std::optional<int32_t> id;
  };
  // A drawn bomb goes before the played card: undecided it hides the favor, and once exploded it
  // gives no choice at all, even with a favor played. A drawn card of another type does not hide
  // the favor. A copy counts as the type it copied but keeps its own id, 8, and without a copied
  // type it opens nothing.
  const Case cases[] = {
      {"undecided bomb", card(CardType::Bomb, 4), card(CardType::Favor, 8), std::nullopt,
       K::BombUndecided, 4},
      {"defused bomb", card(CardType::Bomb, 4), std::nullopt, true, K::BombDefused, 4},
      {"exploded bomb", card(CardType::Bomb, 4), card(CardType::Favor, 8), false, std::nullopt,
       std::nullopt},
      {"favor", card(CardType::Skip, 4), card(CardType::Favor, 8), std::nullopt, K::Favor, 8},
      {"see the future", std::nullopt, card(CardType::SeeTheFuture, 8), std::nullopt,
       K::SeeTheFuture, 8},
      {"observe", std::nullopt, card(CardType::ObserveAndPick, 8), std::nullopt, K::ObserveAndPick,
       8},
      {"spy", std::nullopt, card(CardType::Spy, 8), std::nullopt, K::Spy, 8},
      {"copied favor", std::nullopt, card(CardType::Copy, 8, CardType::Favor), std::nullopt,
       K::Favor, 8},
      {"empty copy", std::nullopt, card(CardType::Copy, 8), std::nullopt, std::nullopt,
       std::nullopt},
      {"skip", std::nullopt, card(CardType::Skip, 8), std::nullopt, std::nullopt, std::nullopt},
      {"nothing", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    GameModel::EventModel e;
    e.PlayerId = 3;
    e.DrawnCard = c.drawn;
    e.PlayedCard = c.played;
    e.BombDefused = c.defused;
    std::optional<PendingChoice> choice = PendingChoiceOf(e);
    // Asserted first, so from here on either both sides have a value or the loop moves on, and
    // reading c.kind is valid.
    ASSERT_EQ(choice.has_value(), c.kind.has_value()) << c.name;
    if (!choice) continue;
    EXPECT_EQ(choice->kind, *c.kind) << c.name;
    EXPECT_EQ(choice->cardId, c.id) << c.name;
    EXPECT_EQ(choice->playerId, 3) << c.name;
  }
}

TEST_F(GameplaySnapshotTest, AnOpenFavorIsRestoredOnceNotByEverySnapshot) {
  UserGameModel m = Snapshot(1, 4, 2);
  m.Game.Event->PlayedCard = MakeCard(CardType::Favor, 30);
  // Seat 2 is on turn and asks, which is why the asker below is 2002 and the giver the local seat.
  m.Game.Event->TargetPlayerId = kMe;
  Initialise(m);  // a reload in the middle of the favor
  EXPECT_EQ(favor->panels, 1);
  EXPECT_EQ(favor->asker, SeatOf(2002));
  EXPECT_EQ(favor->giver, SeatOf(kMe));
  driver->GameUpdated(m);
  driver->GameUpdated(m);
  // Two more copies of the same snapshot must not open the panel again, or it would restart under
  // the player's hand.
  EXPECT_EQ(favor->panels, 1);
  EXPECT_EQ(SeatOf(2002)->GetCardsManager()->CardCount(), 5) << "the replay moves no card";

  // A favor shown live is not shown again by the snapshot that follows it.
  driver->CardPlayed(2003, MakeCard(CardType::Favor, 31), kMe, 10.0f, false);
  // Taken after the live favor, so the check below is about the snapshot alone and not about how
  // many panels came before.
  int live = favor->panels;
  UserGameModel next = Snapshot(1, 4, 3);
  // The same card id, asker and target as the live favor: this is the decision already on screen,
  // not a new one.
  next.Game.Event->PlayedCard = MakeCard(CardType::Favor, 31);
  next.Game.Event->TargetPlayerId = kMe;
  driver->GameUpdated(next);
  EXPECT_EQ(favor->panels, live);
}

TEST_F(GameplaySnapshotTest, ARestoredDefuseIsMadeUpAndNeverTakesTheRealOne) {
  UserGameModel m = Snapshot(1, 4, 1);
  // The held defuse has id 5; a replay that took a defuse from the hand would remove this one.
  m.Player.Cards = {MakeCard(CardType::Defuse, 5), MakeCard(CardType::Skip, 6)};
  Initialise(m);
  Settle();
  // Defused but not yet hidden back: the snapshot replays the defuse with a card of its own.
  m.Game.Event->DrawnCard = MakeCard(CardType::Bomb, 40);
  m.Game.Event->BombDefused = true;
  // Sent as an update to a running match, so the hand already lies on the table when the defuse is
  // replayed.
  driver->GameUpdated(m);
  Settle();
  // The real defuse and the other card are still held; whatever the hand made up has no id.
  EXPECT_NE(FindCard(5), nullptr);
  EXPECT_NE(FindCard(6), nullptr);
  // A card without an id is accepted, since the replay may leave one it made up; a card with any
  // id other than 5 or 6 is not.
  for (const Card& c : LocalCards()) EXPECT_TRUE(c.Id == 5 || c.Id == 6 || !c.Id.has_value());
}

}  // namespace
}  // namespace brimble
