#pragma once
#include <memory>
#include <optional>

#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/popups/popup_behaviour.h"
#include "platform/json/date_time.h"

namespace brimble {

// The big picture of a special offer with the time it has left.
class SpecialOfferDetailsPopup : public PopupBehaviour {
 public:
  eng::Handle<eng::ui::RawImage> popupImage;
  eng::Handle<eng::ui::Text> remainingTimeDisplayer;

  std::optional<platform::DateTime> endDate;

  // Fills the popup without opening it.
  void StoreData(const platform::DateTime& end, std::shared_ptr<eng::render::Texture> picture);

 protected:
  void OnShown() override;
};

}  // namespace brimble
