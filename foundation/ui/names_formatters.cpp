/*
 * Turns enumeration values into Persian texts or sprite tags, and builds messages around names and
 * numbers. Lookups return views of literals; a value without a text gives an error text, an empty
 * view or nullopt, depending on the function. Builders return owned strings, made by Concat from
 * ordered parts or by Format from a numbered pattern. Names of players pass through Literal first,
 * so only the markup written here takes effect. Nothing is stored between calls.
 */
#include <initializer_list>
#include <string>

#include "engine/text/text_engine.h"
#include "foundation/ui/names.h"

// Lookups by enumeration and the formatters that build texts around names and numbers.

namespace brimble {
namespace {

// Opens a size tag that the message must close itself; the other messages here spell out the same
// 120%, so a new size has to be changed in each of them.
constexpr std::string_view kSizeOpen = "<size=120%>";

// Replaces {0}, {1}, ... in `format` with the arguments in order.
std::string Format(std::string_view format, std::initializer_list<std::string_view> args) {
  // Scans once from left to right, copying characters and swapping placeholders for arguments.
  // Only one digit is recognised, so {0} to {9} work while {10} is copied as plain text.
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    // The length test comes first so that looking two characters ahead stays inside the view. For
    // "{0}" at position 0 the size is 3, and 2 < 3 lets it through.
    if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0' &&
        format[i + 1] <= '9') {
      size_t arg = static_cast<size_t>(format[i + 1] - '0');
      if (arg < args.size()) {
        // An argument is appended without being scanned again, so a {1} inside it stays as typed.
        out.append(*(args.begin() + arg));
        // Moves to the closing brace; the loop's own increment then steps past it.
        i += 2;
        continue;
      }
    }
    // Also reached by a placeholder with no matching argument: {5} with two arguments comes out
    // unchanged.
    out.push_back(format[i]);
  }
  return out;
}

// Names of players and groups show as written, also inside the texts' own tags.
std::string Literal(std::string_view name) {
  // Apply this to the name alone and only once. Escaping a finished message would make its own
  // size tags show as text.
  return eng::text::EscapeRichText(name);
}

// The parts are views, often of temporaries such as the result of Literal. Those live until the
// end of the calling expression, and the result is a copy, so nothing dangles.
std::string Concat(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out.append(p);
  return out;
}

}  // namespace

// Counts in these texts, such as the 3 cards of SeeTheFuture, are fixed wording and must be edited
// along with the game rule. Attack burdens the next player and TargetedAttack a chosen one; Skip
// ends one turn, SuperSkip all of them.
std::string_view Names::GetCardInfo(CardType type) {
  switch (type) {
    case CardType::Bomb:
      return "باعث منفجر شدنت میشه.";
    case CardType::Defuse:
      return "از منفجر شدن بازیکن در برابر بمب جلوگیری میکنه.";
    case CardType::Attack:
      return "نوبتت بدون برداشت کارت از مخزن تموم میشه. نفر بعد باید یک نوبت بیشتر بازی کنه.";
    case CardType::Favor:
      return "یک بازیکن رو انتخاب کن تا یک کارتش رو به دلخواه خودش بهت بده.";
    case CardType::SeeTheFuture:
      return "3 کارت رویی مخزن رو ببین.";
    case CardType::Skip:
      return "فقط یک نوبتت رو بدون برداشتن کارت از مخزن تموم کن.";
    case CardType::Shuffle:
      return "مخزن کارتها را بُر بزن.";
    case CardType::DrawFromBottom:
      return "نوبتت رو با کشیدن یک کارت از زیر مخزن تموم کن.";
    case CardType::TargetedAttack:
      return "نوبتت بدون برداشت کارت از مخزن تموم میشه. هدف حمله باید یک نوبت بیشتر بازی کنه.";
    case CardType::Reverse:
      return "چرخش نوبت رو برعکس کن و نوبتت رو بدون برداشت کارت به پایان برسون.";
    case CardType::SuperSkip:
      return "تمام نوبتهاتو بدون برداشتن کارت از مخزن تموم کن.";
    case CardType::ObserveAndPick:
      return "دو کارت روی مخزن رو ببین و با کشیدن یکیشون نوبتت رو تموم کن.";
    case CardType::Copy:
      return "آخرین کارت دسته بازی شده رو دوباره بازی کن";
    case CardType::Tornado:
      return "همه کارتهای بازیکنها با همدیگه قاطی میشه و دوباره به دستشون برمیگرده";
    case CardType::Spy:
      return "همه کارتهای تو دست یه بازیکن رو ببین";
    case CardType::Spinner:
      return "همه بازیکنها کارتهای تو دستشون رو به نفر بعدی میدن";
    case CardType::BurnSame:
      return "همه کارتهای تکراری تو دست یه بازیکن رو بسوزون";
    case CardType::Swap:
      return "کارتهای دستت رو با بازیکن مورد نظرت جابجا کن";
    default:
      return UnexpectedError();  // Vacuum has no description either
  }
}

