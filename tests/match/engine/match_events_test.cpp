// Every kind of match event against the stand-in's world, with the match's own panels: the
// local player as actor, as target and as onlooker, each decision sent once, in time or not.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "foundation/player/game_data_models.h"
#include "foundation/player/wealth_manager.h"
#include "foundation/state/prefs_records.h"
#include "foundation/ui/errors/not_enough_currency_popup.h"
#include "foundation/ui/popups/popup_views.h"
#include "match/engine/card_identity.h"
#include "match/engine/discard_pile.h"
#include "match/engine/player.h"
#include "tests/match/engine/match_world_fixture.h"

namespace brimble {
namespace {

using standin::BotMove;
using MC = standin::MatchCard;
using Waiting = standin::MatchWorld::Waiting;

constexpr int64_t kFirstBot = 2001;
constexpr int64_t kSecondBot = 2002;

// Target -1 stands for no target, and the cases pass 0 to aim at the local player; bots are aimed
// at by their ids.
BotMove PlayAt(MC card, int64_t target = -1) {
  return {BotMove::Kind::Play, card, target};
}

class MatchEvents : public testing::MatchWorldFixture {
 public:
  // The local player at `localSeat`; the bots play only what they are told.
  void Open(std::vector<std::vector<MC>> hands, int localSeat = 1,
            std::vector<MC> deck = {MC::Skip, MC::Attack, MC::Shuffle, MC::Reverse, MC::Favor,
                                    MC::Spy, MC::Skip, MC::Attack}) {
    // Hands follow the seats, and seat 1 moves first: with localSeat 1 the first hand is the local
    // player's, with localSeat 2 it is the first bot's and the second is the local player's.
    standin::MatchWorldOptions options;
    options.hands = std::move(hands);
    // The front of the list is the top of the pile, so a test that puts a bomb first draws it
    // first.
    options.deck = std::move(deck);
    options.localSeat = localSeat;
    // With no chance of a move of their own, the bots play only scripted cards, which keeps the
    // hands predictable.
    options.botPlayChance = 0;
    Start(options, true);
    Settle(1);
  }
  // Every snapshot the world sent has come and the table has settled: it agrees with the world.
  void Await() {
    // A failed ASSERT here leaves only this helper, not the test that called it, so later checks
    // may report follow-on failures.
    ASSERT_TRUE(ReceiveUntil([&] { return snapshots == world->snapshotsSent(); }));
    // Settling comes after the last snapshot, because cards still in flight would not yet match
    // the world.
    Settle(2);
    ExpectInStep();
  }
  // Takes the first card of the type that has an id; with two alike, as in a pair, it cannot
  // choose between them.
  int32_t LocalId(CardType type) {
    for (const Card& c : LocalCards())
      if (c.Type == type && c.Id) return *c.Id;
    ADD_FAILURE() << "no such card in the local hand";
    return 0;
  }
  void Play(CardType type, std::optional<int64_t> target = std::nullopt) {
    // The id is looked up now, so the card has to be in the hand already; Await then holds the
    // test until the server's answer is on the table.
    driver->PlayCard(LocalId(type), target);
    Await();
  }
  void Bot(int64_t id, BotMove move) {
    // Scripts one move and takes one world step; an answer the move calls for, such as the card
    // for a favor, needs a further Step.
    world->ScriptBot(id, {move});
    ASSERT_TRUE(world->Step());
    Await();
  }
  void Step() {
    ASSERT_TRUE(world->Step());
    Await();
  }
  void Draw() {
    engine.StepFrames(70);  // past the draw throttle
    driver->AskToDrawCard({}, {});
    Await();
  }
  // Invocations of `target` the client has sent so far, all of them there.
  size_t Sent(const char* target) {
    MarkHub();
    return server.hub("hubs/game")->invocations(target).size();
  }
};

struct EventCase {
  const char* name;
  std::vector<std::vector<MC>> hands;
  int localSeat;
  // Does the deed, including checks that hold only halfway, such as an open panel; what must hold
  // at the end belongs in check.
  std::function<void(MatchEvents&)> act;
  std::function<void(MatchEvents&)> check;
};

void PrintTo(const EventCase& c, std::ostream* os) {
  *os << c.name;
}

class EachEvent : public MatchEvents, public ::testing::WithParamInterface<EventCase> {};

// Each case starts a match of its own, acts, and checks what the case is about; after every
// snapshot the table agrees with the world on hands, the pile, deaths, the turn and the discard
// pile's top.
TEST_P(EachEvent, KeepsTheTableInStepWithTheWorld) {
  const EventCase& c = GetParam();
  Open(c.hands, c.localSeat);
  c.act(*this);
  c.check(*this);
}

// An empty check is enough where the outcome is only the agreement with the world, which Await has
// already tested after the move.
const EventCase kEvents[] = {
    {"the local player attacks",
     {{MC::Attack}, {}, {}, {}},
     1,
     [](MatchEvents& t) { t.Play(CardType::Attack); },
     [](MatchEvents& t) {
       EXPECT_FALSE(t.driver->MyTurn());
       // An attack ends the attacker's turn and leaves the next seat with two to take.
       EXPECT_EQ(t.SeatOf(kFirstBot)->RemainingTurnCount(), 2);
     }},
    {"a bot attacks the local player",
     {{MC::Attack}, {}, {}, {}},
     2,
     [](MatchEvents& t) { t.Bot(kFirstBot, PlayAt(MC::Attack)); },
     [](MatchEvents& t) {
       EXPECT_TRUE(t.driver->MyTurn());
       EXPECT_EQ(t.parts.seats[0]->RemainingTurnCount(), 2);
     }},
    {"the local player aims an attack",
     {{MC::TargetedAttack}, {}, {}, {}},
     1,
     [](MatchEvents& t) { t.Play(CardType::TargetedAttack, kSecondBot); },
     [](MatchEvents& t) { EXPECT_EQ(t.world->turnPlayerId(), kSecondBot); }},
    {"the local player asks a favor",
     {{MC::Favor}, {MC::Shuffle}, {}, {}},
     1,
     [](MatchEvents& t) {
       t.Play(CardType::Favor, kFirstBot);
       // The panel also opens for the one who asks, and the second flag tells this apart from
       // being asked: the local player has nothing to give and waits for the bot's card in the
       // next step.
       EXPECT_TRUE(t.panels.favorManager->IsShown());
       EXPECT_FALSE(t.panels.favorManager->ShouldPlayerGiveCardForFavor());
       t.Step();
     },
     [](MatchEvents& t) {
       // The favor card is spent and the bot's Shuffle, its only card, has come in its place.
       EXPECT_EQ(t.LocalCards().size(), 1u);
       EXPECT_FALSE(t.panels.favorManager->IsShown());
     }},
    {"a bot asks the local player a favor",
     {{MC::Favor}, {MC::Skip, MC::Shuffle}, {}, {}},
     2,
     [](MatchEvents& t) {
       // Remembered before the favor moves the hand into the panel, so its return to the same
       // parent can be checked.
       eng::GameObject* home = t.hand->gameObject().parent();
       t.Bot(kFirstBot, PlayAt(MC::Favor, 0));
       ASSERT_TRUE(t.panels.favorManager->ShouldPlayerGiveCardForFavor());
       EXPECT_EQ(t.hand->gameObject().parent(), &t.panels.favorManager->gameObject());
       t.driver->GiveForFavor(t.LocalId(CardType::Skip));
       // The card is still in the hand until the server answers, so the same id is found twice;
       // the driver must send only the first.
       t.driver->GiveForFavor(t.LocalId(CardType::Skip));
       t.Await();
       EXPECT_EQ(t.Sent("GiveForFavor"), 1u);
       EXPECT_EQ(t.hand->gameObject().parent(), home);
     },
     [](MatchEvents& t) {
       EXPECT_EQ(t.LocalCards().size(), 1u);
       EXPECT_FALSE(t.panels.favorManager->IsShown());
     }},
    {"one bot asks another a favor",
     {{MC::Favor}, {}, {MC::Attack}, {}},
     2,
     [](MatchEvents& t) {
       t.Bot(kFirstBot, PlayAt(MC::Favor, kSecondBot));
       EXPECT_TRUE(t.panels.favorManager->askingBox->gameObject().activeSelf());
       t.Step();
     },
     [](MatchEvents& t) { EXPECT_FALSE(t.panels.favorManager->IsShown()); }},
    {"the local player sees the future",
     {{MC::SeeTheFuture}, {}, {}, {}},
     1,
     [](MatchEvents& t) {
       // Calls the driver directly, because Play would wait for the snapshot and settle before the
       // open view could be examined.
       t.driver->PlayCard(t.LocalId(CardType::SeeTheFuture), std::nullopt);
       ASSERT_TRUE(t.ReceiveUntil([&] { return t.panels.cardBehaviour->IsShown(); }));
       t.Settle(1.5);
       std::vector<CardHolder*> shown = t.panels.cardBehaviour->Shown();
       ASSERT_EQ(shown.size(), 3u);
       EXPECT_EQ(shown[2]->Card().Type, CardType::Skip) << "the top of the pile, dealt last";
       EXPECT_FALSE(shown[0]->Card().Hidden);
       t.Await();
     },
     [](MatchEvents& t) { EXPECT_TRUE(t.driver->MyTurn()); }},
    {"a bot sees the future",
     {{MC::SeeTheFuture}, {}, {}, {}},
     2,
     [](MatchEvents& t) {
       t.world->ScriptBot(kFirstBot, {PlayAt(MC::SeeTheFuture)});
       ASSERT_TRUE(t.world->Step());
       ASSERT_TRUE(t.ReceiveUntil([&] { return t.panels.cardBehaviour->IsShown(); }));
       t.Settle(1.5);
       ASSERT_EQ(t.panels.cardBehaviour->Shown().size(), 3u);
       // The onlooker gets as many cards as the one who played, but hidden.
       EXPECT_TRUE(t.panels.cardBehaviour->Shown()[0]->Card().Hidden);
       t.Await();
     },
     [](MatchEvents&) {}},
    {"the local player observes and picks",
     {{MC::ObserveAndPick}, {}, {}, {}},
     1,
     [](MatchEvents& t) {
       t.driver->PlayCard(t.LocalId(CardType::ObserveAndPick), std::nullopt);
       ASSERT_TRUE(t.ReceiveUntil([&] { return t.panels.cardBehaviour->IsShown(); }));
       t.Settle(1.5);
       ASSERT_TRUE(t.panels.cardBehaviour->WaitsForPick());
       EXPECT_TRUE(t.panels.ring->IsShown());
       CardHolder& second = *t.panels.cardBehaviour->Shown()[1];
       t.panels.cardBehaviour->Tap(second);
       // A second tap before the answer must not send another pick, which the count below proves.
       t.panels.cardBehaviour->Tap(second);
       t.Await();
       EXPECT_EQ(t.Sent("PickAfterObserve"), 1u);
     },
     [](MatchEvents& t) {
       EXPECT_EQ(t.LocalCards().size(), 1u);
       EXPECT_FALSE(t.panels.ring->IsShown());
       EXPECT_FALSE(t.driver->MyTurn()) << "the pick was the turn's draw";
     }},
    {"a bot observes and picks",
     {{MC::ObserveAndPick}, {}, {}, {}},
     2,
     [](MatchEvents& t) {
       t.Bot(kFirstBot, PlayAt(MC::ObserveAndPick));
       // The play only opens the choice; this step makes the bot pick, which ends its turn and
       // brings it to the local player.
       t.Step();
     },
     [](MatchEvents& t) { EXPECT_TRUE(t.driver->MyTurn()); }},
    {"the local player spies",
     {{MC::Spy}, {MC::Attack}, {}, {}},
     1,
     [](MatchEvents& t) { t.Play(CardType::Spy, kFirstBot); },
     [](MatchEvents&) {}},
    {"a bot spies on the local player",
     {{MC::Spy}, {MC::Attack}, {}, {}},
     2,
     [](MatchEvents& t) { t.Bot(kFirstBot, PlayAt(MC::Spy, 0)); },
     [](MatchEvents&) {}},
    {"the local player swaps hands",
     {{MC::Swap, MC::Skip}, {MC::Attack, MC::Favor}, {}, {}},
     1,
     [](MatchEvents& t) { t.Play(CardType::Swap, kFirstBot); },
     [](MatchEvents& t) { EXPECT_EQ(t.LocalCards().size(), 2u); }},
    {"a bot swaps with the local player",
     {{MC::Swap, MC::Skip}, {MC::Attack}, {}, {}},
     2,
     [](MatchEvents& t) { t.Bot(kFirstBot, PlayAt(MC::Swap, 0)); },
     [](MatchEvents& t) {
       // The bot's Swap is spent first, so it hands over Skip alone and takes the Attack.
       ASSERT_EQ(t.LocalCards().size(), 1u);
       EXPECT_EQ(t.LocalCards()[0].Type, CardType::Skip);
     }},
    {"a tornado",
     {{MC::Tornado, MC::Skip}, {MC::Attack}, {MC::Favor, MC::Spy}, {}},
     1,
     [](MatchEvents& t) { t.Play(CardType::Tornado); },
     [](MatchEvents& t) { EXPECT_EQ(t.LocalCards().size(), 1u); }},
    {"a spinner from a bot",
     {{MC::Spinner, MC::Shuffle}, {MC::Attack}, {}, {}},
     2,
     [](MatchEvents& t) { t.Bot(kFirstBot, PlayAt(MC::Spinner)); },
     [](MatchEvents& t) {
       // Hands move one seat on: the first bot's Shuffle arrives, its Spinner being spent, and the
       // local Attack leaves.
       ASSERT_EQ(t.LocalCards().size(), 1u);
       EXPECT_EQ(t.LocalCards()[0].Type, CardType::Shuffle);
     }},
    {"a bot burns the local player's pairs",
     {{MC::BurnSame}, {MC::Skip, MC::Skip, MC::Attack}, {}, {}},
     2,
     [](MatchEvents& t) { t.Bot(kFirstBot, PlayAt(MC::BurnSame, 0)); },
     [](MatchEvents& t) {
       // Both Skips go as a pair and the single Attack stays.
       ASSERT_EQ(t.LocalCards().size(), 1u);
       EXPECT_EQ(t.LocalCards()[0].Type, CardType::Attack);
     }},
    {"the local player draws from the bottom",
     {{MC::DrawFromBottom}, {}, {}, {}},
     1,
     [](MatchEvents& t) { t.Play(CardType::DrawFromBottom); },
     [](MatchEvents& t) { EXPECT_EQ(t.LocalCards().size(), 1u); }},
    {"the local player copies a shuffle",
     {{MC::Shuffle, MC::Copy}, {}, {}, {}},
     1,
     [](MatchEvents& t) {
       // The shuffle leaves the turn where it is and becomes the card to copy, so the order of the
       // two plays matters.
       t.Play(CardType::Shuffle);
       t.Play(CardType::Copy);
     },
     [](MatchEvents& t) {
       EXPECT_TRUE(t.LocalCards().empty());
       // The pile shows the card as a Copy, not as the type it copied.
       EXPECT_EQ(t.parts.discardPile->Last()->Type, CardType::Copy);
     }},
    {"a reverse turns the arrow",
     {{MC::Reverse}, {}, {}, {}},
     1,
     [](MatchEvents& t) { t.Play(CardType::Reverse); },
     [](MatchEvents& t) {
       EXPECT_EQ(t.panels.turnDirection->direction(), TurnDirection::counterClockwise);
     }},
    {"a bot drops out and comes back, another leaves",
     {{}, {}, {}, {}},
     1,
     [](MatchEvents& t) {
       t.world->Disconnect(kFirstBot);
       // Awaited on its own, since the reconnection would otherwise clear the icon before it was
       // seen.
       t.Await();
       EXPECT_TRUE(t.SeatOf(kFirstBot)->disconnectedIcon->activeSelf());
       t.world->Reconnect(kFirstBot);
       t.world->Leave(kSecondBot);
       t.Await();
     },
     [](MatchEvents& t) {
       EXPECT_FALSE(t.SeatOf(kFirstBot)->disconnectedIcon->activeSelf());
       EXPECT_TRUE(t.SeatOf(kSecondBot)->leftIcon->activeSelf());
       // A bot that leaves counts as dead as well as gone.
       EXPECT_TRUE(t.SeatOf(kSecondBot)->IsDead());
     }},
};

INSTANTIATE_TEST_SUITE_P(ForActorTargetAndOnlooker, EachEvent, ::testing::ValuesIn(kEvents),
                         [](const auto& info) {
                           std::string name;
                           // Spaces are not allowed in test names, so "a tornado" becomes
                           // atornado. Two case names that differ only in spaces or punctuation
                           // would clash.
                           for (char ch : std::string(info.param.name))
                             if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                           return name;
                         });

}  // namespace
}  // namespace brimble

