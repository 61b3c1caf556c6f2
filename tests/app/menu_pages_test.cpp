// Scene 0's menu after start-up, against the stand-in's default world: the bottom bar turns the
// pages, and the tables page leads through the carousel to the ranked search. Taps go through
// the pointer road at the centre of what a finger would touch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "account/login/login.h"
#include "account/menu/main_menu_manager.h"
#include "account/search/start_ranked_game.h"
#include "account/signin/account_popup.h"
#include "account/tables/choose_table_page.h"
#include "account/tables/table.h"
#include "app/match_entry.h"
#include "app/menu_pages.h"
#include "app_run.h"
#include "engine/render/backend.h"
#include "engine/render/ui_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "finger.h"
#include "foundation/player/gem_buy_reminder.h"
#include "foundation/player/not_enough_currency.h"
#include "foundation/services/audio/adjust_volume.h"
#include "foundation/services/audio/audio_clip_manager.h"
#include "foundation/ui/buttons/bottom_bar_behaviour.h"
#include "foundation/ui/buttons/two_direction_scroll.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"
#include "shop/catalogue/shop_view.h"

namespace brimble::testing {
namespace {

constexpr const char* kTables = "/api/v1/RankedGames/GetTables";
constexpr const char* kStartSearch = "/api/v1/RankedGames/StartSearching";

// A signed-in player in the menu, with a pointer to tap with. Frames are drawn, on a backend
// that draws nothing, so that layouts settle as they do on screen.
class MenuTest : public ::testing::Test {
 protected:
  // Brings the app from nothing to a usable menu. Its ASSERTs return only from this method, so
  // each test wraps the call in ASSERT_NO_FATAL_FAILURE; without that a test would go on with a
  // null bar. The account must be settled before Start, because start-up signs in with it.
  void Enter(standin::WorldAccount account = {}) {
    run.engine.SetRenderHook([this] { renderer.Render(run.engine, {}); });
    eng::GameObject* ui = run.engine.CreateObject("UI");
    // The pointer's object is made before the start scene loads and has to outlive scene changes,
    // or `events` would point at a destroyed component.
    run.engine.DontDestroyOnLoad(ui);
    // Finger holds a reference to this pointer, not a copy, so setting it here is what makes the
    // fixture's finger usable.
    events = ui->AddComponent<eng::ui::EventSystem>();
    run.SignedIn(std::move(account));
    run.Start();
    ASSERT_TRUE(run.RunUntil([&] { return run.MenuUsable(); }));
    run.RunFor(0.5);
    bar = run.Find<BottomBarBehaviour>();
    ASSERT_NE(bar, nullptr);
    // The listener is added after start-up, so `raised` holds only the page changes that the test
    // itself causes.
    bar->OnPageChanged.AddListener([this](int page) { raised.push_back(page); });
  }

  static eng::ui::Vec2 Centre(const eng::GameObject& object) { return Finger::Centre(object); }
  bool Tap(eng::GameObject& object) { return finger.Tap(object); }
  // The shown, interactable button whose text reads `label`.
  eng::ui::Button* Labelled(std::string_view label) {
    // The first match wins when several buttons carry the same label. Buttons that are not
    // interactable are passed over, so a null result can mean a disabled button as well as a
    // missing one.
    for (eng::ui::Button* b : run.engine.FindObjectsOfType<eng::ui::Button>()) {
      auto* text = b->gameObject().GetComponentInChildren<eng::ui::Text>();
      if (text && text->text() == label && b->IsInteractable()) return b;
    }
    return nullptr;
  }
  bool TapLabelled(std::string_view label) {
    eng::ui::Button* button = Labelled(label);
    // False covers both a label that was not found and a button that something else covers at its
    // centre.
    return button && Tap(button->gameObject());
  }
  static float Width(eng::GameObject& object) {
    eng::ui::Vec3 c[4];
    eng::ui::RectTransform::Of(object)->GetWorldCorners(c);
    // Corners 0 and 2 are opposite ones, as in Finger::Centre, so their x difference is the width
    // in world units, with any scaling included.
    return c[2].x - c[0].x;
  }
  // The page that fills the screen; -1 while none does.
  int ShownPage() {
    // A page counts as shown when its centre and width both match the pager's to within one unit.
    // With a pager 1080 wide centred on x 540, a page centred on 540.4 matches and its neighbour
    // at 1620 does not; halfway through a slide none does. The result is the child's position
    // under `menus`, so that order has to agree with the page constants.
    auto* pager = run.Find<TwoDirectionScroll>();
    if (!pager || !pager->menus) return -1;
    const float middle = Centre(pager->gameObject()).x;
    const float width = Width(pager->gameObject());
    const auto& pages = pager->menus->gameObject().children();
    for (size_t i = 0; i < pages.size(); ++i) {
      if (std::fabs(Centre(*pages[i]).x - middle) < 1 && std::fabs(Width(*pages[i]) - width) < 1)
        return static_cast<int>(i);
    }
    return -1;
  }
  size_t Requests(const char* method, const char* path) {
    return run.server.requests(method, path).size();
  }