std::string_view Names::GetRoleName(GroupRole role) {
  switch (role) {
    case GroupRole::Leader:
      return "مالک";
    case GroupRole::CoLeader:
      return "معاون";
    case GroupRole::Member:
      return "عضو";
  }
  // Reached only by a value outside the three roles; the role messages below would then show a gap
  // where the role belongs.
  return {};
}

// No status at all is a valid input and reads as "all", unlike Open, which names one particular
// status.
std::string_view Names::GetJoiningStatusString(std::optional<GroupJoiningStatus> status) {
  if (!status) return "همه";
  switch (*status) {
    case GroupJoiningStatus::Open:
      return "باز";
    case GroupJoiningStatus::RequestOnly:
      return "با درخواست";
    case GroupJoiningStatus::Closed:
      return "بسته";
  }
  return UnexpectedError();
}

// Words the same statuses as an action, join or ask to join; only Closed keeps the word used by
// GetJoiningStatusString.
std::string_view Names::GetJoinText(GroupJoiningStatus status) {
  switch (status) {
    case GroupJoiningStatus::Open:
      return "پیوستن";
    case GroupJoiningStatus::RequestOnly:
      return "درخواست ورود";
    case GroupJoiningStatus::Closed:
      return "بسته";
  }
  return UnexpectedError();
}

// Tabs other than the four periods give an empty view rather than an error text, and
// GetPreviousLeagueText does the same.
std::string_view Names::GetCurrentLeagueText(LeagueTab tab) {
  switch (tab) {
    case LeagueTab::daily:
      return "روز فعلی";
    case LeagueTab::weekly:
      return "هفته فعلی";
    case LeagueTab::monthly:
      return "ماه فعلی";
    case LeagueTab::seasonal:
      return "فصل فعلی";
    default:
      return {};
  }
}

std::string_view Names::GetPreviousLeagueText(LeagueTab tab) {
  switch (tab) {
    case LeagueTab::daily:
      return "روز گذشته";
    case LeagueTab::weekly:
      return "هفته گذشته";
    case LeagueTab::monthly:
      return "ماه گذشته";
    case LeagueTab::seasonal:
      return "فصل گذشته";
    default:
      return {};
  }
}

// Gives a sprite tag, not a readable name. Test the result before use, since an unlisted type
// yields nullopt.
std::optional<std::string_view> Names::GetGiftIcon(GiftType type) {
  switch (type) {
    case GiftType::Soda:
      return "<sprite name=Soda>";
    case GiftType::Egg:
      return "<sprite name=Egg>";
    case GiftType::Flower:
      return "<sprite name=Flower>";
    case GiftType::Heart:
      return "<sprite name=Heart>";
    case GiftType::Tomato:
      return "<sprite name=Tomato>";
    case GiftType::Punch:
      return "<sprite name=Punch>";
  }
  return std::nullopt;
}

// Despite the name, the result is an icon tag; currencies other than Coin and Gem yield nullopt.
std::optional<std::string_view> Names::GetCurrencyName(Currency currency) {
  switch (currency) {
    case Currency::Coin:
      return "<sprite name=Coin>";
    case Currency::Gem:
      return "<sprite name=Gem>";
    default:
      return std::nullopt;
  }
}

std::string Names::KickConfirmationMessage(std::string_view username) {
  return Concat({"مطمئنی می\u200cخوای ", Literal(username), " رو از گروه اخراج کنی؟"});
}

std::string Names::PromoteConfirmationMessage(std::string_view username) {
  return Concat({"می\u200cخوای مقام ", Literal(username), " رو ارتقا بدی؟"});
}

std::string Names::DemoteConfirmationMessage(std::string_view username) {
  return Concat({"مطمئنی می\u200cخوای مقام ", Literal(username), " رو کاهش بدی؟"});
}

std::string Names::GetConfirmationMessageForGroupOwnershipChange(std::string_view displayName) {
  return Concat({"مطمئنی می\u200cخوای مالکیت گروه رو به ", Literal(displayName), " واگذار کنی؟"});
}

// The size tag opens at the end of one part and closes at the start of a later one, so the role
// name must stay between them. The new role is not compared with the old; the caller picks this
// message or RoleDowngradedMessage.
std::string Names::RoleUpgradedMessage(GroupRole newGroupRole, std::string_view name) {
  return Concat({"مقام ", Literal(name), " توسط صاحب گروه به <size=120%>",
                 GetRoleName(newGroupRole), "</size> ارتقا پیدا کرد"});
}

