#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/popups/popup_behaviour.h"
#include "platform/device/device.h"

namespace brimble {

// The prompt that asks the player to rate the game with one to five stars. Four or five open
// the game's page in the store app and then report the stars; one to three ask for a reason
// in the app first. Closing it without rating asks the server to ask again later.
class Rate : public PopupBehaviour {
 public:
  static constexpr std::string_view kStoreAction = "android.intent.action.EDIT";
  static constexpr std::string_view kStorePage = "bazaar://details?id=com.quillfern.brimble";
  static constexpr std::string_view kStorePackage = "com.farsitel.bazaar";
  static constexpr std::string_view kOpenFailed = "Failed to open rating: ";  // and the reason

  // The scene's error popup; unset: the error access point's.
  std::function<ErrorSink*()> errorHandler;
  std::array<eng::Handle<eng::ui::Image>, 5> rateButtons;  // the stars, in order
  std::shared_ptr<eng::render::Sprite> ratedIcon, unratedIcon;
  eng::Handle<eng::GameObject> ratingBox, badRatingReasonBox;
  eng::Handle<eng::ui::InputField> badRatingReason;
  std::string rateApi = "Users/Rate";
  std::string rateLaterApi = "Users/RateLater";
  platform::device::Device* device = nullptr;  // starts the store's page

  int32_t rate = 0;
  bool rated = false;

  void OpenRatingPanel();
  void ChangeRating(int32_t rating);
  // The stars page's submit: nothing until a star is chosen.
  void SendRating();
  void EnablePanelForLowRatingReason();
  void SendRatingToServer();
  void CloseWithoutRating();

 protected:
  void OnHidden() override;

 private:
  ErrorSink* Errors() const;
  // The typed reason, when the player wrote one (white space alone is none).
  std::optional<std::string> Feedback() const;
  void Hide();
};

}  // namespace brimble
