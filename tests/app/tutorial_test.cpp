// The card guide of the menu and the practice match it starts (scene 2, over the menu), driven
// through the pointer road as a finger would: taps, drags of the practice hand and the draw pile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/tables/cards_info_displayer.h"
#include "app/tutorial_scene.h"
#include "app_run.h"
#include "engine/render/backend.h"
#include "engine/render/ui_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "finger.h"
#include "foundation/startup/scene_loader.h"
#include "foundation/ui/buttons/bottom_bar_behaviour.h"
#include "match/engine/player_card_holder.h"
#include "match/guide/card_guide.h"
#include "standin/hub.h"

namespace brimble::testing {
namespace {

constexpr const char* kBotGame = "/api/v1/Games/StartBotGame";
constexpr std::string_view kOpenGuide = "راهنما";
constexpr std::string_view kTutorialButton = "آموزش بازی";
constexpr std::string_view kBotGameButton = "بازی با ربات";
constexpr std::string_view kPageClose = "متوجه شدم";
constexpr std::string_view kStart = "شروع";
constexpr std::string_view kSkip = "رد کردن آموزش";
constexpr std::string_view kFinish = "پایان آموزش";
// Long enough for a step's tick, fades and page change.
constexpr double kTransitionSeconds = 4;

using eng::ui::Vec2;

// A player in the menu, with a finger. Frames are drawn on a backend that draws nothing, so
// that layouts settle as they do on screen.
class GuideAndTutorialTest : public ::testing::Test {
 protected:
  void Enter(bool named = true) {
    run.engine.SetRenderHook([this] { renderer.Render(run.engine, {}); });
    eng::GameObject* ui = run.engine.CreateObject("UI");
    run.engine.DontDestroyOnLoad(ui);
    events = ui->AddComponent<eng::ui::EventSystem>();
    const int64_t id = run.SignedIn();
    if (!named) run.state().Update(id, [](standin::WorldAccount& a) { a.displayName.clear(); });
    run.Start();
    // A bound, not a wait: start-up with the practice over it is slow under the sanitizers.
    ASSERT_TRUE(run.RunUntil([&] { return run.MenuUsable(); }, 120));
    run.RunFor(0.5);
  }
  bool TutorialLoaded() { return run.engine.scenes().GetLoadedScene(kTutorialScene) != nullptr; }
  TutorialManager* Tutorial() {
    return TutorialLoaded() ? run.Find<TutorialManager>(false) : nullptr;
  }
  void OpenTutorial() {
    ChangeScene(kTutorialScene);
    ASSERT_TRUE(run.RunUntil([&] { return Tutorial() != nullptr; }));
    run.RunFor(1.5);  // the curtains open again
  }

