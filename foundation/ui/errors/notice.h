#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "foundation/ui/buttons/link_button.h"
#include "foundation/ui/popups/popup_behaviour.h"
#include "foundation/ui/popups/popup_button.h"

namespace brimble {

// The scene's notice popup: a forced update (only the link to the new version), an optional
// update (the link and a pass button) or an announcement with an OK button.
class Notice : public eng::Component {
 public:
  eng::Handle<eng::GameObject> notice;  // the popup object
  eng::Handle<eng::ui::Text> announcement;
  eng::Handle<PopupButton> linkButton;
  // On the link button: opens the notice's address in the browser or the store app.
  eng::Handle<LinkButton> linkOpener;
  eng::Handle<PopupButton> exitButton;
  eng::Handle<PopupButton> passButton;
  eng::Handle<PopupButton> okButton;
  // The size fitters of the text and of the box around it.
  eng::Handle<eng::ui::ContentSizeFitter> text;
  eng::Handle<eng::ui::ContentSizeFitter> box;

  // An update that cannot be dismissed.
  void ForceUpdate(std::string_view announcement, std::string_view link);
  // An update the player may pass; passing closes the notice and runs `onExit`.
  void ChoiceUpdate(std::string_view announcement, std::string_view link,
                    std::function<void()> onExit);
  // A message with an OK button, which closes the notice and runs `callback`.
  void Announcement(std::string_view announcement, std::function<void()> callback);
  // Quits the app (for a scene button).
  void QuitApplication();

  const std::string& link() const { return link_; }
  // The popup of `notice`, found among its children on first use.
  PopupBehaviour* popupBehaviour();

 private:
  void HideButtons();
  void Open(std::string_view message, bool needsAction);
  void ShowLink(std::string_view link);
  void Close();
  // A button action: the popup closes, then `then` runs.
  std::function<void()> ClosingThen(std::function<void()> then);
  // The text sizes itself to its content, then the box to the text; then both stay fixed.
  eng::Task FixLayout();

  std::string link_;
  eng::Handle<PopupBehaviour> popupBehaviour_;
  eng::TaskHandle layoutTask_;
};

}  // namespace brimble
