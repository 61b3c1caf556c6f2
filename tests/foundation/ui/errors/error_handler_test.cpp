/*
 * Runs an error popup through scripted steps and compares what is on screen and which callbacks
 * ran. Do turns a line of text into a show call or a button click, State reads back the message
 * and the active button, and callbacks made by Note write their labels into the shared journal.
 * The later cases cover old button actions, logging and the scene reload on restart, a destroyed
 * panel, and finding the popup through ErrorDisplayer. After a Destroy, a frame is run before the
 * test goes on.
 */
#include "foundation/ui/errors/error_handler.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "foundation/startup/app_services.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/errors/error_views.h"
#include "tests/foundation/ui/popups/popup_fixture.h"

namespace brimble {
namespace {

using Journal = std::vector<std::string>;

class ErrorHandlerTest : public testing::PopupFixture {
 protected:
  ErrorHandlerTest() { handler = BuildErrorPopup(screen(), style); }

  static void Click(PopupButton* button) {
    eng::ui::PointerEventData e;
    button->OnPointerClick(e);
  }
  std::function<void()> Note(std::string what) {
    // The lambda keeps its own copy of the label but only a pointer to the fixture, so it may run
    // long after the step that made it, though not after the fixture is gone.
    return [this, what] { journal.push_back(what); };
  }
  // What the player sees: "message:button", or "hidden".
  std::string State() const {
    if (!handler->IsShown()) return "hidden";
    std::string button = "none";
    // Later checks overwrite earlier ones: with several buttons active, restart is reported before
    // tryagain and tryagain before return. "none" remains when no button is active.
    if (handler->returnButton->gameObject().activeSelf()) button = "return";
    if (handler->tryAgainButton->gameObject().activeSelf()) button = "tryagain";
    if (handler->restartButton->activeSelf()) button = "restart";
    return handler->textBox->text() + ":" + button;
  }
  // One step of a script: "show A close|tryagain|restart|<number>", "http A
  // connection|access|server|unknown|<number> [retry]", "priority A" or "press
  // return|tryagain".
  void Do(const std::string& step) {
    std::istringstream in(step);
    // Short steps leave the later words empty: "press return" sets only op and name, and an empty
    // retry means a null retry action below.
    std::string op, name, kind, retry;
    in >> op >> name >> kind >> retry;
    if (op == "press") {
      Click(name == "return" ? handler->returnButton.get() : handler->tryAgainButton.get());
    } else if (op == "priority") {
      handler->ShowErrorMessageWithPriority(name);
    } else if (op == "show") {
      // A kind that is not one of the words goes through std::stoi, so "show U 7" passes the raw
      // value 7. A misspelt word makes stoi throw instead of choosing a type.
      ErrorType type = kind == "close"      ? ErrorType::Close
                       : kind == "tryagain" ? ErrorType::TryAgain
                       : kind == "restart"  ? ErrorType::Restart
                                            : static_cast<ErrorType>(std::stoi(kind));
      // Both callbacks are supplied whatever the type, so the journal tells which one the popup
      // ran: "A.retry" or "A.close".
      handler->ShowErrorMessage(name, type, Note(name + ".retry"), Note(name + ".close"));
    } else if (op == "http") {
      HttpErrorCode code = kind == "connection" ? HttpErrorCode::ConnectionError
                           : kind == "access"   ? HttpErrorCode::AccessError
                           : kind == "server"   ? HttpErrorCode::ServerError
                           : kind == "unknown"  ? HttpErrorCode::UnknownError
                                                : static_cast<HttpErrorCode>(std::stoi(kind));
      // Without the fourth word the retry action is null, and that changes the button: "http A
      // connection retry" offers tryagain, "http A connection" offers restart.
      handler->ShowErrorMessage(name, code, retry == "retry" ? Note(name + ".retry") : nullptr,
                                Note(name + ".close"));
    } else {
      // FAIL returns from the function it stands in, so Do has to return void. The calling test
      // carries on with its next step.
      FAIL() << "unknown step " << step;
    }
  }

