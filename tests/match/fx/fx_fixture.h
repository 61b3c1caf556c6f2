#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "match/engine/card_holder.h"
#include "match/engine/cards_manager.h"
#include "match/engine/player.h"
#include "match/fx/match_fx_builder.h"
#include "support/source_tree.h"
#include "tests/match/engine/driver_fixture.h"

namespace brimble::testing {

// The match scene as the app builds it, presentations included, driven by scripted server
// events with the clock stepped by hand. The local player (kMe) sits at server seat 1; seats
// 2, 3 and 4 are the others, in visual seats 1, 2 and 3.
class FxFixture : public DriverFixture {
 protected:
  static constexpr int64_t kLeft = 2002, kTop = 2003, kRight = 2004;

  void BuildMore(eng::GameObject& canvas) override {
    MatchFxOptions options{clips, parts.hands[0]->cardTextures};
    fx = BuildMatchFx(canvas, TestStyle(), parts, panels, options);
    WireMatchFx(*driver, parts, panels, fx);
  }

  // A match in play: the local player on turn with `mine` in hand, each other seat with
  // `others` cards.
  void Start(std::vector<Card> mine = DefaultHand(), int others = 5, int turnSeat = 1) {
    Build(false, true);
    UserGameModel m = Snapshot(1, 4, turnSeat);
    m.Player.Cards = std::move(mine);
    for (auto& p : m.Game.Players)
      if (p.Id != kMe) p.CardCount = others;
    last = m;
    Initialise(m);
    Settle(1);
  }
  static std::vector<Card> DefaultHand() {
    return {MakeCard(CardType::Defuse, 1), MakeCard(CardType::Skip, 2),
            MakeCard(CardType::Attack, 3), MakeCard(CardType::Favor, 4)};
  }
  // The same match again from the server: every effect on screen is put away.
  void Resnapshot() { driver->GameUpdated(last); }

  Player* Seat(int visual) { return parts.seats[static_cast<size_t>(visual)]; }
  CardsManager* Hand(int visual) { return parts.hands[static_cast<size_t>(visual)]; }
  int Count(int visual) { return Hand(visual)->CardCount(); }

  // Every view a hand holds is shown, in its hand, with its picture on it; every hand is at
  // home on the table.
  void ExpectHandsAtHome(const std::string& when) {
    for (int k = 0; k < 4; ++k) {
      CardsManager* h = Hand(k);
      eng::GameObject* home = &h->gameObject();
      if (k == 0) {
        ASSERT_TRUE(hand->HandOfCards()) << when;
        EXPECT_EQ(hand->HandOfCards()->gameObject().parent(), &hand->gameObject()) << when;
        home = &hand->HandOfCards()->gameObject();
      }
      EXPECT_EQ(h->gameObject().parent(), h->originalParent.get()) << when << " seat " << k;
      for (CardHolder* v : h->ActiveCardHolders()) {
        EXPECT_EQ(v->gameObject().parent(), home) << when << " seat " << k;
        EXPECT_TRUE(v->gameObject().activeSelf()) << when << " seat " << k;
        EXPECT_EQ(v->CardPosition().gameObject().parent(), &v->cardParent().gameObject())
            << when << " seat " << k;
      }
    }
  }
  // Waits out every running presentation.
  void Finish(double seconds = 14) { engine.StepFrames(static_cast<int>(seconds * 30), 1.0 / 30); }

  fx::ClipSource clips = fx::ClipFolder(eng::testing::SourcePath("assets/clips").string());
  MatchFxParts fx;
  UserGameModel last;
};

// Collects the errors logged while it lives.
struct LoggedErrors {
  LoggedErrors() {
    previous = eng::Log::SetSink([this](eng::LogLevel level, std::string_view text) {
      if (level == eng::LogLevel::Error) lines.emplace_back(text);
    });
  }
  ~LoggedErrors() { eng::Log::SetSink(previous); }
  int Count(std::string_view part) const {
    int n = 0;
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) ++n;
    return n;
  }
  std::vector<std::string> lines;
  eng::Log::Sink previous;
};

}  // namespace brimble::testing
