/*
 * Takes the popup from the tap to the paid reset. Awake ties the button to RequestReset, which
 * posts to resetApi and leaves the rest to OnResult or the failure handler. Only an Ok reply
 * raises ContinueCostPaid; a refusal or failure goes to the error sink. The callbacks are bound
 * with BindAlive because a reply can arrive after the panel is gone.
 */
#include "shop/events/confirm_loss_reset_panel.h"

#include <optional>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/startup/singleton.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/names.h"

namespace brimble {

ErrorSink* ConfirmLossResetPanel::Errors() const {
  return errorHandler ? errorHandler() : ErrorDisplayer::CurrentErrorSink();
}

void ConfirmLossResetPanel::Awake() {
  if (CustomButton* button = resetButton.get()) {
    button->onClick().AddListener(eng::BindAlive(this, &ConfirmLossResetPanel::RequestReset));
  }
}

// The cost is for display only; RequestReset does not send it.
void ConfirmLossResetPanel::OpenPanel(int32_t cost, std::shared_ptr<eng::render::Sprite> icon,
                                      eng::ui::Color color) {
  gameObject().SetActive(true);
  if (eng::ui::Text* text = price.get()) {
    text->SetText(std::to_string(cost));
    text->SetColor(color);
  }
  if (eng::ui::Image* image = priceIcon.get()) image->SetSprite(std::move(icon));
}

void ConfirmLossResetPanel::RequestReset() {
  RequestHandler* rest = RequestHandler::InstanceOrNull();
  ExternalCoroutineStarter* starter = ExternalCoroutineStarter::InstanceOrNull();
  if (!rest || !starter) {
    eng::Log::Error("No REST client for the event's loss reset");
    return;
  }
  auto result = eng::BindAlive(this, &ConfirmLossResetPanel::OnResult);
  // RequestReset is handed to the error as well, so the same post can be repeated from there.
  auto fail = eng::BindAlive(
      this, [](ConfirmLossResetPanel* self, const std::string& text, HttpErrorCode code) {
        RaiseError(self->Errors(), text, code,
                   eng::BindAlive(self, &ConfirmLossResetPanel::RequestReset),
                   eng::BindAlive(self, &ConfirmLossResetPanel::ClosePopup));
      });
  starter->StartTask(rest->PostHttpRequest(resetApi, std::optional<int32_t>{}, std::move(fail), {},
                                           std::move(result)));
}

void ConfirmLossResetPanel::OnResult(ResultCode code, const std::string& message) {
  // The server answered but refused, so the error gets an empty callback where a failed request
  // passes RequestReset.
  if (code != ResultCode::Ok) {
    RaiseError(Errors(), message, ErrorType::Close, {},
               eng::BindAlive(this, &ConfirmLossResetPanel::ClosePopup));
    return;
  }
  // The panel's own notice comes first, then the scene's, then the log; the steps after it run in
  // each case.
  brimble::Notice* board = notice.get();
  if (!board) {
    if (ErrorDisplayer* access = ErrorDisplayer::InstanceOrNull()) board = access->Notice();
  }
  if (board) {
    board->Announcement(Names::AttemptResettedSuccessfully(), {});
  } else {
    eng::Log::Info(std::string(Names::AttemptResettedSuccessfully()));
  }
  // Empty until EventDataAssigner::ShowResetButton sets it, hence the test.
  if (ContinueCostPaid) ContinueCostPaid();
  ClosePopup();
}

}  // namespace brimble
