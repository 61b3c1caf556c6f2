/*
 * Supplies the fixed Persian wording for a player without a group, the group feed and its join
 * requests, and the badge title, all as views of literals that outlive any caller.
 */
#include "foundation/ui/names.h"

// The groups page, its feed and the badge editor.

namespace brimble {

std::string_view Names::NoGroupMessage() {
  return "هنوز عضو هیچ گروهی نیستی";
}
std::string_view Names::SearchGroups() {
  return "جستجوی گروه";
}
std::string_view Names::CreateGroup() {
  return "ساخت گروه";
}
std::string_view Names::GroupUnavailable() {
  return "ارتباط با گروه برقرار نشد";
}
std::string_view Names::GroupTryAgain() {
  return "تلاش مجدد";
}
std::string_view Names::GroupOnline() {
  return "آنلاین";
}
// Same word as AcceptRequest for friends, kept as its own literal, so either can be reworded
// alone.
std::string_view Names::AcceptJoinRequest() {
  return "قبول";
}
std::string_view Names::RejectJoinRequest() {
  return "رد";
}
std::string_view Names::WriteGroupMessage() {
  return "پیام خود را بنویسید…";
}
std::string_view Names::SendGroupMessage() {
  return "ارسال";
}
std::string_view Names::GroupBadgeTitle() {
  return "نشان گروه";
}

}  // namespace brimble
