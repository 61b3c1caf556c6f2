#pragma once
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "foundation/net/result_codes.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/popups/popup_behaviour.h"

namespace brimble {

// The terms popup. The account data store shows it while the account has not accepted the
// terms; accepting sends one request, and once the server took it the popup hides and the
// account data say the terms are accepted.
class AcceptRules : public PopupBehaviour {
 public:
  std::string acceptRulesApi = "Users/AcceptRules";
  // The scene's error popup; unset: the error access point's.
  std::function<ErrorSink*()> errorHandler;
  eng::Handle<GameDataManager> gameDataManager;

  void RulesAccepted();
  void HandleResult(ResultCode code, const std::string& message);

 private:
  ErrorSink* Errors() const;
};

}  // namespace brimble
