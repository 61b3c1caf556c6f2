#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/popups/popup_behaviour.h"
#include "foundation/ui/popups/popup_button.h"

namespace brimble {

// Picks an option button's picture: red, blue, green or yellow in the scene's art.
enum class FeedbackType : int32_t { Negative = 0, Neutral = 1, Positive = 2, Cautious = 3 };

// One action about a player.
struct Option {
  std::function<void()> OnTrigger;
  std::string OptionName;
  brimble::FeedbackType FeedbackType = brimble::FeedbackType::Neutral;
};

// A short list of actions about a player, opened with its box at a screen position. Option
// buttons are made from the template as needed and never destroyed; the ones an opening does
// not use are hidden.
class PlayerOptionsPopup : public PopupBehaviour {
 public:
  eng::Handle<eng::ui::RectTransform> window;
  eng::Handle<eng::ui::Text> usernameDisplayer;
  // Makes one option button (with a text among its children) under the given parent.
  std::function<PopupButton*(eng::GameObject& parent)> optionButtonTemplate;
  eng::Handle<eng::GameObject> buttonParent;
  std::shared_ptr<eng::render::Sprite> negativeSprite;
  std::shared_ptr<eng::render::Sprite> positiveSprite;
  std::shared_ptr<eng::render::Sprite> neutralSprite;
  std::shared_ptr<eng::render::Sprite> cautiousSprite;

  // Moves the box to the world position (x, y), shows one button per option and opens.
  void OpenUserOptions(const std::vector<Option>& options, float x, float y,
                       std::string_view displayName);

  const std::vector<eng::Handle<PopupButton>>& generatedButtons() const {
    return generatedButtons_;
  }

 private:
  void ShowOption(PopupButton& button, const Option& option);

  std::vector<eng::Handle<PopupButton>> generatedButtons_;
};

}  // namespace brimble
