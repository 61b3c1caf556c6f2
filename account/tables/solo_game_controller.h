#pragma once
#include <functional>
#include <string>
#include <vector>

#include "account/tables/table_model.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "foundation/net/api_result.h"
#include "foundation/net/result_codes.h"
#include "foundation/ui/error_sink.h"

namespace brimble {

class ChooseTablePage;
class StartRankedGame;
class Table;

// The ranked start button: opens the table carousel, asks the server for the ranked tables and
// hands the tapped table to the ranked search screen.
class SoloGameController : public eng::Component {
 public:
  eng::Handle<ChooseTablePage> chooseTablePage;
  eng::Handle<StartRankedGame> matchMakePage;
  eng::Handle<eng::ui::Button> startGameButton;
  std::string getTablesApi = "RankedGames/GetTables";
  // The scene's error popup; unset: the error access point's.
  std::function<ErrorSink*()> errorHandler;

  void RequestTables();
  void GetTables(const ApiResultModel<std::vector<TableModel>>& reply);
  void OnFail(const std::string& message, HttpErrorCode error);
  void CloseTablePage();
  void ChooseTable(Table& table);

  void Start() override;

 private:
  ErrorSink* Errors() const;
};

}  // namespace brimble
