/*
 * Opens a panel for entering another server address after a run of long holds on three screen
 * targets in turn. Update runs the gesture: state counts the holds done, and holding marks one in
 * progress until its release, when CheckHoldStartTime counts it or starts the run over. OpenField
 * then fills in the field and wires the button, and ChangeIpState checks the text, stores it and
 * loads scene 0.
 */
#include "foundation/startup/build_changer.h"

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "foundation/net/request_handler.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/scene_loader.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/extensions/input_getter.h"

namespace brimble {

std::string BuildChanger::RefusalMessage(ServerAddressRefusal why) {
  const std::string invalid(kInvalidUrl);
  switch (why) {
    case ServerAddressRefusal::None:
      return {};
    case ServerAddressRefusal::NotHttp:
      return invalid;
    case ServerAddressRefusal::Whitespace:
      return invalid + ": the address has a blank in it";
    case ServerAddressRefusal::NoHost:
      return invalid + ": the address has no host";
    case ServerAddressRefusal::BadHost:
      return invalid + ": the host has characters no host name has";
    case ServerAddressRefusal::BadPort:
      return invalid + ": the port must be a number from 1 to 65535";
    case ServerAddressRefusal::UserInfo:
      return invalid + ": a name or password before the host is not accepted";
    case ServerAddressRefusal::PlainHttp:
      return "Only https addresses are accepted; plain http only for this device (127.0.0.1, "
             "localhost, [::1])";
  }
  return invalid;
}

void BuildChanger::Start() {
  if (eng::GameObject* panel = ipInput.get()) panel->SetActive(false);
}

eng::ui::Graphic* BuildChanger::ObjectToClick() const {
  // The count of finished holds picks the next target: 0 the first, 1 the second, 2 the third, 3
  // the first again.
  switch (state % 3) {
    case 0:
      return firstObjectToHit.get();
    case 1:
      return secondObjectToHit.get();
    default:
      return thirdObjectToHit.get();
  }
}

void BuildChanger::Update() {
  if (!enabled) return;
  // Checked before touches, so the panel opens on the update after the last hold was counted.
  if (state == kHoldsToOpen) {
    OpenField();
    return;
  }
  const bool touched = InputGetter::IsScreenTouched(engine());
  // Only the release matters now; a finger that slides off the target does not break the hold.
  if (holding) {
    if (!touched) CheckHoldStartTime();
    return;
  }
  if (!touched) return;
  eng::ui::Graphic* target = ObjectToClick();
  eng::ui::RectTransform* rect =
      target ? eng::ui::RectTransform::Of(target->gameObject()) : nullptr;
  if (rect &&
      eng::ui::RectangleContainsScreenPoint(*rect, InputGetter::GetTouchPosition(engine()))) {
    holding = true;
    holdStartTime = static_cast<float>(time().time());
  } else {
    state = 0;
  }
}

void BuildChanger::CheckHoldStartTime() {
  const float now = static_cast<float>(time().time());
  // A hold of exactly kHoldSeconds is still too short, and one short hold loses the whole run.
  if (holdStartTime && now - *holdStartTime > kHoldSeconds) {
    ++state;
  } else {
    state = 0;
  }
  holding = false;
  holdStartTime.reset();
}

void BuildChanger::OpenField() {
  // Reset first, or the next Update would open the panel again and overwrite what is being typed.
  state = 0;
  // Prefs() aborts when local state is not set, so its presence is tested beforehand.
  const bool hasPrefs = AppServices::Current().prefs != nullptr;
  const std::string stored = hasPrefs ? Prefs().GetTestIp() : std::string();
  // Suggests the default server, or the test server when the default is the one already stored.
  if (eng::ui::InputField* field = input.get())
    field->SetText(stored == defaultServer ? testServer : defaultServer);
  if (eng::GameObject* panel = ipInput.get()) panel->SetActive(true);
  if (CustomButton* submit = submitButton.get()) {
    // Without this each opening would add another listener, and one press would run ChangeIpState
    // several times.
    submit->onClick().RemoveAllListeners();
    submit->onClick().AddListener(eng::BindAlive(this, &BuildChanger::ChangeIpState));
  }
}

void BuildChanger::ChangeIpState() {
  if (!enabled) return;
  const std::string text = input ? input->text() : std::string();
  if (ServerAddressRefusal why = CheckServerAddress(text); why != ServerAddressRefusal::None) {
    if (ErrorHandler* errors = errorHandler.get())
      errors->ShowErrorMessage(RefusalMessage(why), ErrorType::Close);
    // A refused address leaves the panel open and the stored one untouched.
    return;
  }
  if (AppServices::Current().prefs) Prefs().SetTestIp(AsServerBase(text));
  if (RequestHandler* rest = RequestHandler::InstanceOrNull()) rest->SetBuildState();
  if (eng::GameObject* panel = ipInput.get()) panel->SetActive(false);
  ChangeScene(0);
}

}  // namespace brimble
