#pragma once
#include <string_view>
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace brimble {

// Logged when there is no text to mirror.
inline constexpr std::string_view kTextMirrorNoSource =
    "TextMirror: no text component on the node or its parent";

// Keeps the text on its own node identical in content and style to the text of its parent node
// (an outline or shadow copy drawn beside the original). Changes are mirrored before drawing,
// in the frame they are made; the copy also follows the source's enabled state.
class TextMirror : public eng::Component {
 public:
  eng::Handle<eng::ui::Text> target;  // the parent's text: the source
  eng::Handle<eng::ui::Text> self;    // the text on this node

  void Awake() override;
  void LateUpdate() override;

 private:
  void ReflectChanges();
};

}  // namespace brimble
