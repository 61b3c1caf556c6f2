#include "account/tables/solo_game_controller.h"
#include "account/search/search_view.h"
#include "account/search/start_ranked_game.h"
#include "account/tables/tables_fixture.h"
#include "foundation/player/result_code_name.h"
#include "foundation/ui/names.h"

namespace brimble::testing {
namespace {

using standin::Reply;

// The ranked start button with the carousel and the search screen, against the stand-in.
class SoloGameControllerTest : public TablesFixture {
 protected:
  void SetUp() override {
    // Must come first, because the search screen and the button are built on its menu and the
    // controller is given its page.
    TablesFixture::SetUp();
    eng::Engine::ConstructionScope building(engine);
    search = BuildRankedSearchScreen(*menu, PopupStyle{}).screen;
    search->errorHandler = [this] { return &errors; };
    search->gameDataManager = data;
    search->notEnoughCurrencyPanel = shortPopup;
    search->tableSelectionPage = view.page;
    eng::GameObject* start = eng::ui::CreateUiObject(*menu, "start");
    button = start->AddComponent<eng::ui::Button>();
    controller = start->AddComponent<SoloGameController>();
    controller->chooseTablePage = view.page;
    controller->matchMakePage = search;
    controller->startGameButton = button;
    controller->errorHandler = [this] { return &errors; };
  }

  bool PageShown() const { return view.page->gameObject().activeSelf(); }

  eng::ui::Button* button = nullptr;
  SoloGameController* controller = nullptr;
  StartRankedGame* search = nullptr;
};

TEST_F(SoloGameControllerTest, TheStartButtonShowsTheServersTablesAndATapStartsTheSearch) {
  Frame();
  button->onClick().Invoke();
  EXPECT_TRUE(PageShown());
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(Count("GET", world.tablesPath), 1u);
  ASSERT_EQ(view.page->tables.size(), 3u);
  EXPECT_EQ(view.cards[2]->Entry, 2000);
  EXPECT_EQ(view.cards[1]->Deck().size(), 12u);
  EXPECT_TRUE(view.cards[2]->requiredLevel->activeSelf());  // level 7 against 12
  EXPECT_TRUE(errors.shown.empty());

  view.cards[1]->buttons[1]->onClick().Invoke();
  ASSERT_TRUE(RunCalls());
  const auto sent = server.requests("POST", world.startSearchPath);
  ASSERT_EQ(sent.size(), 1u);
  // The number is the type of the tapped card: card 1 holds the professional table, whose type has
  // the value 1.
  EXPECT_EQ(sent[0].body, R"({"GameTableType":1})");
  EXPECT_TRUE(search->gameObject().activeSelf());
}

TEST_F(SoloGameControllerTest, ARefusedListShowsTheCodeAndClosingHidesThePage) {
  // The request itself succeeds here and the refusal is code 2 inside the envelope. The popup's
  // text is built from that code's name, not from the server's "no tables".
  server.Route("GET", world.tablesPath, Reply::Envelope(2, "no tables"));
  controller->RequestTables();
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(errors.shown.size(), 1u);
  const ErrorLog::Shown& shown = errors.shown[0];
  EXPECT_EQ(shown.message,
            std::string(Names::HttpUnknownError()) + ResultCodeName(ResultCode::NotFound));
  EXPECT_EQ(shown.type, ErrorType::Close);
  EXPECT_TRUE(view.page->tables.empty());
  ASSERT_TRUE(shown.onClose);
  shown.onClose();
  EXPECT_FALSE(PageShown());
}

TEST_F(SoloGameControllerTest, ATransportFailureOffersTryAgainThatAsksAgain) {
  server.Route("GET", world.tablesPath, Reply::Status(500));
  controller->RequestTables();
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].failure, HttpErrorCode::ServerError);

  // Puts working routes back before the retry, so the second request gets the three tables.
  standin::RegisterTablesWorld(server);
  errors.shown[0].onTryAgain();
  ASSERT_TRUE(RunCalls());
  // The failed request counts too: one before the retry and one from it.
  EXPECT_EQ(Count("GET", world.tablesPath), 2u);
  EXPECT_EQ(view.page->tables.size(), 3u);

  // The first popup's close handler still hides the page, even after its retry has filled it.
  errors.shown[0].onClose();
  EXPECT_FALSE(PageShown());
}

}  // namespace
}  // namespace brimble::testing