  // The order of these members matters. The renderer is built on the backend, and `run` comes
  // after both so that it is destroyed before them: its engine holds a render hook that uses the
  // renderer. The finger comes last because it binds to `run` and `events`.
  eng::render::NullBackend backend;
  eng::render::UiRenderer renderer{backend};
  AppRun run;
  eng::ui::EventSystem* events = nullptr;
  Finger finger{run, events};
  BottomBarBehaviour* bar = nullptr;
  std::vector<int> raised;
};

TEST_F(MenuTest, TheBottomBarTurnsToEachPageAndRaisesTheAskedIndex) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  EXPECT_EQ(bar->CurrentPage(), kTablesPage);
  EXPECT_EQ(ShownPage(), kTablesPage);
  EXPECT_NE(Labelled(Names::RankedGame()), nullptr);

  // The shop is tapped twice on purpose: the second tap lands on the page already shown and must
  // raise nothing, while the page stays where it is.
  const struct {
    std::string_view icon;
    int page;
    std::vector<int> raised;  // by this tap
  } taps[] = {
      {Names::ShopPageTitle(), kShopPage, {kShopPage}},
      {Names::ShopPageTitle(), kShopPage, {}},
      {Names::FriendsPageTitle(), kFriendsPage, {kFriendsPage}},
      {Names::EventPageTitle(), kEventPage, {kEventPage}},
      {Names::GroupsPageTitle(), kGroupsPage, {kGroupsPage}},
      {Names::TablesPageTitle(), kTablesPage, {kTablesPage}},
  };
  for (const auto& tap : taps) {
    SCOPED_TRACE(std::string(tap.icon));
    raised.clear();
    ASSERT_TRUE(TapLabelled(tap.icon));
    // Half a second lets the slide finish; ShownPage gives -1 while the pages are still moving.
    run.RunFor(0.5);
    EXPECT_EQ(raised, tap.raised);
    EXPECT_EQ(bar->CurrentPage(), tap.page);
    EXPECT_EQ(ShownPage(), tap.page);
  }
}

// The groups page has no top bar: the bar fades out over it, and so do the buttons it carries,
// which a tap can no longer reach there.
TEST_F(MenuTest, TheTopBarsButtonsFadeWithItOverTheGroupsPage) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  // Unlike Labelled, this does not ask whether the button is interactable, so it can still find
  // one that has faded out and return its graphic for inspection.
  auto button = [&](std::string_view label) -> eng::ui::Graphic* {
    for (eng::ui::Button* b : run.engine.FindObjectsOfType<eng::ui::Button>()) {
      auto* text = b->gameObject().GetComponentInChildren<eng::ui::Text>();
      if (text && text->text() == label) return b->gameObject().GetComponent<eng::ui::Graphic>();
    }
    return nullptr;
  };
  const std::string_view labels[] = {Names::WeeklyQuestsButton(), Names::SettingsTitle()};
  // The second step goes back to the tables page, to show that the fade is undone and not just
  // applied once.
  const struct {
    std::string_view page;
    bool shown;
  } steps[] = {{Names::GroupsPageTitle(), false}, {Names::TablesPageTitle(), true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.page));
    ASSERT_TRUE(TapLabelled(step.page));
    run.RunFor(0.5);
    for (std::string_view label : labels) {
      SCOPED_TRACE(std::string(label));
      eng::ui::Graphic* g = button(label);
      ASSERT_NE(g, nullptr);
      // On the groups page this asks only that the alpha is no higher than 0.95; the raycast check
      // that follows is what proves a tap passes the button by.
      EXPECT_EQ(g->color().a > 0.95f, step.shown);
      EXPECT_EQ(g->raycastTarget(), step.shown);
    }
  }
}

