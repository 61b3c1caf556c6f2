#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "engine/ui/geometry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/net/result_codes.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/errors/notice.h"
#include "foundation/ui/popups/popup_behaviour.h"

namespace brimble {

class ErrorSink;

// The popup that confirms paying to clear the attempt's losses, and pays. The server decides
// whether the player can pay; a refusal or a failure changes nothing here.
class ConfirmLossResetPanel : public PopupBehaviour {
 public:
  eng::Handle<eng::ui::Text> price;
  eng::Handle<eng::ui::Image> priceIcon;
  std::string resetApi = "Events/ResetLoss";
  eng::Handle<CustomButton> resetButton;
  std::function<ErrorSink*()> errorHandler;  // unset: the scene's error popup
  eng::Handle<brimble::Notice> notice;       // unset: the scene's notice
  // Raised after a paid reset; the page sets it.
  std::function<void()> ContinueCostPaid;

  void OpenPanel(int32_t cost, std::shared_ptr<eng::render::Sprite> icon, eng::ui::Color color);
  void RequestReset();

  void Awake() override;

 private:
  ErrorSink* Errors() const;
  void OnResult(ResultCode code, const std::string& message);
};

}  // namespace brimble
