#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/not_enough_currency_popup.h"
#include "foundation/ui/popups/popup_behaviour.h"

namespace brimble {

// Collects and checks the gift coins and gift gems the player gives another player; the profile
// popup opens it and sends what it submits. An amount is a positive whole number within the
// player's gift balance: anything else is refused here, before a request.
class SendGiftPopup : public PopupBehaviour {
 public:
  using Submit = std::function<void(std::optional<int32_t> coins, std::optional<int32_t> gems,
                                    int64_t userId)>;

  // Scene data.
  eng::Handle<eng::ui::Text> playerNameHolder;
  eng::Handle<AvatarHolder> playerAvatar;
  eng::Handle<eng::ui::Text> ownedCoinsDisplayer, ownedGemsDisplayer;
  eng::Handle<CustomButton> submitButton;
  eng::Handle<eng::ui::InputField> coinAmount, gemAmount;
  // Unset: the error access point's.
  eng::Handle<NotEnoughCurrencyPopup> notEnoughCurrencyPopup;
  // The scene's error popup; unset: the error access point's.
  std::function<ErrorSink*()> errors;

  void Setup(const std::string& playerName, int32_t avatarId, std::optional<int32_t> crownId,
             int64_t userId, int32_t ownedGiftCoins, int32_t ownedGiftGems, Submit onSubmit,
             std::function<void()> onCancel);
  void ValidateInput();
  void SubmitClicked();

  int64_t userId() const { return userId_; }

  void Awake() override;

 protected:
  void OnHidden() override;

 private:
  ErrorSink* Errors() const;
  NotEnoughCurrencyPopup* ShortPopup() const;
  void Refuse(std::string_view message);

  std::function<void()> onCancel_;
  Submit onSubmit_;
  int32_t ownedCoins_ = 0, ownedGems_ = 0;
  int64_t userId_ = 0;
};

}  // namespace brimble