  static eng::ui::Vec2 Centre(const eng::GameObject& object) { return Finger::Centre(object); }
  bool Tap(eng::GameObject& object) { return finger.Tap(object); }
  // A finger's tap at a screen point, whatever is there (the hand takes the touch for its cards).
  void TapAt(Vec2 at) { finger.TapAt(at); }
  void TapCard(CardType type) {
    PlayerCardHolder* card = CardOfType(type);
    ASSERT_NE(card, nullptr);
    TapAt(Centre(card->CardPosition().gameObject()));
  }
  bool TapLabelled(std::string_view label) {
    for (eng::ui::Button* b : run.engine.FindObjectsOfType<eng::ui::Button>()) {
      auto* text = b->gameObject().GetComponentInChildren<eng::ui::Text>();
      if (text && text->text() == label && b->IsInteractable() && Tap(b->gameObject())) return true;
    }
    return false;
  }
  // Presses at `from`, moves to `to` over a third of a second, holds still, lets go.
  void Drag(Vec2 from, Vec2 to) {
    events->PointerDown(2, from);
    run.Frame();
    for (int i = 1; i <= 20; ++i) {
      events->PointerMove(2, eng::ui::Lerp(from, to, i / 20.0f));
      run.Frame();
    }
    for (int i = 0; i < 10; ++i) run.Frame();
    events->PointerUp(2, to);
  }
  PlayerCardsManager& Hand() { return *Tutorial()->playerCardsManager; }
  PlayerCardHolder* CardOfType(CardType type) {
    for (CardHolder* view : Hand().ActiveCardHolders())
      if (view->Card().Type == type) return static_cast<PlayerCardHolder*>(view);
    return nullptr;
  }
  std::vector<CardType> HandTypes() {
    std::vector<CardType> types;
    for (CardHolder* view : Hand().ActiveCardHolders()) types.push_back(*view->Card().Type);
    return types;
  }
  Vec2 DiscardAt() { return Centre(Hand().discardArea->gameObject()); }
  // Drags a card of the practice hand onto the table's discard area.
  void PlayOnTable(CardType type) {
    PlayerCardHolder* card = CardOfType(type);
    ASSERT_NE(card, nullptr);
    Drag(Centre(card->CardPosition().gameObject()), DiscardAt());
  }
  // The page shown, or -1.
  int ShownPage() {
    TutorialManager* t = Tutorial();
    int shown = -1;
    for (size_t i = 0; i < t->steps.size(); ++i)
      if (t->steps[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;
  }
  // Plays the practice up to (not into) step `step`.
  void PlayUpTo(int step) {
    if (step > 0) {
      ASSERT_TRUE(TapLabelled(kStart));
      run.RunFor(kTransitionSeconds);
    }
    if (step > 1) {
      TapCard(CardType::Skip);
      run.RunFor(kTransitionSeconds);
    }
    if (step > 2) {
      PlayOnTable(CardType::Skip);
      run.RunFor(kTransitionSeconds);
    }
    ASSERT_EQ(Tutorial()->step, step);
    ASSERT_EQ(ShownPage(), step);
  }
  // What of the menu a practice must leave as it was.
  struct MenuState {
    int page = -1;
    std::string coins;
    size_t hubConnections = 0;
    bool operator==(const MenuState&) const = default;
  };
  MenuState Menu() {
    MenuState m;
    if (auto* bar = run.Find<BottomBarBehaviour>()) m.page = bar->CurrentPage();
    if (auto* data = run.Find<GameDataManager>(); data && data->coinsText)
      m.coins = data->coinsText->text();
    m.hubConnections = run.server.hub("hubs/main")->connections().size();
    return m;
  }
  size_t Requests(const char* method, const char* path) {
    return run.server.requests(method, path).size();
  }

  eng::render::NullBackend backend;
  eng::render::UiRenderer renderer{backend};
  AppRun run;
  eng::ui::EventSystem* events = nullptr;
  Finger finger{run, events};
};

TEST_F(GuideAndTutorialTest, TheGuideExplainsEveryCardOneAtATimeAndStartsTheTutorialOrABotGame) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  ASSERT_TRUE(TapLabelled(kOpenGuide));
  run.RunFor(0.3);
  GuidePanelManager* screen = run.Find<GuidePanelManager>();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->gameObject().activeInHierarchy());
  CardGuidePanel* page = screen->cardGuidePanel.get();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(screen->cards.size(), page->allCardsInfo.size());
  ASSERT_EQ(screen->cards.size(), 18u);  // every card but the one without an explanation

  for (const auto& button : screen->cards) {
    SCOPED_TRACE(static_cast<int>(button->type));
    ASSERT_TRUE(Tap(button->gameObject()));
    ASSERT_TRUE(page->gameObject().activeSelf());
    std::vector<CardType> shown;
    for (const CardInfo& info : page->allCardsInfo)
      if (info.Card->activeSelf()) shown.push_back(info.Type);
    EXPECT_EQ(shown, std::vector<CardType>{button->type});
    ASSERT_TRUE(TapLabelled(kPageClose));
    EXPECT_FALSE(page->gameObject().activeSelf());
  }
  // A card of a table's deck opens the same page.
  auto* deck = run.Find<CardsInfoDisplayer>();
  ASSERT_TRUE(deck && deck->cardGuidePanel);
  deck->cardGuidePanel(CardType::Tornado);
  EXPECT_TRUE(page->gameObject().activeSelf());
  page->gameObject().SetActive(false);

  // The tutorial comes up over the menu and the guide; skipped, it leaves the guide as it was.
  ASSERT_TRUE(TapLabelled(kTutorialButton));
  ASSERT_TRUE(run.RunUntil([&] { return Tutorial() != nullptr; }));
  EXPECT_NE(run.engine.scenes().GetLoadedScene(kStartScene), nullptr);
  run.RunFor(1.5);
  ASSERT_TRUE(TapLabelled(kSkip));
  run.RunFor(0.5);
  EXPECT_FALSE(TutorialLoaded());
  EXPECT_TRUE(screen->gameObject().activeInHierarchy());

  ASSERT_TRUE(TapLabelled(kBotGameButton));
  EXPECT_TRUE(
      run.RunUntil([&] { return Requests("POST", kBotGame) + Requests("GET", kBotGame) > 0; }));
}

TEST_F(GuideAndTutorialTest, ThePracticeRunsItsStepsInOrderAndLeavesTheMenuAsItWas) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  const MenuState before = Menu();
  ASSERT_NO_FATAL_FAILURE(OpenTutorial());
  TutorialManager& t = *Tutorial();
  EXPECT_EQ(HandTypes(),
            (std::vector<CardType>{CardType::Attack, CardType::SeeTheFuture, CardType::Skip}));
  EXPECT_EQ(ShownPage(), 0);

