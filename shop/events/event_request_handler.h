#pragma once
#include <functional>
#include <optional>
#include <string>

#include "account/search/start_ranked_game.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/net/api_result.h"
#include "foundation/net/result_codes.h"
#include "foundation/ui/buttons/bottom_bar_behaviour.h"
#include "platform/json/date_time.h"
#include "platform/json/fields.h"
#include "shop/events/event_data_assigner.h"
#include "shop/events/event_help_button.h"
#include "shop/events/event_models.h"
#include "shop/events/event_remaining_time.h"

namespace brimble {

class ErrorSink;

// What the event page reads of the stored account data. Each record may be missing from it,
// and a missing record must not close the page, so both stay optional here.
struct EventGameData {
  struct SettingsModel {
    std::optional<int32_t> EventRequiredLevel;
  };
  struct AccountModel {
    std::optional<int32_t> Level;
  };
  std::optional<SettingsModel> Settings;
  std::optional<AccountModel> AccountDetails;
  std::optional<platform::DateTime> ActiveEventStartDate;
  std::optional<platform::DateTime> ActiveEventEndDate;
};
BRIMBLE_JSON(EventGameData::SettingsModel, EventRequiredLevel)
BRIMBLE_JSON(EventGameData::AccountModel, Level)
BRIMBLE_JSON(EventGameData, Settings, AccountDetails, ActiveEventStartDate, ActiveEventEndDate)

// The event page's controller, page 4 of the menu: it loads the page when the player moves to
// it (past the level gate), fetches the current and the last finished event, hands the page
// its model, and starts an event search on the ranked search screen.
class EventRequestHandler : public eng::Component {
 public:
  using Reply = ApiResultModel<std::optional<EventReplyModel>>;
  static constexpr int PageId = 4;

  std::string getEventApi = "Events/GetCurrentAndLastFinishedEvent";
  std::string startSearchApi = "Events/StartSearching";
  std::function<ErrorSink*()> errorHandler;  // unset: the scene's error popup
  eng::Handle<EventDataAssigner> dataAssigner;
  eng::Handle<StartRankedGame> matchMakingPage;
  eng::Handle<EventHelpButton> eventHelp;
  eng::Handle<BottomBarBehaviour> bottomBarBehaviour;
  // The event's running time, from the account data's event dates.
  eng::Handle<EventRemainingTime> eventProgress;
  // Where a closed fetch error takes the player: the menu's start page.
  int homePage = 2;
  std::optional<EventGameData> gameData;  // read from local state on first use

  void PageChanged(int page);
  void RequestData();
  void GetEventModel(const Reply& envelope);
  static std::optional<EventModel> ConvertToEventModel(const Reply& envelope, std::string& fault);
  void AssignEventData(const EventModel& model);
  void StartSearchingForMatch();
  void OnRequestFail(const std::string& text, HttpErrorCode code);

  void Start() override;

 private:
  ErrorSink* Errors() const;
  void LeavePage();
  void OnStartResult(ResultCode code, const std::string& message);
};

}  // namespace brimble
