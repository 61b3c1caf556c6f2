#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ui/lists/object_pooling_for_scroll.h"

namespace brimble {

// What the rows of the friends page share.

// A player's dots: online only while not in a match, in a match whenever so.
inline void ShowPresence(bool isOnline, bool isInGame, const eng::Handle<eng::GameObject>& online,
                         const eng::Handle<eng::GameObject>& inGame) {
  if (eng::GameObject* dot = online.get()) dot->SetActive(isOnline && !isInGame);
  if (eng::GameObject* dot = inGame.get()) dot->SetActive(isInGame);
}

// Removes the first entry whose `idOf` is `id`; nothing when there is none.
template <class T, class IdOf>
void EraseFirst(std::vector<T>& list, int64_t id, IdOf idOf) {
  auto it = std::find_if(list.begin(), list.end(), [&](const T& e) { return idOf(e) == id; });
  if (it != list.end()) list.erase(it);
}

// A row's height as laid out in the scene: rows of these lists keep theirs.
inline float RowHeight(eng::GameObject& row) {
  const eng::ui::RectTransform* rect = eng::ui::RectTransform::Of(row);
  return rect ? rect->rect().height : 0.0f;
}

// Lays `list` out afresh for `count` entries, each row filled by the view's `assign`.
template <class Row, class View>
void LayOutRows(View& view, ObjectPoolingForScroll* list, size_t count,
                float (View::*assign)(int index, Row& row)) {
  if (!list) return;
  eng::Handle<View> self(&view);
  list->template Initialize<Row>(
      [self, assign](int index, Row& row) {
        return self ? (self.get()->*assign)(index, row) : 0.0f;
      },
      static_cast<int>(count));
}

}  // namespace brimble
