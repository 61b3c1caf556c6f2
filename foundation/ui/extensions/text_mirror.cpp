/*
 * Finds the two text components once, on waking, and afterwards compares them in each late update.
 * Colour, style and text are copied together as soon as one of them differs, so an unchanged frame
 * writes nothing.
 */
#include "foundation/ui/extensions/text_mirror.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace brimble {

void TextMirror::Awake() {
  self = gameObject().GetComponent<eng::ui::Text>();
  eng::GameObject* parent = gameObject().parent();
  target = parent ? parent->GetComponent<eng::ui::Text>() : nullptr;
  if (!self || !target) eng::Log::Warning(kTextMirrorNoSource);
  ReflectChanges();
}

void TextMirror::LateUpdate() {
  eng::ui::Text* from = target.get();
  eng::ui::Text* to = self.get();
  if (!from || !to) return;
  // Handled apart from the comparison below, because ReflectChanges does not copy the enabled
  // state.
  if (to->enabled() != from->enabled()) to->SetEnabled(from->enabled());
  if (to->text() != from->text() || to->style() != from->style() || to->color() != from->color())
    ReflectChanges();
}

void TextMirror::ReflectChanges() {
  eng::ui::Text* from = target.get();
  eng::ui::Text* to = self.get();
  if (!from || !to) return;
  to->SetColor(from->color());
  to->SetStyle(from->style());
  to->SetText(from->text());
}

}  // namespace brimble
