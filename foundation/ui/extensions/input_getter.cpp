/*
 * Both queries look up the event system on every call and keep no state, so without one they give
 * no touch and a default position.
 */
#include "foundation/ui/extensions/input_getter.h"

#include "engine/ui/event_system.h"

namespace brimble {

bool InputGetter::IsScreenTouched(eng::Engine& engine) {
  eng::ui::EventSystem* events = eng::ui::EventSystem::Find(engine);
  return events && events->IsScreenTouched();
}

eng::ui::Vec2 InputGetter::GetTouchPosition(eng::Engine& engine) {
  eng::ui::EventSystem* events = eng::ui::EventSystem::Find(engine);
  return events ? events->GetTouchPosition() : eng::ui::Vec2{};
}

}  // namespace brimble
