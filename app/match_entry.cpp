/*
 * Darkens the menu, deals a card over it and then asks for the scene load. BuildMatchEntry leaves
 * the root inactive and the animation component disabled, so the play waits until both are
 * switched on. OnEnable then starts the tweens together with Play, which waits the same kSeconds
 * before it calls onEnd, and onEnd leads to the manager's LoadScene.
 */
#include "app/match_entry.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/popups/popup_parts.h"

namespace brimble {

using namespace popup_parts;
using eng::GameObject;

void MatchEntryAnimation::OnEnable() {
  eng::ui::CanvasGroup* group = cover.get();
  eng::ui::RectTransform* dealt = card.get();
  if (group) {
    group->SetAlpha(0);
    // The cover takes half the time, 0.3 of 0.6 seconds, so the menu is already hidden while the
    // card is still settling.
    eng::ui::DoFade(*group, 1, kSeconds * 0.5f);
  }
  // The start pose is set on every enable, so a second play begins small and tilted again instead
  // of from the last one's end.
  if (dealt) {
    dealt->SetLocalScale({0.2f, 0.2f, 1});
    dealt->SetLocalRotationZ(-40);
    eng::ui::DoScale(*dealt, 1, kSeconds).SetEase(eng::EaseType::OutBack);
    eng::ui::DoLocalRotate(*dealt, {0, 0, 0}, kSeconds).SetEase(eng::EaseType::OutQuad);
  }
  StartTask(Play());
}

eng::Task MatchEntryAnimation::Play() {
  co_await eng::Seconds{kSeconds};
  // The end of the clip: the scene's binding runs.
  if (onEnd) onEnd();
}

SceneLoadingManager* BuildMatchEntry(GameObject& canvas, const Theme& theme,
                                     const PopupStyle& style) {
  GameObject* root = Filler(canvas, "MatchEntry");
  Paint(*root, style.dim, nullptr);  // takes every tap while the match is entered
  auto* group = root->AddComponent<eng::ui::CanvasGroup>();
  GameObject* back = Node(*root, "Card", {0, 0}, {420, 600});
  Paint(*back, eng::ui::Color::White(), theme.button)->SetRaycastTarget(false);
  GameObject* face = Node(*back, "Face", {0, 0}, {370, 550});
  Paint(*face, theme.primary, theme.button)->SetRaycastTarget(false);
  GameObject* mark = Node(*face, "Mark", {0, 0}, {200, 200});
  Paint(*mark, theme.gold, theme.circle)->SetRaycastTarget(false);

  auto* animation = root->AddComponent<MatchEntryAnimation>();
  animation->cover = group;
  animation->card = eng::ui::RectTransform::Of(*back);
  animation->SetEnabled(false);
  root->SetActive(false);

  auto* manager = canvas.AddComponent<SceneLoadingManager>();
  manager->animationEnter = animation;
  // The callback holds a handle, so an end that comes after the manager has gone loads nothing.
  eng::Handle<SceneLoadingManager> loads(manager);
  animation->onEnd = [loads] {
    if (SceneLoadingManager* m = loads.get()) m->LoadScene();
  };
  return manager;
}

}  // namespace brimble
