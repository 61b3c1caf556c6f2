#pragma once
#include "engine/core/game_object.h"

// A node's place in the view tree, recorded before an animation lifts it elsewhere and put back
// afterwards: store, move, then restore the parent and then the sibling index. The record lives
// on the node itself and the first record stands until the sibling index is restored.
namespace brimble {

void StoreHierarchyPosition(eng::GameObject& node);
// Back under the recorded parent, keeping the world pose; the record stays.
void RestoreParent(eng::GameObject& node);
// The recorded sibling index, once the node is back under its recorded parent (an error is
// logged otherwise and the record stays); the record is then dropped.
void RestoreSiblingIndex(eng::GameObject& node);
bool HasHierarchyPosition(const eng::GameObject& node);

}  // namespace brimble
