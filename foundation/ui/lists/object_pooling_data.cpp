/*
 * Builds and logs the error line for a row without its item component, and tests a row's place
 * against the visible area.
 */
#include "foundation/ui/lists/object_pooling_data.h"

#include "engine/core/log.h"
#include "foundation/startup/singleton.h"

namespace brimble::pooling {

std::string MissingComponentLine(std::string_view typeName) {
  return std::string("All objects assigned to this class must have a ")
      .append(typeName)
      .append(" component attached to them");
}

void LogMissingComponent(const std::string& typeName) {
  eng::Log::Error(MissingComponentLine(typeName));
}

std::string TypeName(const std::type_info& type) {
  return ShortTypeName(type.name());
}

bool IsOnScreen(const eng::ui::RectTransform* row, const eng::ui::RectTransform& area) {
  if (!row) {
    eng::Log::Error("Target is null");
    return false;
  }
  // One point decides: a row that is partly in view still counts as off screen while its pivot is
  // outside.
  return eng::ui::RectangleContainsScreenPoint(area, row->position().xy());
}

}  // namespace brimble::pooling
