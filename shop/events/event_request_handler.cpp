/*
 * Drives the event page from opening to match search. A page change passes the level gate, starts
 * the time bar and requests the event; the reply is checked, converted to a model and handed to
 * the page and the help popup. The same request runs again when the page reports that its event
 * ended. Starting a search is a separate post whose success opens the search screen.
 */
#include "shop/events/event_request_handler.h"

#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/model/records.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/player/result_code_name.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/singleton.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/state/prefs_records.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/names.h"

namespace brimble {

ErrorSink* EventRequestHandler::Errors() const {
  return errorHandler ? errorHandler() : ErrorDisplayer::CurrentErrorSink();
}

void EventRequestHandler::Start() {
  if (EventDataAssigner* page = dataAssigner.get()) {
    page->OnEventEnd.AddListener(eng::BindAlive(this, &EventRequestHandler::RequestData));
  }
  if (BottomBarBehaviour* bar = bottomBarBehaviour.get()) {
    bar->OnPageChanged.AddListener(eng::BindAlive(this, &EventRequestHandler::PageChanged));
  }
}

void EventRequestHandler::PageChanged(int page) {
  // The stored data is read once and kept. If nothing is stored, an empty record takes its place,
  // so later page changes do not read again and the gate below finds no values.
  if (!gameData) {
    PlayerPrefsManager* prefs = AppServices::Current().prefs;
    gameData = prefs ? prefs->GetStoredGameData<EventGameData>() : std::nullopt;
    if (!gameData) gameData.emplace();
  }
  if (page != PageId) return;
  std::optional<int32_t> required, level;
  if (gameData->Settings) required = gameData->Settings->EventRequiredLevel;
  if (gameData->AccountDetails) level = gameData->AccountDetails->Level;
  // The gate closes only when both numbers are known. Required 5 with level 4 stops here, before
  // the time bar, analytics and request; level 5 passes, and so does a missing number.
  if (required && level && *required > *level) return;
  // The end callback is left empty because the reload at the end of an event comes from the page's
  // OnEventEnd, hooked up in Start.
  if (EventRemainingTime* progress = eventProgress.get())
    progress->SetRemainingTime(gameData->ActiveEventStartDate, gameData->ActiveEventEndDate, {});
  if (GameAnalyticsManager* analytics = GameAnalyticsManager::InstanceOrNull())
    analytics->EventOpened();
  RequestData();
}

void EventRequestHandler::RequestData() {
  RequestHandler* rest = RequestHandler::InstanceOrNull();
  ExternalCoroutineStarter* starter = ExternalCoroutineStarter::InstanceOrNull();
  if (!rest || !starter) {
    eng::Log::Error("No REST client for the event page");
    return;
  }
  // A failed request offers two ways on: trying again repeats RequestData, and closing leaves for
  // the home page.
  auto fail = eng::BindAlive(this, [](EventRequestHandler* self, const std::string& text,
                                      HttpErrorCode code) {
    RaiseError(self->Errors(), text, code, eng::BindAlive(self, &EventRequestHandler::RequestData),
               eng::BindAlive(self, &EventRequestHandler::LeavePage));
  });
  starter->StartTask(rest->GetHttpRequest<std::optional<EventReplyModel>>(
      getEventApi, {}, eng::BindAlive(this, &EventRequestHandler::GetEventModel), fail, {}));
}

// A result other than Ok can only be closed, which leaves the page. A reply that is Ok but cannot
// be converted offers another try instead, and its fault text goes to the log, not to the player.
void EventRequestHandler::GetEventModel(const Reply& envelope) {
  if (envelope.Code != ResultCode::Ok) {
    RaiseError(Errors(), Names::UnexpectedError(), ErrorType::Close, {},
               eng::BindAlive(this, &EventRequestHandler::LeavePage));
    return;
  }
  std::string fault;
  std::optional<EventModel> model = ConvertToEventModel(envelope, fault);
  if (!model) {
    eng::Log::Warning("The event reply cannot be shown: " + fault);
    RaiseError(Errors(), Names::UnexpectedError(), ErrorType::TryAgain,
               eng::BindAlive(this, &EventRequestHandler::RequestData));
    return;
  }
  AssignEventData(*model);
}

std::optional<EventModel> EventRequestHandler::ConvertToEventModel(const Reply& envelope,
                                                                   std::string& fault) {
  if (!envelope.Model) {
    fault = "it has no model";
    return std::nullopt;
  }
  return ConvertEventReply(*envelope.Model, fault);
}

// Page and help are filled from one model, so the scores in the help belong to the event on the
// page.
void EventRequestHandler::AssignEventData(const EventModel& model) {
  if (EventDataAssigner* page = dataAssigner.get()) page->AssignData(model);
  if (EventHelpButton* help = eventHelp.get()) help->GetScores(model.Scores);
}

// Posts an empty optional as the body. A request that fails goes to OnRequestFail, while an answer
// from the server, good or bad, goes to OnStartResult.
void EventRequestHandler::StartSearchingForMatch() {
  RequestHandler* rest = RequestHandler::InstanceOrNull();
  ExternalCoroutineStarter* starter = ExternalCoroutineStarter::InstanceOrNull();
  if (!rest || !starter) {
    eng::Log::Error("No REST client for the event search");
    return;
  }
  starter->StartTask(
      rest->PostHttpRequest(startSearchApi, std::optional<int32_t>{},
                            eng::BindAlive(this, &EventRequestHandler::OnRequestFail), {},
                            eng::BindAlive(this, &EventRequestHandler::OnStartResult)));
}

void EventRequestHandler::OnStartResult(ResultCode code, const std::string& message) {
  if (code != ResultCode::Ok) {
    RaiseError(Errors(), message + "\nCode:" + ResultCodeName(code), ErrorType::Close);
    return;
  }
  if (StartRankedGame* screen = matchMakingPage.get()) {
    screen->gameObject().SetActive(true);
    screen->SetOriginalState(GameType::Event);
  }
  // Stored even if no search screen is set. The table has no id yet, only its type.
  if (PlayerPrefsManager* prefs = AppServices::Current().prefs)
    prefs->SetTableInfo(TableInfo{std::nullopt, TableType::Event});
}

// Retrying posts the search again. The close action is empty, so unlike after a failed fetch the
// player stays on the event page.
void EventRequestHandler::OnRequestFail(const std::string& text, HttpErrorCode code) {
  RaiseError(Errors(), text, code,
             eng::BindAlive(this, &EventRequestHandler::StartSearchingForMatch), {});
}

void EventRequestHandler::LeavePage() {
  if (BottomBarBehaviour* bar = bottomBarBehaviour.get()) bar->ChangePage(homePage);
}

}  // namespace brimble