TEST_F(MenuTest, AnIndexBeyondThePagesIsRaisedAsAskedAndTheMenuStaysOnAPage) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  // The listener gets the index exactly as asked, but the menu stops at its ends: -1 shows the
  // shop and kMenuPageCount shows the events page. Code listening to OnPageChanged therefore has
  // to cope with indices that belong to no page.
  const struct {
    int asked, shown;
  } cases[] = {{-1, kShopPage}, {kMenuPageCount, kEventPage}, {kTablesPage, kTablesPage}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    raised.clear();
    bar->ChangePage(c.asked);
    run.RunFor(0.5);
    EXPECT_EQ(raised, std::vector<int>{c.asked});
    EXPECT_EQ(bar->CurrentPage(), c.shown);
    EXPECT_EQ(ShownPage(), c.shown);
  }
}

TEST_F(MenuTest, ATableOfTheCarouselStartsTheRankedSearch) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  ASSERT_TRUE(TapLabelled(Names::RankedGame()));
  auto* carousel = run.Find<ChooseTablePage>();
  ASSERT_NE(carousel, nullptr);
  // Both conditions are needed before the front table is read below: the load has ended and all
  // three tables of the default world are in the list.
  ASSERT_TRUE(run.RunUntil([&] { return carousel->isLoaded && carousel->tables.size() == 3; }));
  EXPECT_TRUE(carousel->gameObject().activeInHierarchy());
  // Opening the carousel asks for the tables once; a second request here would mean the page loads
  // twice.
  EXPECT_EQ(Requests("GET", kTables), 1u);
  run.RunFor(0.5);

  // The beginner table is at the centre; its select button starts the search.
  Table* beginner = carousel->tables.front().get();
  ASSERT_NE(beginner, nullptr);
  EXPECT_EQ(beginner->TableType(), GameTableType::beginner);
  ASSERT_TRUE(TapLabelled(Names::Select()));
  auto* search = run.Find<StartRankedGame>();
  ASSERT_NE(search, nullptr);
  ASSERT_TRUE(run.RunUntil([&] { return search->IsVisible(); }));
  // The search screen being visible is the signal that the request has been made, so the server's
  // record is read only after that wait.
  const std::vector<standin::Request> started = run.server.requests("POST", kStartSearch);
  ASSERT_EQ(started.size(), 1u);
  // The body is compared as parsed JSON, so spacing does not matter. The beginner table travels as
  // the number 0.
  EXPECT_EQ(nlohmann::json::parse(started[0].body), nlohmann::json({{"GameTableType", 0}}));
  // The chosen table is also written to the preferences, with its fee of 100 and its type.
  std::optional<TableInfo> table = run.prefs().GetTableInfo();
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Cost, 100);
  EXPECT_EQ(table->Type, TableType::Beginner);
  // The search screen covers the menu and its bars.
  EXPECT_FALSE(Tap(run.Find<TwoDirectionScroll>()->bottomBar->gameObject()));
}

