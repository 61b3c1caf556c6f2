#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/event.h"
#include "engine/ui/text.h"
#include "foundation/net/result_codes.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/popups/popup_button.h"

namespace brimble {

// Logged each time the error popup is shown.
inline constexpr std::string_view kErrorRaised = "error was raised";

// The scene's error popup: a message with exactly one of the try-again, return and restart
// buttons. Errors raised while one is shown wait in a queue and appear one after another as
// the player dismisses them. A transport failure takes the screen at once; the error it
// covers goes back to the head of the queue, so no error's actions are lost.
class ErrorHandler : public eng::Component, public ErrorSink {
 public:
  eng::Handle<eng::ui::Text> textBox;
  eng::Handle<eng::GameObject> errorPanel;  // an error is on screen while this is active
  eng::Handle<PopupButton> returnButton;
  eng::Handle<PopupButton> tryAgainButton;
  eng::Handle<eng::GameObject> restartButton;

  // Shows the error with the button of `errorType`, or queues it behind the one on screen.
  // A type outside the enumeration gets the return button, so there is always a way out.
  void ShowErrorMessage(std::string_view message, ErrorType errorType,
                        std::function<void()> onTryAgain = {},
                        std::function<void()> onClose = {}) override;
  // Shows a transport failure at once, with the button its class calls for.
  void ShowErrorMessage(std::string_view message, HttpErrorCode httpError,
                        std::function<void()> onTryAgain, std::function<void()> onClose) override;
  // Drops every waiting error and shows `message` with the restart button.
  void ShowErrorMessageWithPriority(std::string_view message);
  // Shows the oldest waiting error, if any.
  void EmptyQue();
  // Reloads scene 0 through the scene loader: the app's restart.
  void Restart();

  bool IsShown() const;
  size_t queuedCount() const { return queue_.size(); }

 private:
  struct Entry {
    std::string message;
    std::variant<ErrorType, HttpErrorCode> kind;
    std::function<void()> onTryAgain;
    std::function<void()> onClose;
  };
  enum class Way { Return, TryAgain, Restart };

  // Once, before the first error shows.
  void CaptureSceneActions();
  void Show(Entry entry);
  void ResetButtons();
  void Offer(Way way, const Entry& entry);

  std::deque<Entry> queue_;
  std::optional<Entry> shown_;
  // The click actions the scene gave the return and try-again buttons.
  eng::ui::Event<> returnActions_;
  eng::ui::Event<> tryAgainActions_;
  bool captured_ = false;
};

}  // namespace brimble
