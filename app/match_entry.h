#pragma once
#include <functional>

#include "app/theme.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/startup/scene_loading_manager.h"
#include "foundation/ui/popups/popup_style.h"

namespace brimble {

// The match-entry animation's player: enabled, it darkens the menu and deals a card into the
// middle, then calls `onEnd` (the scene binds the end to SceneLoadingManager.LoadScene).
class MatchEntryAnimation : public eng::Component {
 public:
  static constexpr float kSeconds = 0.6f;

  eng::Handle<eng::ui::CanvasGroup> cover;
  eng::Handle<eng::ui::RectTransform> card;
  std::function<void()> onEnd;

  void OnEnable() override;

 private:
  eng::Task Play();
};

// The animation over `canvas`, hidden, with the manager that plays it and then loads the match.
SceneLoadingManager* BuildMatchEntry(eng::GameObject& canvas, const Theme& theme,
                                     const PopupStyle& style);

}  // namespace brimble