TEST_F(MenuTest, APlayerShortOfTheFeeIsSentToTheShop) {
  standin::WorldAccount poor;
  // Fifty coins fall short of the beginner table's fee of 100, which is the table that the select
  // button acts on.
  poor.coins = 50;
  ASSERT_NO_FATAL_FAILURE(Enter(poor));
  ASSERT_TRUE(TapLabelled(Names::RankedGame()));
  auto* carousel = run.Find<ChooseTablePage>();
  ASSERT_TRUE(run.RunUntil([&] { return carousel->isLoaded; }));
  run.RunFor(0.5);
  ASSERT_TRUE(TapLabelled(Names::Select()));
  run.RunFor(0.5);

  auto* popup = run.Find<NotEnoughCurrency>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->gameObject().activeInHierarchy());
  EXPECT_EQ(popup->message->text(), Names::NotEnoughCoins());
  EXPECT_FALSE(run.Find<StartRankedGame>()->IsVisible());
  // Transfers are run before the requests are counted, since a zero taken too early could just
  // mean that a search request had not arrived yet.
  ASSERT_TRUE(run.RunTransfers());
  EXPECT_EQ(Requests("POST", kStartSearch), 0u);

  // Its button closes the carousel and opens the shop's page.
  ASSERT_TRUE(Tap(popup->goToShopButton->gameObject()));
  run.RunFor(0.5);
  EXPECT_FALSE(popup->gameObject().activeInHierarchy());
  EXPECT_FALSE(carousel->gameObject().activeInHierarchy());
  // Exactly one page change is expected, the one to the shop; opening and closing the carousel
  // must not raise any.
  EXPECT_EQ(raised, std::vector<int>{kShopPage});
  EXPECT_EQ(ShownPage(), kShopPage);
}

TEST_F(MenuTest, AGemCheckFailedInAMatchLeadsBackInTheMenuToTheShopsGems) {
  // The flag is stored before the menu is entered, because the reminder is expected to be open
  // already when Enter returns.
  run.prefs().SetReminderToBuyGem(true);  // armed by the match
  ASSERT_NO_FATAL_FAILURE(Enter());
  auto* reminder = run.Find<GemBuyReminder>();
  ASSERT_NE(reminder, nullptr);
  ASSERT_TRUE(reminder->gameObject().activeInHierarchy());
  auto* shop = run.Find<ShopView>();
  ASSERT_NE(shop, nullptr);
  // The count is taken before the tap and compared as a difference, so scrolls that happened
  // earlier do not matter.
  const int scrolls = shop->scrollsStarted();
  ASSERT_TRUE(Tap(reminder->goToShopButton->gameObject()));
  run.RunFor(0.5);
  EXPECT_FALSE(reminder->gameObject().activeInHierarchy());
  EXPECT_EQ(ShownPage(), kShopPage);
  // The shop's list was scrolled to its gems.
  EXPECT_EQ(shop->scrollsStarted(), scrolls + 1);
  // Works out where the list must stand for the gems to be in view, from the current layout, so
  // the check holds even if the shop's contents change height. The result is optional and is
  // asserted before it is read.
  std::optional<eng::ui::Vec2> gems = UiExtensions::GetNormalizedPosOfObject(
      shop->scrollRect.get(), eng::ui::RectTransform::Of(*shop->gemHolder));
  ASSERT_TRUE(gems);
  EXPECT_NEAR(shop->scrollRect->normalizedPosition().y, gems->y, 1e-3);
  // Shown once per failed check.
  EXPECT_FALSE(run.prefs().ShouldRemindToBuyGem());
}

