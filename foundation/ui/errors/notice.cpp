/*
 * Opens one popup in three forms that share its text and buttons. Each form hides all the buttons
 * first, opens the popup, then wires and shows the ones it needs, so no button is left over from
 * the last notice. FixLayout is restarted each time to refit the box to the new text.
 */
#include "foundation/ui/errors/notice.h"

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace brimble {
namespace {

void SetShown(PopupButton* button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

void SetFitting(eng::ui::ContentSizeFitter* fitter, bool on) {
  if (fitter) fitter->SetEnabled(on);
}

}  // namespace

PopupBehaviour* Notice::popupBehaviour() {
  if (!popupBehaviour_)
    if (eng::GameObject* popup = notice.get())
      popupBehaviour_ = popup->GetComponentInChildren<PopupBehaviour>(true);
  return popupBehaviour_.get();
}

void Notice::HideButtons() {
  SetShown(exitButton.get(), false);
  SetShown(linkButton.get(), false);
  SetShown(passButton.get(), false);
  SetShown(okButton.get(), false);
}

void Notice::Open(std::string_view message, bool needsAction) {
  // Set first, so the popup already holds the flag when it is switched on.
  if (PopupBehaviour* popup = popupBehaviour()) popup->SetNeedsAction(needsAction);
  if (eng::GameObject* popup = notice.get()) popup->SetActive(true);
  if (eng::ui::Text* t = announcement.get()) t->SetText(std::string(message));
}

void Notice::ShowLink(std::string_view link) {
  link_ = std::string(link);
  // The click action opens the address held by the opener, so link_ alone would not be enough.
  if (LinkButton* opener = linkOpener.get()) opener->link = link_;
  PopupButton* button = linkButton.get();
  if (!button) return;
  eng::Handle<LinkButton> opener = linkOpener;
  SetClickAction(*button, [opener] {
    if (LinkButton* o = opener.get())
      o->OpenLink();
    else
      eng::Log::Warning("notice: nothing here opens links");
  });
  SetShown(button, true);
}

void Notice::Close() {
  if (eng::GameObject* popup = notice.get()) popup->SetActive(false);
}

void Notice::ForceUpdate(std::string_view message, std::string_view link) {
  HideButtons();
  Open(message, true);
  ShowLink(link);
  // A run still waiting from an earlier notice would switch the same fitters against the new one.
  StopTask(layoutTask_);
  layoutTask_ = StartTask(FixLayout());
}

void Notice::ChoiceUpdate(std::string_view message, std::string_view link,
                          std::function<void()> onExit) {
  ForceUpdate(message, link);
  PopupButton* pass = passButton.get();
  // Without a pass button this stays a forced update and `onExit` is dropped.
  if (!pass) return;
  SetClickAction(*pass, ClosingThen(std::move(onExit)));
  SetShown(pass, true);
}

void Notice::Announcement(std::string_view message, std::function<void()> callback) {
  HideButtons();
  Open(message, false);
  if (PopupButton* ok = okButton.get()) {
    SetShown(ok, true);
    SetClickAction(*ok, ClosingThen(std::move(callback)));
  }
  StopTask(layoutTask_);
  layoutTask_ = StartTask(FixLayout());
}

std::function<void()> Notice::ClosingThen(std::function<void()> then) {
  return [close = eng::BindAlive(this, &Notice::Close), then = std::move(then)] {
    // Closing first lets `then` open this notice again; the other order would hide what it had
    // just opened.
    close();
    if (then) then();
  };
}

void Notice::QuitApplication() {
  engine().RequestQuit();
}

eng::Task Notice::FixLayout() {
  SetFitting(text.get(), true);
  SetFitting(box.get(), false);
  // The box has to wait for the text's new height: in BuildNotice's layout a text 300 high makes
  // it 60 + 300 + 50 + 130 + 60 = 600.
  co_await eng::EndOfFrame{};
  SetFitting(text.get(), false);
  SetFitting(box.get(), true);
  co_await eng::EndOfFrame{};
  SetFitting(box.get(), false);
}

}  // namespace brimble
