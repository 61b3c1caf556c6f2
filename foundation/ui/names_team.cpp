#include "foundation/ui/names.h"

// Labels of the team match: its start, the teammate choice and the invitations.

namespace brimble {

std::string_view Names::TeamGame() {
  return "بازی تیمی";
}
std::string_view Names::QuickMatch() {
  return "بازی سریع";
}
std::string_view Names::ChooseTeammate() {
  return "انتخاب هم‌تیمی";
}
std::string_view Names::ChooseTeammateTitle() {
  return "یک دوست آنلاین را دعوت کن";
}
std::string_view Names::TeamInviteTitle() {
  return "دعوت به بازی تیمی";
}
std::string_view Names::AcceptTeamInvite() {
  return "قبول";
}
std::string_view Names::RejectTeamInvite() {
  return "رد";
}
std::string_view Names::CancelTeamInvite() {
  return "لغو دعوت";
}
std::string_view Names::FriendOnline() {
  return "آنلاین";
}
std::string_view Names::FriendInGame() {
  return "در بازی";
}

}  // namespace brimble