  // Before the play step a played card comes back one frame later.
  PlayOnTable(CardType::Attack);
  EXPECT_NE(Hand().PlayingCard(), nullptr);
  run.Frame();
  run.Frame();
  EXPECT_EQ(Hand().PlayingCard(), nullptr);
  EXPECT_EQ(Hand().CardCount(), 3);
  // A report for another step is ignored.
  t.StepEnded(2);
  EXPECT_EQ(t.step, 0);

  ASSERT_TRUE(TapLabelled(kStart));
  run.RunFor(kTransitionSeconds);
  ASSERT_EQ(ShownPage(), 1);
  // Dragging to the table on the tap page plays nothing; two quick taps advance once.
  PlayOnTable(CardType::Skip);
  run.RunFor(0.5);
  EXPECT_EQ(Hand().CardCount(), 3);
  EXPECT_EQ(t.step, 1);
  TapCard(CardType::Skip);
  TapCard(CardType::Skip);
  run.RunFor(kTransitionSeconds);
  EXPECT_EQ(t.step, 2);
  EXPECT_EQ(ShownPage(), 2);
  EXPECT_EQ(t.taskTicks.size(), 2u);

  PlayOnTable(CardType::Skip);
  run.Frame();
  run.Frame();
  EXPECT_EQ(t.step, 3);
  run.RunFor(kTransitionSeconds);
  EXPECT_EQ(ShownPage(), 3);
  EXPECT_EQ(HandTypes(), (std::vector<CardType>{CardType::Attack, CardType::SeeTheFuture}));
  // A second play only re-sorts the hand.
  PlayOnTable(CardType::Attack);
  run.RunFor(2.5);
  EXPECT_EQ(t.step, 3);
  EXPECT_EQ(Hand().CardCount(), 2);

  DrawPile& pile = *t.drawPile;
  Drag(Centre(pile.gameObject()), Centre(pile.drawTriggerArea->gameObject()));
  run.RunFor(kTransitionSeconds);
  EXPECT_EQ(t.step, 4);
  EXPECT_EQ(ShownPage(), 4);
  EXPECT_EQ(Hand().CardCount(), 3);
  EXPECT_NE(CardOfType(CardType::Defuse), nullptr);
  EXPECT_FALSE(pile.gameObject().activeSelf());
  EXPECT_TRUE(t.taskTicks.empty());
  EXPECT_TRUE(run.prefs().TutorialNeeded());  // not before the end

  ASSERT_TRUE(TapLabelled(kFinish));
  run.RunFor(0.5);
  EXPECT_FALSE(TutorialLoaded());
  EXPECT_FALSE(run.prefs().TutorialNeeded());
  EXPECT_EQ(Menu(), before);
  EXPECT_TRUE(run.MenuUsable());
}

// One test per step skipped at, so that each runs on its own.
class TutorialSkipTest : public GuideAndTutorialTest, public ::testing::WithParamInterface<int> {};

TEST_P(TutorialSkipTest, StoresTheFlagAndUnloadsThePracticeOnce) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  const MenuState before = Menu();
  ASSERT_NO_FATAL_FAILURE(OpenTutorial());
  ASSERT_NO_FATAL_FAILURE(PlayUpTo(GetParam()));
  eng::Handle<TutorialManager> t(Tutorial());
  ASSERT_TRUE(TapLabelled(kSkip));
  // The skip may already have unloaded the practice and its manager with it; while the
  // manager stands, a second ending does nothing more.
  if (TutorialManager* still = t.get()) {
    EXPECT_TRUE(still->Ended());
    still->TutorialEnded();
  }
  run.RunFor(0.5);
  EXPECT_FALSE(TutorialLoaded());
  EXPECT_FALSE(run.prefs().TutorialNeeded());
  EXPECT_EQ(Menu(), before);
  // And the practice opens again from the menu.
  ASSERT_NO_FATAL_FAILURE(OpenTutorial());
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, TutorialSkipTest, ::testing::Range(0, 4));

TEST_F(GuideAndTutorialTest, ANewPlayerWithoutANameIsTaughtUntilAPracticeEnds) {
  ASSERT_NO_FATAL_FAILURE(Enter(false));
  ASSERT_TRUE(run.RunUntil([&] { return Tutorial() != nullptr; }));
  EXPECT_EQ(Tutorial()->step, 0);
  // Left in the middle (as by a crash), the practice leaves the flag alone.
  run.RunFor(1.5);
  ASSERT_NO_FATAL_FAILURE(PlayUpTo(2));
  run.engine.scenes().UnloadScene(kTutorialScene);
  run.RunFor(0.2);
  EXPECT_FALSE(TutorialLoaded());
  EXPECT_TRUE(run.prefs().TutorialNeeded());
}

}  // namespace
}  // namespace brimble::testing