namespace brimble {
namespace {

// The decisions the server waits on: each panel opens, counts down, sends once and closes,
// also when the time runs out.

TEST_F(MatchEvents, ALiveBombIsDefusedOnceAndHiddenWhereThePlayerChose) {
  Open({{MC::Defuse, MC::Skip}, {}, {}, {}}, 1, {MC::Bomb, MC::Skip, MC::Attack, MC::Shuffle});
  Draw();
  // The draw and the snapshot after it show one bomb and start defusing once.
  EXPECT_TRUE(hand->Defusing);
  int bombs = 0;
  for (CardHolder* v : hand->ActiveCardHolders()) bombs += IsBomb(v->Card()) ? 1 : 0;
  EXPECT_EQ(bombs, 1);
  EXPECT_TRUE(hand->defuseHint->activeSelf());
  driver->Defuse(LocalId(CardType::Defuse));
  driver->Defuse(LocalId(CardType::Defuse));
  Await();
  EXPECT_EQ(Sent("Defuse2"), 1u);
  EXPECT_FALSE(hand->Defusing);
  PlaceBombPanel& panel = *panels.placeBombPanel;
  ASSERT_TRUE(ReceiveUntil([&] { return panel.IsShown(); }));
  // Gives the opening panel time to show its submit button.
  Settle(2);
  ASSERT_TRUE(panel.submitButton->gameObject().activeSelf());
  EXPECT_TRUE(panels.ring->IsShown());
  int seconds = panels.ring->shownSeconds();
  Settle(2);
  EXPECT_LT(panels.ring->shownSeconds(), seconds) << "the ring counts down";
  panel.DragBomb(-1.5f * panel.cardDistanceFromEachOther);
  Settle(0.1);
  // Places count from 1 and the pile from 0, so place 2 is index 1 of the pile checked at the end,
  // with one card above the bomb.
  ASSERT_EQ(panel.GetBombPlace(), 2);
  panel.submitButton->onClick().Invoke();
  // Three clicks in all, two here and one after the turn has moved on, have to add up to one
  // PlaceBomb.
  panel.submitButton->onClick().Invoke();
  Await();
  // A late tap while the panel folds, after the server took the bomb and the turn moved on.
  panel.submitButton->onClick().Invoke();
  Await();
  EXPECT_EQ(Sent("PlaceBomb"), 1u);
  EXPECT_FALSE(panel.IsShown());
  EXPECT_FALSE(panels.ring->IsShown());
  EXPECT_EQ(world->drawPile()[1]["Type"], static_cast<int>(MC::Bomb));
}

TEST_F(MatchEvents, ABombLeftUndecidedExplodesAndTheSeatJoinsTheDead) {
  // No Defuse is dealt, so the button for giving up is on offer, and the bomb is the next card
  // drawn.
  Open({{MC::Skip}, {}, {}, {}}, 1, {MC::Bomb, MC::Skip, MC::Attack});
  Draw();
  ASSERT_TRUE(hand->Defusing);
  ASSERT_TRUE(hand->CantDefuseButton->gameObject().activeSelf());
  // Ends the world's wait for the decision directly, so the test does not sit through the
  // countdown.
  ASSERT_TRUE(world->ExpireDecision());
  Await();
  EXPECT_TRUE(parts.seats[0]->IsDead());
  EXPECT_FALSE(hand->CantDefuseButton->gameObject().activeSelf());
  EXPECT_EQ(parts.seats[0]->gameObject().parent(), parts.seats[0]->deadNpcs.get());
  // The outcome was decided by the world when time ran out; the client must not add a skip of its
  // own.
  EXPECT_EQ(Sent("SkipDefuse"), 0u);
}

TEST_F(MatchEvents, AFavorNotGivenInTimeIsTakenAndThePanelGivesTheHandBack) {
  Open({{MC::Favor}, {MC::Skip, MC::Attack}, {}, {}}, 2);
  eng::GameObject* home = hand->gameObject().parent();
  Bot(kFirstBot, PlayAt(MC::Favor, 0));
  ASSERT_TRUE(panels.favorManager->ShouldPlayerGiveCardForFavor());
  EXPECT_TRUE(panels.ring->IsShown());
  ASSERT_TRUE(world->ExpireDecision());
  Await();
  EXPECT_FALSE(panels.favorManager->IsShown());
  EXPECT_EQ(hand->gameObject().parent(), home);
  // The hand held Skip and Attack; one was taken without the player choosing.
  EXPECT_EQ(LocalCards().size(), 1u);
  EXPECT_EQ(Sent("GiveForFavor"), 0u);
}

TEST_F(MatchEvents, AnObservedPickNotMadeInTimeTakesTheFirstAndTheViewCloses) {
  Open({{MC::ObserveAndPick}, {}, {}, {}});
  driver->PlayCard(LocalId(CardType::ObserveAndPick), std::nullopt);
  ASSERT_TRUE(ReceiveUntil([&] { return panels.cardBehaviour->IsShown(); }));
  Settle(1.5);
  ASSERT_TRUE(panels.cardBehaviour->WaitsForPick());
  ASSERT_TRUE(world->ExpireDecision());
  Await();
  EXPECT_FALSE(panels.cardBehaviour->IsShown());
  EXPECT_FALSE(panels.ring->IsShown());
  ASSERT_EQ(LocalCards().size(), 1u);
  // First means the top of the pile, which is Skip in the default deck.
  EXPECT_EQ(LocalCards()[0].Type, CardType::Skip);
}

TEST_F(MatchEvents, ASpecialDrawIsBoughtOnlyWithTheGemsForIt) {
  // A popup that notes the short balance.
  class Short : public NotEnoughCurrencyPopup {
   public:
    int shown = 0;
    void ShowNotEnoughCurrency(ShopType, std::function<void()>) override { ++shown; }
  };
  Open({{MC::Skip}, {}, {}, {}});
  Short* popup = nullptr;
  {
    eng::Engine::ConstructionScope scope(engine);
    eng::GameObject* managers = engine.CreateObject("Wealth");
    managers->AddComponent<WealthManager>();
    popup = managers->AddComponent<Short>();
    driver->confirmationPopup =
        BuildConfirmPurchasePopup(*canvasRoot, PopupStyle::From(testing::TestStyle()));
  }
  Settle(0.1);
  // Writes the balance straight into the stored game data; the other fields are left at their
  // defaults.
  auto gems = [&](int32_t n) {
    GameDataResponseModel data;
    data.AccountDetails.Gems = n;
    prefs.StoreGameData(data);
  };
  ASSERT_TRUE(panels.specialDrawButton->gameObject().activeSelf());
  // Three gems are below the price of 5, yet the confirmation still opens; the short balance shows
  // only once it is confirmed.
  gems(3);
  panels.specialDrawButton->onClick().Invoke();
  ASSERT_TRUE(driver->confirmationPopup->gameObject().activeInHierarchy());
  driver->confirmationPopup->confirmButton->onClick().Invoke();
  Settle(0.5);
  EXPECT_EQ(popup->shown, 1);
  EXPECT_EQ(Sent("SpecialDrawCard"), 0u);

  // Twenty gems cover the price of 5, so 15 must be left at the end.
  gems(20);
  panels.specialDrawButton->onClick().Invoke();
  driver->confirmationPopup->confirmButton->onClick().Invoke();
  Await();
  EXPECT_EQ(Sent("SpecialDrawCard"), 1u);
  // The Skip that was dealt and the card bought.
  EXPECT_EQ(LocalCards().size(), 2u);
  EXPECT_EQ(driver->LastGameModel()->Player.UsedSpecialDrawCount, 1);
  EXPECT_FALSE(driver->MyTurn());
  // The reported price is spent from the stored balance, with no data manager in the match.
  EXPECT_EQ(prefs.GetStoredGameData<GameDataResponseModel>()->AccountDetails.Gems, 15);
}

TEST_F(MatchEvents, LeavingIsAskedOnceAndSentOnce) {
  Open({{MC::Skip}, {}, {}, {}});
  prefs.SetTableInfo(TableInfo{200, TableType::Pro});
  driver->Start();
  panels.exitButton->onClick().Invoke();
  ASSERT_TRUE(panels.confirmLeavePanel->activeSelf());
  panels.confirmLeave->onClick().Invoke();
  driver->GoToMainMenu();  // a second tap on its way out
  ASSERT_TRUE(RunUntil([&] { return !loadedScenes.empty(); }));
  // Waits on after the first scene load, so that a second request or load would have time to show
  // up in the counts.
  Settle(1);
  EXPECT_EQ(server.requests("POST", "/api/v1/Games/LeaveGame").size(), 1u);
  EXPECT_EQ(loadedScenes, (std::vector<int>{0}));
}

}  // namespace
}  // namespace brimble
