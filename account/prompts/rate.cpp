/*
 * Takes the player's star rating and posts it, or posts a rate-later call when the prompt is
 * closed without one. ChangeRating stores the choice and SendRating branches on it: low ratings go
 * on to the reason box, high ones open the store and are then posted by SendRatingToServer. The
 * rated flag links these paths: once it is set, OnHidden makes no rate-later call of its own.
 */
#include "account/prompts/rate.h"

#include <optional>
#include <utility>

#include "account/prompts/rate_models.h"
#include "engine/core/bind_alive.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/startup/singleton.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"

namespace brimble {
namespace {

void SetShown(const eng::Handle<eng::GameObject>& object, bool shown) {
  if (eng::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

ErrorSink* Rate::Errors() const {
  return errorHandler ? errorHandler() : ErrorDisplayer::CurrentErrorSink();
}

void Rate::Hide() {
  // The test makes a call on an already hidden popup do nothing, which matters because hiding runs
  // OnHidden and that can come back here.
  if (gameObject().activeSelf()) gameObject().SetActive(false);
}

void Rate::OpenRatingPanel() {
  gameObject().SetActive(true);
  SetShown(ratingBox, true);
  SetShown(badRatingReasonBox, false);
}

void Rate::ChangeRating(int32_t rating) {
  for (size_t i = 0; i < rateButtons.size(); ++i) {
    // A rating of 3 gives indexes 0 to 2 the rated icon, and 3 and 4 the unrated one.
    if (eng::ui::Image* star = rateButtons[i].get())
      star->SetSprite(static_cast<int32_t>(i) < rating ? ratedIcon : unratedIcon);
  }
  rate = rating;
}

void Rate::SendRating() {
  // A rating has at least one star: a submit before any is chosen sends nothing.
  if (rate < 1) return;
  rated = true;
  // 1 to 3 stars ask for a reason and post only from the reason box; 4 and 5 go to the store, and
  // post only if it started.
  if (rate < 4) {
    EnablePanelForLowRatingReason();
    return;
  }
  if (!device) {
    eng::Log::Error(std::string(kOpenFailed) + "no device to start the store from");
    return;
  }
  const platform::device::StartActivityResult started = device->StartActivity(
      {std::string(kStoreAction), std::string(kStorePage), std::string(kStorePackage)});
  if (!started.started) {
    eng::Log::Error(std::string(kOpenFailed) + started.failure);
    return;
  }
  SendRatingToServer();
}

void Rate::EnablePanelForLowRatingReason() {
  SetShown(ratingBox, false);
  SetShown(badRatingReasonBox, true);
}

std::optional<std::string> Rate::Feedback() const {
  // Only the low ratings ask for a reason; a text left from an earlier prompt is not theirs.
  const eng::ui::InputField* field = badRatingReason.get();
  if (rate >= 4 || !field) return std::nullopt;
  const std::string& text = field->text();
  // A text of blanks alone counts as no reason; any other is returned as typed, outer blanks
  // included.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
  return text;
}

void Rate::SendRatingToServer() {
  if (rate < 1 || rate > 5) {
    eng::Log::Warning("rating: " + std::to_string(rate) + " stars is no rating; nothing sent");
    return;
  }
  rated = true;
  RequestHandler* requests = RequestHandler::InstanceOrNull();
  ExternalCoroutineStarter* starter = ExternalCoroutineStarter::InstanceOrNull();
  if (!requests || !starter) {
    eng::Log::Error("No REST client for the rating");
    return;
  }
  RequestHandler::ResultCodeCallback result = eng::BindAlive(this, [](Rate* prompt, ResultCode code,
                                                                      const std::string& message) {
    if (code == ResultCode::Ok) {
      // Hidden at the end of the frame, through a task on the prompt itself, so only while it is
      // active.
      if (prompt->gameObject().activeInHierarchy())
        UiExtensions::DelayTask(*prompt, eng::BindAlive(prompt, &Rate::Hide), eng::EndOfFrame{});
      return;
    }
    RaiseError(prompt->Errors(),
               std::string(Names::UnexpectedErrorTryAgainLater()) + "\n\n" + message,
               ErrorType::Close, {}, eng::BindAlive(prompt, &Rate::CloseWithoutRating));
  });
  RequestHandler::FailCallback fail = eng::BindAlive(this, [](Rate* prompt, const std::string& text,
                                                              HttpErrorCode failure) {
    RaiseError(prompt->Errors(), text, failure, eng::BindAlive(prompt, &Rate::SendRatingToServer),
               eng::BindAlive(prompt, &Rate::CloseWithoutRating));
  });
  // The body is built at each call, so a retry reads the stars and the reason anew.
  starter->StartTask(requests->PostHttpRequest(rateApi, RatePostModel{Feedback(), rate},
                                               std::move(fail), {}, std::move(result)));
}

void Rate::CloseWithoutRating() {
  RequestHandler* requests = RequestHandler::InstanceOrNull();
  ExternalCoroutineStarter* starter = ExternalCoroutineStarter::InstanceOrNull();
  // No callbacks are passed and the reply is not waited for, so the popup hides at once, even
  // without a client.
  if (requests && starter)
    starter->StartTask(
        requests->PostHttpRequest(rateLaterApi, std::optional<int32_t>{}, {}, {}, {}));
  Hide();
}

void Rate::OnHidden() {
  PopupBehaviour::OnHidden();
  // A prompt that goes away with its scene (a reload, the app quitting) was not closed by the
  // player. The hook asks for the same rate-later call a close just made; the one in flight
  // stands.
  if (!rated && !gameObject().destroying()) CloseWithoutRating();
}

}  // namespace brimble