  ErrorHandler* handler = nullptr;
  Journal journal;
};

TEST_F(ErrorHandlerTest, QueueAndReplaceSequences) {
  struct Case {
    const char* name;
    // Each step, and what shows after it.
    std::vector<std::pair<std::string, std::string>> script;
    // The whole journal expected at the end of the script, in the order run; an empty one means
    // that no callback ran.
    Journal callbacks;
  };
  // In the third script H takes the screen while A is showing and W is waiting. A goes back ahead
  // of W, so the presses run H.close, A.close and W.retry.
  const Case cases[] = {
      {"a second error waits, then shows before the first one's close action runs",
       {{"show A close", "A:return"},
        {"show B close", "A:return"},
        {"press return", "B:return"},
        {"press return", "hidden"}},
       {"A.close", "B.close"}},
      {"a restart waits behind the error on screen",
       {{"show A tryagain", "A:tryagain"},
        {"show B restart", "A:tryagain"},
        {"press tryagain", "B:restart"}},
       {"A.retry"}},
      {"a transport failure replaces the error on screen, which comes back after it",
       {{"show A close", "A:return"},
        {"show W tryagain", "A:return"},
        {"http H server", "H:return"},
        {"press return", "A:return"},
        {"press return", "W:tryagain"},
        {"press tryagain", "hidden"}},
       {"H.close", "A.close", "W.retry"}},
      {"transport failures over transport failures lose nothing either",
       {{"http A connection retry", "A:tryagain"},
        {"http B connection retry", "B:tryagain"},
        {"press tryagain", "A:tryagain"},
        {"press tryagain", "hidden"}},
       {"B.retry", "A.retry"}},
      {"a priority error drops every waiting one and offers only restart",
       {{"show A close", "A:return"},
        {"show B tryagain", "A:return"},
        {"http C unknown", "C:return"},
        {"priority P", "P:restart"}},
       {}},
      {"the button of each transport failure class",
       {{"http A connection", "A:restart"},
        {"priority B", "B:restart"},
        {"http C access retry", "C:restart"},
        {"priority D", "D:restart"},
        {"http E unknown", "E:return"},
        {"press return", "D:restart"}},
       {"E.close"}},
      {"an unknown kind still offers a way out",
       {{"show U 7", "U:return"},
        {"press return", "hidden"},
        {"http V 9", "V:return"},
        {"press return", "hidden"}},
       {"U.close", "V.close"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The old popup is destroyed and a frame run before the next is built, so no error queued in
    // one case reaches another. The pointer must be set again, since it named the destroyed popup.
    handler->gameObject().Destroy();
    engine.Step(0.01);
    handler = BuildErrorPopup(screen(), style);
    journal.clear();
    for (const auto& [step, shows] : c.script) {
      Do(step);
      EXPECT_EQ(State(), shows) << "after " << step;
    }
    EXPECT_EQ(journal, c.callbacks);
  }
}

TEST_F(ErrorHandlerTest, DismissedErrorsLeaveNoActionOnTheButtons) {
  // Odd errors use try again and even ones return, so each button has carried five different
  // actions before E11. If old actions stayed attached, the last press would add labels such as
  // "E1.retry" to the journal.
  for (int i = 1; i <= 10; ++i) {
    Do("show E" + std::to_string(i) + (i % 2 ? " tryagain" : " close"));
    Do(i % 2 ? "press tryagain" : "press return");
  }
  journal.clear();
  Do("show E11 tryagain");
  Do("press tryagain");
  EXPECT_EQ(journal, Journal{"E11.retry"});
  EXPECT_EQ(handler->queuedCount(), 0u);
}

TEST_F(ErrorHandlerTest, ShowingLogsAndRestartReloadsTheStartScene) {
  AppServices::Scope services{AppServices{&engine}};
  engine.scenes().Register(0, [](eng::Scene&) {});
  engine.scenes().Register(1, [](eng::Scene&) {});
  // Scene 1 is made active first; ending on index 0 then proves that the restart button changed
  // the scene.
  engine.scenes().LoadScene(1);
  engine.Step(0.01);
  // The capture has to exist before the error is shown, or the logged line would be missed.
  eng::LogCapture log;
  Do("show A restart");
  EXPECT_TRUE(log.Contains(kErrorRaised));
  Click(handler->restartButton->GetComponent<PopupButton>());
  engine.Step(0.01);
  EXPECT_EQ(engine.scenes().ActiveSceneIndex(), 0);
}

TEST_F(ErrorHandlerTest, AGonePanelShowsNothing) {
  // Only the panel is destroyed, while the handler stays alive. The three ways of raising an error
  // must each cope with that and leave nothing in the queue.
  handler->errorPanel->Destroy();
  engine.Step(0.01);
  Do("show A close");
  Do("http B server");
  handler->ShowErrorMessageWithPriority("C");
  EXPECT_EQ(State(), "hidden");
  EXPECT_EQ(handler->queuedCount(), 0u);
}

TEST_F(ErrorHandlerTest, TheAccessPointFindsTheScenesPopupsAndFeedsTheTransport) {
  AppServices::Scope services{AppServices{&engine}};
  EXPECT_EQ(ErrorDisplayer::CurrentErrorSink(), nullptr);  // no access point yet
  auto* displayer = engine.CreateObject("Managers")->AddComponent<ErrorDisplayer>();
  EXPECT_EQ(displayer->ErrorHandler(), handler);
  EXPECT_EQ(ErrorDisplayer::CurrentErrorSink(), handler);
  EXPECT_EQ(displayer->NotEnoughCurrency(), nullptr);

  // What the transport raises lands in the popup.
  RaiseError(ErrorDisplayer::CurrentErrorSink(), "lost", ErrorType::Restart);
  EXPECT_EQ(State(), "lost:restart");

  // A hidden not-enough-currency popup is found too.
  struct Shortage : NotEnoughCurrencyPopup {
    void ShowNotEnoughCurrency(ShopType, std::function<void()>) override {}
  };
  eng::GameObject* shop = engine.CreateObject("Shop");
  shop->SetActive(false);
  auto* shortage = shop->AddComponent<Shortage>();
  EXPECT_EQ(displayer->NotEnoughCurrency(), shortage);

  // When the scene's popup goes, the next one is looked up.
  handler->gameObject().Destroy();
  engine.Step(0.01);
  // Nothing is found while the scene has no popup, yet the one built next is, so neither the old
  // pointer nor the null result may be kept as final.
  EXPECT_EQ(displayer->ErrorHandler(), nullptr);
  ErrorHandler* next = BuildErrorPopup(screen(), style);
  EXPECT_EQ(displayer->ErrorHandler(), next);
  // The displayer is destroyed, and a frame run, while the services scope is still alive.
  displayer->gameObject().Destroy();
  engine.Step(0.01);
}

}  // namespace
}  // namespace brimble
