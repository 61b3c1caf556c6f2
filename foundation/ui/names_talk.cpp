#include <array>

#include "foundation/ui/names.h"

// The match's end and the table's talk: the result window, the report popup, the sticker and
// emoji panels and the free chat.

namespace brimble {

std::string_view Names::ResultTitle() {
  return "نتیجه بازی";
}
std::string_view Names::BackToMenu() {
  return "بازگشت به منو";
}
std::string_view Names::WatchMatch() {
  return "تماشای بازی";
}
std::string_view Names::ReportTitle() {
  return "گزارش بازیکن";
}
std::string_view Names::ReportDescriptionHint() {
  return "توضیحات (اختیاری)";
}
std::string_view Names::SendReport() {
  return "ارسال گزارش";
}
std::string_view Names::ChatTab() {
  return "گفتگو";
}
std::string_view Names::TauntTab() {
  return "کل‌کل";
}
std::string_view Names::EmojiTab() {
  return "ایموجی";
}
std::string_view Names::EmoteTab() {
  return "استیکر";
}
std::string_view Names::FreeChatHint() {
  return "پیامت رو بنویس";
}

std::string_view Names::TextSticker(int32_t id) {
  static constexpr std::array<std::string_view, 12> kTexts = {
      "سلام!",      "خوش اومدی", "آفرین!",   "بازی خوبی بود", "عجله کن!", "شانس آوردی",
      "مراقب باش!", "بمب داری؟", "نوبت منه", "دیگه تمومه!",   "ای وای!",  "خداحافظ",
  };
  if (id < 1 || id > static_cast<int32_t>(kTexts.size())) return {};
  return kTexts[static_cast<size_t>(id - 1)];
}

}  // namespace brimble
