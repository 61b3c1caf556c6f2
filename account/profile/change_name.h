#pragma once
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/not_enough_currency_popup.h"
#include "foundation/ui/loading_screen.h"
#include "foundation/ui/popups/popup_behaviour.h"

namespace brimble {

class GameDataManager;
class Profile;

// The popup in which the player chooses or changes the display name. The first naming is
// forced and free: it cannot be dismissed, and a new player without coins still gets a name.
// Later renames cost the rename price of the player's settings, in coins.
class ChangeName : public PopupBehaviour {
 public:
  // Scene data.
  std::string changeNameApi = "Users/ChangeDisplayName";
  eng::Handle<eng::ui::InputField> displayName;
  eng::Handle<CustomButton> submitButton;
  eng::Handle<eng::ui::Text> whatWentWrong;
  eng::Handle<eng::ui::Text> title;  // asks for a first name, or offers a new one
  // The scene's error popup; unset: the error access point's.
  std::function<ErrorSink*()> error;
  eng::Handle<GameDataManager> gameDataManager;
  eng::Handle<eng::GameObject> priceHolder;
  eng::Handle<eng::ui::Text> price;
  eng::Handle<eng::GameObject> free, coinImage;
  eng::Handle<CustomButton> exitButton;
  eng::Handle<NotEnoughCurrencyPopup> notEnoughResources;  // unset: the access point's
  eng::Handle<Profile> profile;
  eng::Handle<eng::GameObject> tutorialHint;
  eng::Handle<LoadingScreen> loadingScreen;  // unset: the app-wide one
  // The support button's action: opens the support chat link.
  std::function<void()> openSupport;

  void OpenNameChangePanel(bool firstTime);
  void NameChangeSubmitClicked();
  void OnClose();

  bool firstTime() const { return firstTime_; }
  // What the rename costs now: nothing for the first name, else the settings' price.
  int32_t Price() const;

  void Awake() override;

 protected:
  void OnHidden() override;

 private:
  ErrorSink* Errors() const;
  void Request(const std::string& name, int32_t price);
  void Renamed(const std::string& name, int32_t price);
  void SayWhatWentWrong(std::string_view text);
  // After a failed rename; the first name stays on screen: without it the player has no way on.
  void CloseUnlessFirstName();

  bool firstTime_ = false;
  bool sending_ = false;
  eng::TaskHandle closing_;
};

}  // namespace brimble
