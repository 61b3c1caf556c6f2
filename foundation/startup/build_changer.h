#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "foundation/net/server_address.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/errors/error_handler.h"

namespace brimble {

// The developer server switch of the start-up screen: six holds of more than a quarter second,
// on the first, second, third, first, second and third target, open an address field whose
// address becomes the stored developer server. Only a build made for development answers the
// gesture; in any other build the component does nothing.
class BuildChanger : public eng::Component {
 public:
  static constexpr float kHoldSeconds = 0.25f;
  static constexpr int32_t kHoldsToOpen = 6;

  eng::Handle<eng::ui::Graphic> firstObjectToHit;
  eng::Handle<eng::ui::Graphic> secondObjectToHit;
  eng::Handle<eng::ui::Graphic> thirdObjectToHit;
  eng::Handle<ErrorHandler> errorHandler;
  eng::Handle<eng::GameObject> ipInput;
  eng::Handle<eng::ui::InputField> input;
  eng::Handle<CustomButton> submitButton;
  // Configuration: the server the app talks to without an override, and the test server.
  std::string defaultServer;
  std::string testServer;
  // Whether this build answers the gesture at all.
  bool enabled = false;

  int32_t state = 0;
  bool holding = false;
  std::optional<float> holdStartTime;

  // The tool's own texts (a developer tool, in English).
  static constexpr std::string_view kTitle = "Server address";
  static constexpr std::string_view kApply = "Apply";
  static constexpr std::string_view kInvalidUrl = "Please enter a valid URL";
  // What the error popup says of a refused address.
  static std::string RefusalMessage(ServerAddressRefusal why);

  void Start() override;
  void Update() override;
  // The submit action of the address field.
  void ChangeIpState();

 private:
  eng::ui::Graphic* ObjectToClick() const;
  void OpenField();
  void CheckHoldStartTime();
};

}  // namespace brimble
