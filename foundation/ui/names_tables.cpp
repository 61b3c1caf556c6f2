#include "foundation/ui/names.h"

// The captions of a table card in the table carousel.

namespace brimble {

std::string_view Names::TableEntryCaption() {
  return "ورودی";
}
std::string_view Names::TablePrizeCaption() {
  return "جایزه";
}
std::string_view Names::TableFirstPrizeCaption() {
  return "نفر اول";
}
std::string_view Names::TableSecondPrizeCaption() {
  return "نفر دوم";
}
std::string_view Names::TableMultiplierCaption() {
  return "امتیاز و تجربه";
}
std::string_view Names::TableOnlineCaption() {
  return "آنلاین";
}

}  // namespace brimble
