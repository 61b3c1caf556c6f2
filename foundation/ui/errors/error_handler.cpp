/*
 * Shows one error at a time on a shared panel and keeps the rest in queue_. Whatever its source,
 * an error becomes an Entry that reaches Show, which resets the buttons, picks a way out and has
 * Offer reveal the button for it. Dismissing an error runs the scene's own click action, which
 * hides the panel, and EmptyQue, which shows the next entry. shown_ keeps the entry on screen so
 * that a transport failure can put it back in the queue.
 */
#include "foundation/ui/errors/error_handler.h"

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/startup/scene_loader.h"

namespace brimble {
namespace {

void SetShown(PopupButton* button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void ErrorHandler::CaptureSceneActions() {
  // Captured only once: by the second error the buttons also carry EmptyQue and an entry's
  // callbacks, and capturing those would make them pile up.
  if (captured_) return;
  captured_ = true;
  if (PopupButton* b = returnButton.get()) returnActions_ = ClickEvent(*b);
  if (PopupButton* b = tryAgainButton.get()) tryAgainActions_ = ClickEvent(*b);
}

bool ErrorHandler::IsShown() const {
  eng::GameObject* panel = errorPanel.get();
  return panel && panel->activeSelf();
}

void ErrorHandler::ShowErrorMessage(std::string_view message, ErrorType errorType,
                                    std::function<void()> onTryAgain,
                                    std::function<void()> onClose) {
  if (!errorPanel) return;
  Entry entry{std::string(message), errorType, std::move(onTryAgain), std::move(onClose)};
  if (IsShown()) {
    queue_.push_back(std::move(entry));
    return;
  }
  Show(std::move(entry));
}

void ErrorHandler::ShowErrorMessage(std::string_view message, HttpErrorCode httpError,
                                    std::function<void()> onTryAgain,
                                    std::function<void()> onClose) {
  if (!errorPanel) return;
  // With A on screen and B waiting, a failure leaves the queue as A, B, so A returns first. Show
  // then overwrites the moved-from shown_.
  if (IsShown() && shown_) queue_.push_front(std::move(*shown_));
  Show(Entry{std::string(message), httpError, std::move(onTryAgain), std::move(onClose)});
}

void ErrorHandler::ShowErrorMessageWithPriority(std::string_view message) {
  if (!errorPanel) return;
  queue_.clear();
  shown_.reset();
  // With the panel hidden IsShown is false, so the call below shows the message instead of
  // queueing it.
  errorPanel->SetActive(false);
  ShowErrorMessage(message, ErrorType::Restart);
}

void ErrorHandler::EmptyQue() {
  shown_.reset();
  if (queue_.empty()) return;
  Entry next = std::move(queue_.front());
  queue_.pop_front();
  Show(std::move(next));
}

void ErrorHandler::Restart() {
  ChangeScene(0);
}

void ErrorHandler::ResetButtons() {
  CaptureSceneActions();
  auto emptyQueue = eng::BindAlive(this, &ErrorHandler::EmptyQue);
  if (PopupButton* b = returnButton.get()) {
    // Assigning the scene's actions drops the previous entry's callbacks. They go in ahead of
    // EmptyQue because hiding the panel after it would also hide the error it had just opened.
    ClickEvent(*b) = returnActions_;
    ClickEvent(*b).AddListener(emptyQueue);
  }
  if (PopupButton* b = tryAgainButton.get()) {
    ClickEvent(*b) = tryAgainActions_;
    ClickEvent(*b).AddListener(emptyQueue);
  }
  SetShown(returnButton.get(), false);
  SetShown(tryAgainButton.get(), false);
  if (eng::GameObject* restart = restartButton.get()) restart->SetActive(false);
}

void ErrorHandler::Show(Entry entry) {
  eng::GameObject* panel = errorPanel.get();
  if (!panel) return;
  ResetButtons();
  if (eng::ui::Text* text = textBox.get()) text->SetText(entry.message);
  panel->SetActive(true);

  Way way = Way::Return;
  if (const ErrorType* type = std::get_if<ErrorType>(&entry.kind)) {
    switch (*type) {
      case ErrorType::TryAgain:
        way = Way::TryAgain;
        break;
      case ErrorType::Restart:
        way = Way::Restart;
        break;
      default:  // Close, and any unknown type: the player must be able to leave
        way = Way::Return;
        break;
    }
  } else {
    switch (std::get<HttpErrorCode>(entry.kind)) {
      case HttpErrorCode::AccessError:
        way = Way::Restart;
        break;
      case HttpErrorCode::ConnectionError:
        // Without a retry callback there is nothing to repeat, so a restart is offered.
        way = entry.onTryAgain ? Way::TryAgain : Way::Restart;
        break;
      default:  // ServerError, UnknownError and anything else
        way = Way::Return;
        break;
    }
  }
  // Offer copies the callbacks, so it must run before entry is moved; shown_ keeps its own for a
  // later return to the queue.
  Offer(way, entry);
  shown_ = std::move(entry);
  eng::Log::Info(kErrorRaised);
}

void ErrorHandler::Offer(Way way, const Entry& entry) {
  switch (way) {
    case Way::Return:
      if (PopupButton* b = returnButton.get()) {
        if (entry.onClose) ClickEvent(*b).AddListener(entry.onClose);
        SetShown(b, true);
      }
      break;
    case Way::TryAgain:
      if (PopupButton* b = tryAgainButton.get()) {
        if (entry.onTryAgain) ClickEvent(*b).AddListener(entry.onTryAgain);
        SetShown(b, true);
      }
      break;
    case Way::Restart:
      if (eng::GameObject* restart = restartButton.get()) restart->SetActive(true);
      break;
  }
}

}  // namespace brimble
