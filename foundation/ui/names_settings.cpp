/*
 * Supplies the fixed Persian texts for the settings title, music and sounds.
 */
#include "foundation/ui/names.h"

namespace brimble {

std::string_view Names::SettingsTitle() {
  return "تنظیمات";
}
std::string_view Names::MusicSetting() {
  return "موسیقی";
}
std::string_view Names::SoundsSetting() {
  return "صدا";
}

}  // namespace brimble
