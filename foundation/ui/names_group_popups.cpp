/*
 * Supplies the fixed Persian wording for viewing, editing, creating, searching and leaving groups.
 * The methods are independent of one another and return views of string literals, valid for the
 * whole run. Limits named in the messages are part of the text, not filled in at run time.
 */
#include "foundation/ui/names.h"

// The group details, the create-and-edit form, the group search and the member options.

namespace brimble {

std::string_view Names::EditGroup() {
  return "ویرایش";
}
std::string_view Names::LeaveGroup() {
  return "ترک گروه";
}
// Worded as a yes-or-no question, so the buttons beside it have to read as answers to it.
std::string_view Names::LeaveGroupConfirmation() {
  return "مطمئنی میخوای از گروه خارج بشی؟";
}
std::string_view Names::CopyGroupCode() {
  return "کپی";
}
std::string_view Names::GroupMembersLabel() {
  return "اعضا";
}
std::string_view Names::GroupJoiningLabel() {
  return "نوع ورود";
}
std::string_view Names::GroupRequiredScoreLabel() {
  return "امتیاز لازم";
}
std::string_view Names::GroupCodeLabel() {
  return "کد گروه";
}
std::string_view Names::JoinRequestHint() {
  return "پیامی برای گروه بنویس…";
}
std::string_view Names::SendJoinRequest() {
  return "ارسال درخواست";
}
std::string_view Names::GroupNameHint() {
  return "نام گروه";
}
std::string_view Names::GroupDescriptionHint() {
  return "توضیحات گروه";
}
std::string_view Names::GroupMinScoreLabel() {
  return "حداقل امتیاز";
}
std::string_view Names::ChangeGroupBadge() {
  return "تغییر نشان";
}
std::string_view Names::SaveGroup() {
  return "ذخیره";
}
std::string_view Names::ConfirmCreatingGroup() {
  return "گروه با این مشخصات ساخته شود؟";
}
// The 24 is typed into the sentence. A different length limit has to be changed here too, or
// players are told the wrong number.
std::string_view Names::GroupNameTooLong() {
  return "نام گروه نباید بیشتر از 24 حرف باشد";
}
// As with the name, the 150 is plain text and follows no constant.
std::string_view Names::GroupDescriptionTooLong() {
  return "توضیحات گروه نباید بیشتر از 150 حرف باشد";
}
std::string_view Names::GroupFilters() {
  return "فیلترها";
}
std::string_view Names::GroupScoreRangeLabel() {
  return "امتیاز گروه";
}
std::string_view Names::GroupMembersRangeLabel() {
  return "تعداد اعضا";
}
std::string_view Names::OnlyGroupsICanJoin() {
  return "فقط گروه‌هایی که می‌توانم عضو شوم";
}
std::string_view Names::SearchGroupButton() {
  return "جستجو";
}
// Reads "default", not "clear": it promises the player the starting filter values rather than
// empty ones.
std::string_view Names::ResetGroupFilters() {
  return "پیش‌فرض";
}
std::string_view Names::NoGroupFound() {
  return "گروهی پیدا نشد";
}
std::string_view Names::DeleteGroupMessage() {
  return "حذف پیام";
}
std::string_view Names::GroupMemberLevel() {
  return "سطح";
}
std::string_view Names::GroupMemberScore() {
  return "امتیاز";
}

}  // namespace brimble
