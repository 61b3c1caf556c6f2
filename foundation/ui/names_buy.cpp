/*
 * Supplies the fixed Persian wording for purchase questions, video controls and the weekly quests
 * with their hints, all as views of literals that callers need not free.
 */
#include "foundation/ui/names.h"

// Buying in the shop, the rewarded videos and the weekly quests.

namespace brimble {

std::string_view Names::ConfirmAvatarPurchase() {
  return "این آواتار رو می‌خری؟";
}
std::string_view Names::ConfirmEmotePurchase() {
  return "این استیکر متحرک رو می‌خری؟";
}
std::string_view Names::AdSkip() {
  return "رد شدن";
}
std::string_view Names::AdClose() {
  return "بستن";
}
std::string_view Names::WeeklyQuestsTitle() {
  return "ماموریت‌های هفتگی";
}
std::string_view Names::WeeklyQuestsButton() {
  return "ماموریت‌ها";
}
// Ends in a colon without a space, so a time shown after it has to bring its own gap.
std::string_view Names::WeeklyQuestsTimeLeft() {
  return "تا هفته بعد:";
}
std::string_view Names::WeeklyChestTitle() {
  return "صندوق هفتگی";
}
std::string_view Names::WeeklyQuestClaimed() {
  return "گرفتی";
}
// Names Saturday as the day quests restart; the day is part of the wording and does not follow a
// changed schedule. Each piece but the last ends in a space, since adjacent literals join without
// one.
std::string_view Names::WeeklyHintTimer() {
  return "ماموریت‌ها هر شنبه از نو شروع می‌شن؛ اینجا "
         "می‌بینی "
         "چقدر "
         "وقت "
         "داری";
}
std::string_view Names::WeeklyHintChest() {
  return "با گرفتن جایزه هر ماموریت، صندوق هفتگی یک قدم پر "
         "می‌شه";
}
std::string_view Names::WeeklyHintNext() {
  return "بعدی";
}
std::string_view Names::WeeklyHintDone() {
  return "فهمیدم";
}
std::string_view Names::WeeklyTaskHintText() {
  return "ماموریت هفتگی تموم کردی! جایزه‌ات رو بگیر";
}
std::string_view Names::WeeklyQuestsEmpty() {
  return "ماموریت‌های این هفته هنوز نرسیده";
}

}  // namespace brimble
