/*
 * Fills the popup with one button per option and then shows it. The buttons form a pool:
 * OpenUserOptions adds the shortfall, hides the whole pool and has ShowOption set up as many as
 * there are options. A button may have served another option before, so ShowOption replaces its
 * click action and label each time.
 */
#include "foundation/ui/popups/player_options_popup.h"

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"

namespace brimble {

void PlayerOptionsPopup::OpenUserOptions(const std::vector<Option>& options, float x, float y,
                                         std::string_view displayName) {
  if (eng::ui::Text* name = usernameDisplayer.get()) name->SetText(std::string(displayName));
  if (eng::ui::RectTransform* box = window.get()) box->SetPosition({x, y, 0});

  eng::GameObject* parent = buttonParent.get();
  // With two buttons from earlier and five options, three are added. An empty parent or template,
  // or a template that returns null, ends the loop, and the options beyond the pool are left out.
  while (generatedButtons_.size() < options.size() && parent && optionButtonTemplate) {
    PopupButton* made = optionButtonTemplate(*parent);
    if (!made) break;
    generatedButtons_.emplace_back(made);
  }
  if (generatedButtons_.size() < options.size())
    eng::Log::Error("player options: no option button to show every option");
  for (const eng::Handle<PopupButton>& button : generatedButtons_)
    if (PopupButton* b = button.get()) b->gameObject().SetActive(false);
  for (size_t i = 0; i < options.size() && i < generatedButtons_.size(); ++i)
    if (PopupButton* b = generatedButtons_[i].get()) ShowOption(*b, options[i]);

  // Activated last, so the popup opens with its name, place and buttons already set.
  gameObject().SetActive(true);
}

void PlayerOptionsPopup::ShowOption(PopupButton& button, const Option& option) {
  button.gameObject().SetActive(true);
  // The listener holds its own copy of the action, because `options` belongs to the caller and may
  // be gone by the click. The action runs before the popup closes; an empty one just closes it.
  SetClickAction(button, [trigger = option.OnTrigger,
                          close = eng::BindAlive(this, &PlayerOptionsPopup::ClosePopup)] {
    if (trigger) trigger();
    close();
  });
  if (auto* label = button.gameObject().GetComponentInChildren<eng::ui::Text>(true))
    label->SetText(option.OptionName);
  std::shared_ptr<eng::render::Sprite> picture;
  switch (option.FeedbackType) {
    case FeedbackType::Negative:
      picture = negativeSprite;
      break;
    case FeedbackType::Neutral:
      picture = neutralSprite;
      break;
    case FeedbackType::Positive:
      picture = positiveSprite;
      break;
    case FeedbackType::Cautious:
      picture = cautiousSprite;
      break;
    default:
      return;  // keeps the picture it has
  }
  if (auto* image = button.gameObject().GetComponent<eng::ui::Image>())
    image->SetSprite(std::move(picture));
}

}  // namespace brimble