TEST_F(MenuTest, TheSettingsSwitchTheMusicAndSetTheVolumes) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  auto* audio = AudioClipManager::Instance();
  ASSERT_TRUE(audio->IsAudioPlaying(AudioName::MainMenu));
  ASSERT_TRUE(TapLabelled(Names::SettingsTitle()));
  run.RunFor(0.3);
  AdjustVolume* music = nullptr;
  AdjustVolume* sounds = nullptr;
  // The two volume controls are told apart by their type alone, and whichever is not for music is
  // taken as the one for sounds.
  for (AdjustVolume* v : run.engine.FindObjectsOfType<AdjustVolume>())
    (v->type == AudioType::Music ? music : sounds) = v;
  ASSERT_TRUE(music && sounds);
  ASSERT_TRUE(music->gameObject().activeInHierarchy());
  eng::GameObject& musicSwitch =
      music->gameObject().GetComponentInChildren<CustomButton>()->gameObject();

  // Switching the music off has to show in four places: the stored setting, the playing clip, the
  // red line and the slider, which locks. The second tap must start the menu music again without
  // leaving the page.
  ASSERT_TRUE(Tap(musicSwitch));
  EXPECT_FALSE(run.prefs().IsMusicsEnabled());
  EXPECT_FALSE(audio->IsAudioPlaying(AudioName::MainMenu));
  EXPECT_TRUE(music->redLine->gameObject().activeSelf());
  EXPECT_FALSE(music->slider->interactable());
  ASSERT_TRUE(Tap(musicSwitch));
  EXPECT_TRUE(audio->IsAudioPlaying(AudioName::MainMenu));

  // The slider counts in percent and the stored volume is a fraction, so 40 becomes 0.4. The music
  // volume stays at 1, which shows that the two are stored separately.
  sounds->slider->SetValue(40);
  EXPECT_FLOAT_EQ(run.prefs().GetVolume(AudioType::Sounds), 0.4f);
  EXPECT_FLOAT_EQ(run.prefs().GetVolume(AudioType::Music), 1);
}

TEST_F(MenuTest, ABotMatchIsEnteredThroughTheEntryAnimation) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  auto* entry = run.Find<MatchEntryAnimation>();
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->gameObject().activeInHierarchy());
  run.Find<MainMenuManager>()->StartBotGame();
  ASSERT_TRUE(run.RunUntil([&] { return entry->gameObject().activeInHierarchy(); }));
  // The active scene is still 0 when the animation appears, so the animation comes first and the
  // change to scene 1 follows it.
  EXPECT_EQ(run.engine.scenes().ActiveSceneIndex(), 0);
  ASSERT_TRUE(run.RunUntil([&] { return run.engine.scenes().ActiveSceneIndex() == 1; }));
}

// A long name stays on its one line within its plate, clear of the level and the coins.
TEST_F(MenuTest, ALongNameInTheTopBarEndsInAnEllipsisWithinItsPlate) {
  standin::WorldAccount account;
  account.displayName =
      "بازیکن‌خیلی‌خیلی‌خوش‌شانس و همیشه برنده";
  ASSERT_NO_FATAL_FAILURE(Enter(account));
  // Set once the menu is up, so that the name is laid out with real fonts; if those are missing
  // the test stops at the next line with a message that says so.
  events->SetTextEngine(eng::text::TextEngine::CreateDefault());
  ASSERT_NE(events->textEngine(), nullptr) << "the default fonts are missing";
  GameDataManager* data = run.Find<GameDataManager>();
  // The label keeps the full name. Only its layout is cut, which is why the truncation is checked
  // on the layout and not on the text.
  ASSERT_EQ(data->nameText->text(), account.displayName);
  const eng::text::TextLayout* layout = data->nameText->CurrentLayout();
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->lineCount, 1);
  EXPECT_TRUE(layout->truncated);
  const eng::ui::Rect plate = data->nameText->rectTransform().rect();
  for (const eng::text::GlyphQuad& g : layout->glyphs) {
    // Glyph positions are relative to the plate. Sideways they may stray by one unit; up and down
    // by a quarter of the plate's height, so a plate 40 high allows -10 to 50, room for marks and
    // tails that reach beyond the line.
    EXPECT_GE(g.x, -1);
    EXPECT_LE(g.x + g.w, plate.width + 1);
    EXPECT_GE(g.y, -plate.height / 4);
    EXPECT_LE(g.y + g.h, plate.height * 5 / 4);
  }
}

