/*
 * Links a start button, a table request and two screens. A click shows the table page and sends
 * the request; the reply then fills the page or raises an error popup, and a tapped table goes on
 * to the search. Handles are looked up again at each step, since the reply comes later and a
 * screen may be gone by then.
 */
#include "account/tables/solo_game_controller.h"

#include <utility>

#include "account/search/start_ranked_game.h"
#include "account/tables/choose_table_page.h"
#include "account/tables/table.h"
#include "engine/core/bind_alive.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/player/result_code_name.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/names.h"

namespace brimble {

ErrorSink* SoloGameController::Errors() const {
  // A set errorHandler decides alone: when it returns null there is no fallback to the current
  // sink, and callers write to the log instead.
  return errorHandler ? errorHandler() : ErrorDisplayer::CurrentErrorSink();
}

void SoloGameController::Start() {
  if (eng::ui::Button* button = startGameButton.get()) {
    button->onClick().AddListener(eng::BindAlive(this, &SoloGameController::RequestTables));
  }
}

void SoloGameController::RequestTables() {
  // The page is shown before the request goes out, so it is already open when the reply or an
  // error popup arrives.
  if (ChooseTablePage* page = chooseTablePage.get()) page->gameObject().SetActive(true);
  RequestHandler* requests = RequestHandler::InstanceOrNull();
  if (!requests) {
    eng::Log::Error("No REST client for the table list");
    return;
  }
  RequestHandler::EnvelopeCallback<std::vector<TableModel>> reply =
      eng::BindAlive(this, &SoloGameController::GetTables);
  RequestHandler::FailCallback fail = eng::BindAlive(this, &SoloGameController::OnFail);
  StartTask(requests->GetHttpRequest<std::vector<TableModel>>(getTablesApi, {}, std::move(reply),
                                                              std::move(fail), {}));
}

void SoloGameController::GetTables(const ApiResultModel<std::vector<TableModel>>& reply) {
  if (reply.Code != ResultCode::Ok) {
    const std::string text = std::string(Names::HttpUnknownError()) + ResultCodeName(reply.Code);
    if (ErrorSink* sink = Errors()) {
      // A reply with a code other than Ok passes an empty callback where OnFail passes
      // RequestTables, so this popup can close the page but not repeat the request.
      sink->ShowErrorMessage(text, ErrorType::Close, {},
                             eng::BindAlive(this, &SoloGameController::CloseTablePage));
    } else {
      eng::Log::Error(text);
    }
    return;
  }
  ChooseTablePage* page = chooseTablePage.get();
  if (!page) return;
  page->GetTables(reply.Model);
  // Plain assignment replaces the previous handler, so a repeated request does not make one tap
  // start two searches.
  page->OnTableClicked = eng::BindAlive(this, &SoloGameController::ChooseTable);
}

void SoloGameController::OnFail(const std::string& message, HttpErrorCode error) {
  ErrorSink* sink = Errors();
  if (!sink) {
    eng::Log::Error(message);
    return;
  }
  // The first callback runs the whole request again, the second closes the page.
  sink->ShowErrorMessage(message, error, eng::BindAlive(this, &SoloGameController::RequestTables),
                         eng::BindAlive(this, &SoloGameController::CloseTablePage));
}

void SoloGameController::CloseTablePage() {
  if (ChooseTablePage* page = chooseTablePage.get()) page->ClosePanel();
}

void SoloGameController::ChooseTable(Table& table) {
  if (StartRankedGame* search = matchMakePage.get()) search->RequestRankedGameMatchMaking(table);
}

}  // namespace brimble
