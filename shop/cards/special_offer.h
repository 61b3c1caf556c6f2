#pragma once
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/buttons/custom_button.h"
#include "platform/json/date_time.h"
#include "shop/cards/card_parts.h"

namespace brimble {

// The card of a special offer: its downloaded picture and a countdown to its end.
class SpecialOffer : public eng::Component {
 public:
  eng::Handle<CustomButton> detailsButton;
  eng::Handle<eng::ui::Text> remainingTimeDisplayer;
  eng::Handle<eng::ui::RawImage> image;

  CardTap OnDetailsClicked;
  std::optional<platform::DateTime> endDate;

  // Without `onDetails` the details button takes no taps.
  void Setup(const platform::DateTime& end, std::shared_ptr<eng::render::Texture> picture,
             CardTap onDetails);
  void DetailsClicked();

  void Start() override;
  void OnEnable() override;

 private:
  void StartCountdown();
};

}  // namespace brimble