TEST_F(MenuTest, TheTopBarOpensTheAccountPopupAndItsStepsByTap) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  ASSERT_TRUE(TapLabelled(Names::AccountButton()));
  run.RunFor(0.5);
  auto* account = run.Find<AccountPopup>();
  ASSERT_TRUE(account->gameObject().activeInHierarchy());
  ASSERT_TRUE(TapLabelled(Names::SubmitPhoneNumber()));
  run.RunFor(0.5);
  SubmitPhoneNumberPopup* input = account->submitPhoneNumberPopup.get();
  EXPECT_EQ(input->state(), LoginState::EnteringPhoneNumber);
  // The tap gives the field the focus, and the text sent next goes to whatever is focused.
  ASSERT_TRUE(Tap(input->newPhoneNumber->gameObject()));
  // Four digits are too few for a phone number, so sending must stop at the first step with its
  // message in errors[0].
  events->TextInput("0912");
  ASSERT_TRUE(TapLabelled(Names::SendCode()));
  EXPECT_EQ(input->errors[0]->text(), Names::InvalidPhoneNumber());
}

// The device's back key closes the popup on top, one popup a press, and nothing it covers.
TEST_F(MenuTest, TheBackKeyClosesThePopupOnTopOnePressAtATime) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  // Each press is followed by half a second of frames, so a popup has closed before the next press
  // or check.
  auto back = [&] {
    events->KeyDown(eng::ui::Key::Back);
    run.RunFor(0.5);
  };
  ASSERT_TRUE(TapLabelled(Names::SettingsTitle()));
  run.RunFor(0.5);
  AdjustVolume* volume = run.Find<AdjustVolume>();
  ASSERT_TRUE(volume && volume->gameObject().activeInHierarchy());
  back();
  EXPECT_FALSE(volume->gameObject().activeInHierarchy());

  ASSERT_TRUE(TapLabelled(Names::AccountButton()));
  run.RunFor(0.5);
  ASSERT_TRUE(TapLabelled(Names::SubmitPhoneNumber()));
  run.RunFor(0.5);
  auto* account = run.Find<AccountPopup>();
  SubmitPhoneNumberPopup* input = account->submitPhoneNumberPopup.get();
  // Two popups are now open, one over the other. The first press may close only the phone number
  // step and must leave the account popup standing; the second press closes that.
  ASSERT_TRUE(input->newPhoneNumber->gameObject().activeInHierarchy());
  back();
  EXPECT_FALSE(input->newPhoneNumber->gameObject().activeInHierarchy());
  EXPECT_TRUE(account->gameObject().activeInHierarchy());
  back();
  EXPECT_FALSE(account->gameObject().activeInHierarchy());
  // With nothing open the menu stays as it is.
  back();
  // A back press with no popup left must neither turn the page nor make the menu unusable.
  EXPECT_EQ(bar->CurrentPage(), kTablesPage);
  EXPECT_TRUE(run.MenuUsable());
}

TEST_F(MenuTest, TheSignInScreensGoogleButtonStartsTheBrowserSignIn) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  auto* login = run.Find<Login>();
  login->gameObject().SetActive(true);  // as start-up shows it
  run.RunFor(0.5);
  // The sign-in screen lies over a menu that is already running, and the tap goes through the
  // raycast, so this also shows that nothing covers the button.
  ASSERT_TRUE(Tap(login->loginByGoogleButton->gameObject()));
  ASSERT_TRUE(
      run.RunUntil([&] { return Requests("POST", "/api/v1/Auth/RequestGoogleLogin") > 0; }));
#ifndef BRIMBLE_DEVELOPMENT
  // The stand-in's page is plain http: only a development build opens it.
  ASSERT_TRUE(run.RunUntil([&] { return !run.ShownError().empty(); }));
  EXPECT_EQ(run.ShownError(), Names::LinkNotSafe());
#endif
}

}  // namespace
}  // namespace brimble::testing
