/*
 * Supplies the fixed Persian wording for friend lists, friend requests and chats. Each method
 * reads no state and returns a view of a string literal, which lives as long as the program, so a
 * caller can keep the view without copying it.
 */
#include "foundation/ui/names.h"

// Labels of the friends page and its chat window.

namespace brimble {

std::string_view Names::ChatsTab() {
  return "گفتگوها";
}
std::string_view Names::FriendsTab() {
  return "فهرست دوستان";
}
std::string_view Names::RequestsTab() {
  return "درخواست‌ها";
}
std::string_view Names::NoChatsYet() {
  return "هنوز گفتگویی نداری. از فهرست دوستان یکی را انتخاب کن و پیام بده";
}
std::string_view Names::NoFriendsYet() {
  return "هنوز دوستی نداری. با جستجو بازیکنان را پیدا کن";
}
std::string_view Names::NoFriendRequests() {
  return "درخواست دوستی تازه‌ای نداری";
}
std::string_view Names::SearchPlayers() {
  return "جستجو";
}
std::string_view Names::SearchPlayerHint() {
  return "نام بازیکن";
}
std::string_view Names::AddFriend() {
  return "افزودن";
}
std::string_view Names::AcceptRequest() {
  return "قبول";
}
std::string_view Names::RejectRequest() {
  return "رد";
}
std::string_view Names::WriteMessageHint() {
  return "پیامی بنویس…";
}
std::string_view Names::SendChatMessage() {
  return "ارسال";
}
std::string_view Names::MyFriendCode() {
  // Ends in a colon and a space, so a code can be appended directly: "ABC" gives "کد من: ABC".
  return "کد من: ";
}
std::string_view Names::Back() {
  return "بازگشت";
}

// Same word as CopyGroupCode and CopyId, but a separate literal: rewording one leaves the others
// as they are.
std::string_view Names::CopyCode() {
  return "کپی";
}

}  // namespace brimble