std::string Names::RoleDowngradedMessage(GroupRole newGroupRole, std::string_view name) {
  return Concat({"مقام ", Literal(name), " توسط صاحب گروه به <size=120%>",
                 GetRoleName(newGroupRole), "</size> تنزل پیدا کرد"});
}

// Only the ending depends on the event type, and each ending starts with a space because it
// follows the closing tag directly.
std::string Names::GetUserActionMessage(const GroupEventUserData& user, GroupEventType type) {
  std::string_view ending;
  switch (type) {
    case GroupEventType::Joined:
      ending = " به گروه ملحق شد";
      break;
    case GroupEventType::Left:
      ending = " از گروه خارج شد";
      break;
    case GroupEventType::GroupEdited:
      ending = " مشخصات گروه را تغییر داد";
      break;
    default:
      // Other event types give an empty string, so the caller must be ready to have nothing to
      // show.
      return {};
  }
  return Concat({"کاربر ", "<size=120%>", Literal(user.DisplayName), "</size>", ending});
}

// Mind the order: the kicker is the first parameter, but the sentence names the kicked player
// first.
std::string Names::GroupMemberKicked(std::string_view kicker, std::string_view kicked) {
  return Concat({kSizeOpen, Literal(kicked), "</size> توسط <size=120%>", Literal(kicker),
                 "</size> از گروه اخراج شد"});
}

// The admin appears only in the accepted and rejected texts; the two cases about existing
// membership ignore that name. An unlisted result gives an empty string.
std::string Names::JoinResultMessage(GroupJoiningResult result, std::string_view userName,
                                     std::string_view adminName) {
  const std::string user = Literal(userName);
  const std::string admin = Literal(adminName);
  switch (result) {
    case GroupJoiningResult::Accepted:
      return Concat({"درخواست ورود <size=120%>", user, "</size> توسط <size=120%>", admin,
                     "</size>  تایید شد"});
    case GroupJoiningResult::Rejected:
      return Concat(
          {"درخواست ورود <size=120%>", user, "</size> توسط <size=120%>", admin, "</size>  رد شد"});
    case GroupJoiningResult::UserIsInGroup:
      return Concat({"<size=120%>", user, "</size> قبلا وارد گروه شده"});
    case GroupJoiningResult::UserIsInAnotherGroup:
      return Concat(
          {"درخواست ورود <size=120%>", user, "</size> تایید نشد. کاربر داخل گروه دیگری میباشد"});
  }
  return {};
}

std::string Names::RemainingSpecialDraw(int32_t count) {
  return Format("{0} بار میتونی کارت بگیری", {std::to_string(count)});
}

// The text goes in unescaped, so tags inside it stay active. ApplySize("5", 120) wraps the 5 in a
// 120% size tag.
std::string Names::ApplySize(std::string_view text, int32_t sizePercent) {
  return Format("<size={0}%>{1}</size>", {std::to_string(sizePercent), text});
}

// The pattern takes the colour first and the message second, the reverse of the parameters, so the
// argument list swaps them.
std::string Names::ApplyColor(std::string_view message, std::string_view colorCode) {
  return Format("<color={0}>{1}</color>", {colorCode, message});
}

// Works from the inside out: level 7 becomes the level text with 7, ApplyColor wraps that in red,
// and Concat adds the plain words on both sides.
std::string Names::GetEventRequiredLevel(int32_t level) {
  return Concat({"با رسیدن به ", ApplyColor(Format("سطح {0}", {std::to_string(level)}), "red"),
                 " رویداد برات باز میشه!"});
}

std::string Names::ShowConfirmBuyingEmojiAmount(int32_t amount) {
  return Concat({"خرید ", ApplySize(std::to_string(amount), 120), " ایموجی مصرفی"});
}

std::string Names::GetEntryText(int32_t entry) {
  return Format("ورودی: {0}", {std::to_string(entry)});
}

std::string Names::GetRewardText(int32_t reward) {
  return Format("جایزه: {0}", {std::to_string(reward)});
}

std::string Names::SubmitCodeForEnteredNumber(std::string_view text) {
  return Concat({"کد ارسال شده به شماره ", text, " را وارد نمایید"});
}

// Uses the same pattern as the coloured part of GetEventRequiredLevel, but as a second copy, so a
// new wording has to be made in both.
std::string Names::RequiredLevelText(int32_t level) {
  return Format("سطح {0}", {std::to_string(level)});
}

}  // namespace brimble
