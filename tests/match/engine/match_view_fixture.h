/*
 * Builds the match table on a seeded engine and points its outward links at fakes that count or
 * keep what they are told. Data runs from a view into a fake's public fields, where a test reads
 * it. Answers run the other way: a test sets a field beforehand, such as the one that makes the
 * driver refuse, or runs a callback that a fake has kept. The seats and hands share one driver,
 * audio and panel fakes, but each seat has its own bomb fake. Derived fixtures choose the table
 * through the constructor's arguments.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/shapes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_tree.h"
#include "match/engine/card_art.h"
#include "match/engine/card_textures.h"
#include "match/engine/match_links.h"
#include "match/engine/match_table_builder.h"

namespace brimble::testing {

// Fakes of the parts of the match that the views call out to; each records what it was asked.
class FakeDriver : public eng::Component, public MatchDriverLink {
 public:
  bool myTurn = true;
  int drawRequests = 0;
  bool refuse = false;
  std::shared_ptr<eng::render::Texture> burned = std::make_shared<eng::render::Texture>(4, 4);
  bool MyTurn() const override { return myTurn; }
  // Answers inside the call, before control returns to the view, so a view under test must cope
  // with its callback running that early. The request is counted even when refused, and an empty
  // callback is skipped.
  void AskToDrawCard(std::function<void()> onSuccess, std::function<void()> onFail) override {
    ++drawRequests;
    if (refuse) {
      if (onFail) onFail();
    } else if (onSuccess) {
      onSuccess();
    }
  }
  std::shared_ptr<eng::render::Texture> GetBurnedAvatar() override { return burned; }
};

class FakeAudio : public eng::Component, public MatchAudioLink {
 public:
  std::vector<MatchSound> played;
  std::vector<MatchSound> looping;
  // One-shot sounds go to the history alone, so IsPlaying is true just for looped sounds that have
  // not been stopped.
  void Play(MatchSound s, bool loop) override {
    played.push_back(s);
    if (loop) looping.push_back(s);
  }
  bool IsPlaying(MatchSound s) const override {
    return std::find(looping.begin(), looping.end(), s) != looping.end();
  }
  // Drops every equal entry, so one Stop ends a sound that was looped twice. The history in played
  // stays whole.
  void Stop(MatchSound s) override { std::erase(looping, s); }
};

class FakeNotice : public eng::Component, public HandNoticeLink {
 public:
  std::vector<std::string> shown;
  int fades = 0;
  // Copies the text, since a string_view may point at characters that are gone by the time a test
  // looks.
  void ShowInvalidActionNotice(std::string_view text, bool) override { shown.emplace_back(text); }
  void FadeNoticeIfHeld() override { ++fades; }
};

class FakeBomb : public eng::Component, public BombPresentationLink {
 public:
  CardHolder* received = nullptr;
  // Both callbacks are kept and not run here, so a test decides when the reveal or the result
  // animation ends.
  std::function<void()> reveal;
  std::function<void()> resultDone;
  // Empty until a result comes in, which keeps "no result yet" apart from "not defused".
  std::optional<bool> defused;
  float skip = 0;
  int hides = 0;
  void BombReceived(CardHolder& bomb, std::function<void()> onBombReveal) override {
    received = &bomb;
    reveal = std::move(onBombReveal);
  }
  void BombResulted(bool d, std::function<void()> onComplete) override {
    defused = d;
    resultDone = std::move(onComplete);
  }
  // Keeps the latest value and no sum: calls with 1 and then 2 leave 2.
  void AddSkipDuration(float seconds) override { skip = seconds; }
  void Hide() override { ++hides; }
};

// A presentation that only notes whether it is up and what hid it.
template <class Link>
class FakeEffect : public eng::Component, public Link {
 public:
  bool shown = false;
  int hides = 0;
  int laterHides = 0;
  bool IsShown() const override { return shown; }
  void Hide() override {
    shown = false;
    ++hides;
  }
  // Leaves shown as it was, because no timer runs here; only Hide takes the effect down.
  void HideAfter(float) override { ++laterHides; }
};

class FakePlaceBomb : public FakeEffect<OpponentPlaceBombLink> {
 public:
  int placed = 0;
  int opened = 0;
  std::optional<Countdown> window;
  // Does not count as being shown; opening the panel does.
  void ShowAnimation() override { ++placed; }
  void OpenPanel(std::optional<Countdown> w, Player&) override {
    ++opened;
    // Also empty when the panel opens without a countdown, so opened is what tells that from a
    // panel that was not opened.
    window = w;
    shown = true;
  }
};

class FakeFavor : public FakeEffect<FavorPanelLink> {
 public:
  int panels = 0;
  int npcGiven = 0;
  Player* asker = nullptr;
  Player* giver = nullptr;
  std::function<void()> givenDone;
  void ShowFavorPanel(Player& a, Player& g) override {
    ++panels;
    asker = &a;
    giver = &g;
    shown = true;
  }
  void PlayNPCCardGivenAnimation() override { ++npcGiven; }
  void FavorCardGivenSuccessfully(CardHolder&, std::function<void()> done) override {
    // Held for the test to run, so it can look at the table while the card is still on its way.
    givenDone = std::move(done);
  }
};

// A card-art table of tiny blank pictures: the views only care which picture is which.
inline std::shared_ptr<CardTextures> MakeTextures(
    std::optional<AbTestGroup> group = AbTestGroup::A) {
  std::vector<CardTexture> entries;
  for (CardType type : CardArtTypes()) {
    CardTexture e;
    e.CardType = type;
    // Each type gets two textures of its own, so comparing pointers tells both the type and the
    // old art from the new. The sprites are made from these same textures.
    e.Texture = std::make_shared<eng::render::Texture>(2, 3);
    e.NewTexture = std::make_shared<eng::render::Texture>(2, 3);
    e.Sprite = eng::render::Sprite::Create(e.Texture);
    e.NewSprite = eng::render::Sprite::Create(e.NewTexture);
    entries.push_back(std::move(e));
  }
  // The group is captured by value, so the reader still works after this function has returned.
  return std::make_shared<CardTextures>(std::move(entries), [group] { return group; });
}

inline MatchTableStyle TestStyle() {
  MatchTableStyle s;
  s.circle = eng::render::CircleSprite(64);
  s.pill = eng::render::RoundedRectSprite(30);
  s.panel = eng::render::RoundedRectSprite(30);
  s.button = eng::render::RoundedRectSprite(20);
  s.outline = eng::render::RoundedOutlineSprite(20, 4);
  return s;
}

// An engine with an event system and a 1080 x 2520 canvas, and the whole match table built
// on it inside a construction scope (like a scene load), with fakes wired in.
class MatchViewFixture : public ::testing::Test {
 protected:
  explicit MatchViewFixture(int opponentPool = 12, TableType table = TableType::Pro,
                            GameType game = GameType::Ranked) {
    // Seeded before anything is built, so random choices made while building repeat from run to
    // run as well.
    engine.random().Seed(7);
    // Stays open until the constructor returns, so the fakes are linked to the seats, hands and
    // pile before the scope closes.
    eng::Engine::ConstructionScope scope(engine);
    eng::GameObject* es = engine.CreateObject("EventSystem");
    events = es->AddComponent<eng::ui::EventSystem>();
    events->SetScreen(eng::ui::ScreenInfo::Full(1080, 2520));
    eng::GameObject* root = engine.CreateObject("Canvas");
    eng::ui::RectTransform::Of(*root);
    canvas = root->AddComponent<eng::ui::Canvas>();
    canvas->Refresh();
    // Kept in the fixture as well as handed to the table, so that Face looks pictures up in the
    // very table the views use.
    textures = MakeTextures();
    MatchTableOptions options;
    options.cardTextures = textures;
    options.cardColors = MakeCardArtColors();
    options.readArtGroup = [] { return std::optional<AbTestGroup>(AbTestGroup::A); };
    options.tableType = table;
    options.gameType = game;
    options.opponentPoolSize = opponentPool;
    parts = BuildMatchTable(*root, TestStyle(), options);
    eng::GameObject* fakes = engine.CreateObject("Fakes");
    driver = fakes->AddComponent<FakeDriver>();
    audio = fakes->AddComponent<FakeAudio>();
    notice = fakes->AddComponent<FakeNotice>();
    favor = fakes->AddComponent<FakeFavor>();
    placeBomb = fakes->AddComponent<FakePlaceBomb>();
    for (int k = 0; k < 4; ++k) {
      // The seat and the hand with the same index share this fake, so bombs[k] hears from both and
      // from no other seat.
      bombs[k] = fakes->AddComponent<FakeBomb>();
      Player* seat = parts.seats[k];
      seat->gameplayManager = driver;
      seat->audio = audio;
      seat->bombBurnAnimation = bombs[k];
      CardsManager* hand = parts.hands[k];
      hand->audio = audio;
      hand->favorManager = favor;
      hand->bombBurnAnimation = bombs[k];
      hand->npcBombAnimationHandler = placeBomb;
    }
    parts.drawPile->gameplayManager = driver;
    parts.drawPile->audio = audio;
    parts.drawPile->playerCardsManager = notice;
  }

  // Lets every tween and delay run out.
  void Settle(double seconds = 2) { engine.StepFrames(static_cast<int>(seconds * 60) + 1); }

  static Card Make(CardType type, std::optional<int32_t> id = std::nullopt,
                   std::optional<CardType> copied = std::nullopt) {
    Card c;
    c.Type = type;
    c.Id = id;
    c.CopiedType = copied;
    return c;
  }

  // Meant for comparing by pointer with what a view shows.
  std::shared_ptr<eng::render::Texture> Face(CardType t) {
    return textures->FindTextureForCardType(t);
  }

  // Declared first, so it is destroyed after the members below, whose plain pointers refer to
  // objects created in it.
  eng::Engine engine;
  eng::ui::EventSystem* events = nullptr;
  eng::ui::Canvas* canvas = nullptr;
  std::shared_ptr<CardTextures> textures;
  MatchTableParts parts;
  FakeDriver* driver = nullptr;
  FakeAudio* audio = nullptr;
  FakeNotice* notice = nullptr;
  FakeFavor* favor = nullptr;
  FakePlaceBomb* placeBomb = nullptr;
  FakeBomb* bombs[4] = {};
};

}  // namespace brimble::testing
