/*
 * Pins the Persian texts exactly, including blanks, line breaks, zero-width non-joiners and markup
 * tags that are easy to lose in an edit. Fixed texts are compared directly, while formatters that
 * insert names, numbers or roles run through a parameterized table of actual and expected strings.
 * A further test sends a name containing markup through the group formatters and parses the
 * result, to check that the name is shown as plain text. The lookup test covers values with no
 * text of their own, whose fallback differs from one lookup to the next.
 */
#include "foundation/ui/names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/markup.h"
#include "engine/text/utf8.h"

namespace brimble {
namespace {

// U+200C, three bytes in UTF-8. The offsets below count bytes, not letters.
const std::string kZwnj = "\u200c";

// The end of a text counts as much as its words: without the blank after its colon, the appended
// 404 would touch the label.
TEST(NamesTexts, BlanksAndBreaksAtTheEndsArePartOfTheText) {
  // Callers append a code to this one.
  EXPECT_EQ(std::string(Names::HttpUnknownError()) + "404",
            "خطایی بوجود آمده. کد خطا: "
            "404");
  EXPECT_EQ(Names::HttpUnknownError().back(), ' ');
  EXPECT_EQ(Names::InvalidRefreshToken().front(), ' ');
  EXPECT_EQ(Names::SubmittingEmailReward().back(), ' ');
  EXPECT_EQ(Names::DownloadSizeInfo().back(), '\n');
  // The pattern is a full stop, an empty line and then a blank that opens the next line.
  EXPECT_NE(Names::NotificationPermissionRequestWasDenied().find(".\n\n "), std::string_view::npos);
  EXPECT_EQ(Names::ConnectionError(), "مشکل در اتصال\nاز وصل بودن اینترنت خود مطمئن شوید");
}

TEST(NamesTexts, NonJoinerSitsInsideTheWord) {
  std::string_view report = Names::ReportConfirmationMessage();
  size_t at = report.find(kZwnj);
  ASSERT_NE(at, std::string_view::npos);
  // Each of these letters takes two bytes in UTF-8, so the four bytes before the mark are mim and
  // ye, and the two after its three bytes are khe.
  EXPECT_EQ(report.substr(at - 4, 4), "\u0645\u06cc");       // after mim and ye
  EXPECT_EQ(report.substr(at + kZwnj.size(), 2), "\u062e");  // before khe
  EXPECT_EQ(report.find(kZwnj, at + 1), std::string_view::npos);
  std::string kick = Names::KickConfirmationMessage("x");
  // Nine bytes cover the whole cluster: 4 for mim and ye, 3 for the mark, 2 for khe.
  EXPECT_EQ(kick.substr(kick.find(kZwnj) - 4, 9), "\u0645\u06cc\u200c\u062e");
}

TEST(NamesTexts, SpriteTagsAreWrittenForTheRenderer) {
  EXPECT_EQ(Names::NotEnoughCoins(), "سکه<sprite name=Coin> کافی نداری");
  EXPECT_EQ(Names::WatchVideoText(), "تماشای ویدیو<sprite name=Video>");
  EXPECT_EQ(Names::CoinIcon(), "<sprite name=Coin>");
}

// One row of the table. The name becomes the last part of the test's name, so it must be unique
// and made of letters, digits or underscores; actual is already the formatter's result when the
// test gets it.
struct FormatterCase {
  const char* name;
  std::string actual;
  std::string expected;
};

// The instantiated tests are named All/NamesFormatters.BuildsTheExactText/Kick and so on, so a
// filter of NamesFormatters.* picks up the plain tests further down but not these.
class NamesFormatters : public testing::TestWithParam<FormatterCase> {};

TEST_P(NamesFormatters, BuildsTheExactText) {
  EXPECT_EQ(GetParam().actual, GetParam().expected);
}

// Adjacent literals join without a separator, so a blank at the edge of a piece belongs to the
// text. GroupMemberKicked and JoinResultMessage differ in argument order: the first takes the one
// who kicks before the one kicked, the second the applicant before the one who decided. Values
// without a text, such as GroupJoiningResult(4) or the Kicked event, give an empty string. Numbers
// are written as plain digits: 1500 gets no separator and -20 keeps its sign.
INSTANTIATE_TEST_SUITE_P(
    All, NamesFormatters,
    testing::Values(
        FormatterCase{"Kick", Names::KickConfirmationMessage("Ali"),
                      "مطمئنی می\u200cخوای "
                      "Ali"
                      " رو از گروه اخراج کنی؟"},
        FormatterCase{"Promote", Names::PromoteConfirmationMessage("Ali"),
                      "می\u200cخوای مقام "
                      "Ali"
                      " رو ارتقا بدی؟"},
        FormatterCase{"Demote", Names::DemoteConfirmationMessage("Ali"),
                      "مطمئنی می\u200cخوای مقام "
                      "Ali"
                      " رو کاهش بدی؟"},
        FormatterCase{"Ownership", Names::GetConfirmationMessageForGroupOwnershipChange("Ali"),
                      "مطمئنی می\u200cخوای مالکیت گروه رو به "
                      "Ali"
                      " واگذار کنی؟"},
        FormatterCase{"Upgraded", Names::RoleUpgradedMessage(GroupRole::CoLeader, "Ali"),
                      "مقام "
                      "Ali"
                      " توسط صاحب گروه به <size=120%>"
                      "معاون"
                      "</size> ارتقا پیدا کرد"},
        // an unknown role leaves the size tags empty
        FormatterCase{"UpgradedUnknownRole", Names::RoleUpgradedMessage(GroupRole(3), "Ali"),
                      "مقام "
                      "Ali"
                      " توسط صاحب گروه به <size=120%>"
                      "</size> ارتقا پیدا کرد"},
        FormatterCase{"Downgraded", Names::RoleDowngradedMessage(GroupRole::Member, "Ali"),
                      "مقام "
                      "Ali"
                      " توسط صاحب گروه به <size=120%>"
                      "عضو"
                      "</size> تنزل پیدا کرد"},
        FormatterCase{"Joined", Names::GetUserActionMessage({"Ali", 7}, GroupEventType::Joined),
                      "کاربر "
                      "<size=120%>Ali</size>"
                      " به گروه ملحق شد"},
        FormatterCase{"Left", Names::GetUserActionMessage({"Ali", 7}, GroupEventType::Left),
                      "کاربر "
                      "<size=120%>Ali</size>"
                      " از گروه خارج شد"},
        FormatterCase{"Edited",
                      Names::GetUserActionMessage({"Ali", 7}, GroupEventType::GroupEdited),
                      "کاربر "
                      "<size=120%>Ali</size>"
                      " مشخصات گروه را تغییر داد"},
        FormatterCase{"OtherEvent", Names::GetUserActionMessage({"Ali", 7}, GroupEventType::Kicked),
                      ""},
        FormatterCase{"Kicked", Names::GroupMemberKicked("Boss", "Ali"),
                      "<size=120%>Ali"
                      "</size> توسط <size=120%>"
                      "Boss"
                      "</size> از گروه اخراج شد"},
        // accepted and rejected keep their two blanks before the last word
        FormatterCase{"Accepted",
                      Names::JoinResultMessage(GroupJoiningResult::Accepted, "Ali", "Boss"),
                      "درخواست ورود <size=120%>"
                      "Ali"
                      "</size> توسط <size=120%>"
                      "Boss"
                      "</size>  تایید شد"},
        FormatterCase{"Rejected",
                      Names::JoinResultMessage(GroupJoiningResult::Rejected, "Ali", "Boss"),
                      "درخواست ورود <size=120%>"
                      "Ali"
                      "</size> توسط <size=120%>"
                      "Boss"
                      "</size>  رد شد"},
        FormatterCase{"InGroup",
                      Names::JoinResultMessage(GroupJoiningResult::UserIsInGroup, "Ali", "Boss"),
                      "<size=120%>Ali"
                      "</size> قبلا وارد گروه شده"},
        FormatterCase{
            "InAnotherGroup",
            Names::JoinResultMessage(GroupJoiningResult::UserIsInAnotherGroup, "Ali", "Boss"),
            "درخواست ورود <size=120%>"
            "Ali"
            "</size> تایید نشد. کاربر داخل گروه دیگری میباشد"},
        FormatterCase{"UnknownJoinResult",
                      Names::JoinResultMessage(GroupJoiningResult(4), "Ali", "Boss"), ""},
        FormatterCase{"SpecialDraw", Names::RemainingSpecialDraw(3), "3 بار میتونی کارت بگیری"},
        FormatterCase{"ApplySize", Names::ApplySize("abc", 120), "<size=120%>abc</size>"},
        FormatterCase{"ApplyColor", Names::ApplyColor("abc", "red"), "<color=red>abc</color>"},
        FormatterCase{"EventLevel", Names::GetEventRequiredLevel(7),
                      "با رسیدن به "
                      "<color=red>"
                      "سطح 7"
                      "</color>"
                      " رویداد برات باز میشه!"},
        // the amount sits inside the size tag with no further blanks
        FormatterCase{"EmojiAmount", Names::ShowConfirmBuyingEmojiAmount(5),
                      "خرید "
                      "<size=120%>5</size>"
                      " ایموجی مصرفی"},
        FormatterCase{"Entry", Names::GetEntryText(1500), "ورودی: 1500"},
        FormatterCase{"Reward", Names::GetRewardText(-20), "جایزه: -20"},
        FormatterCase{"Code", Names::SubmitCodeForEnteredNumber("09120000000"),
                      "کد ارسال شده به شماره "
                      "09120000000"
                      " را وارد نمایید"}),
    [](const testing::TestParamInfo<FormatterCase>& info) { return info.param.name; });

TEST(NamesFormatters, JoinResultsKeepTwoBlanksBeforeTheLastWord) {
  // The first search needs at least two blanks and the second rules out a third, so together they
  // allow exactly two.
  for (auto result : {GroupJoiningResult::Accepted, GroupJoiningResult::Rejected}) {
    std::string text = Names::JoinResultMessage(result, "Ali", "Boss");
    EXPECT_NE(text.find("Boss</size>  "), std::string::npos) << text;
    EXPECT_EQ(text.find("Boss</size>   "), std::string::npos) << text;
  }
}

TEST(NamesFormatters, GroupTextsShowNamesAsWrittenInsideTheirOwnTags) {
  // The name opens a colour tag and closes a size tag, the kind several of these formatters wrap
  // names in. Read as markup, it would colour the text after it and end the enlarged part early.
  const std::string name = "<color=red>Ali</size>";
  const std::vector<std::string> texts = {
      Names::GetUserActionMessage({name, 7}, GroupEventType::Joined),
      Names::GroupMemberKicked(name, name),
      Names::JoinResultMessage(GroupJoiningResult::Accepted, name, name),
      Names::JoinResultMessage(GroupJoiningResult::UserIsInGroup, name, name),
      Names::JoinResultMessage(GroupJoiningResult::UserIsInAnotherGroup, name, name),
      Names::RoleUpgradedMessage(GroupRole::CoLeader, name),
      Names::RoleDowngradedMessage(GroupRole::Member, name),
      Names::KickConfirmationMessage(name),
      Names::PromoteConfirmationMessage(name),
      Names::DemoteConfirmationMessage(name),
      Names::GetConfirmationMessageForGroupOwnershipChange(name),
  };
  for (const std::string& text : texts) {
    // The search uses the parsed text, because the raw string would contain the name even if its
    // tags took effect; tags that are obeyed vanish from what is shown.
    const eng::text::MarkupText shown = eng::text::ParseMarkup(text, true, false);
    const std::string plain = eng::text::EncodeUtf8(shown.text);
    const size_t at = plain.find(name);
    ASSERT_NE(at, std::string::npos) << plain;
    // The search above finds just the first place the name appears, so this pass over all
    // characters also covers texts that carry the name twice.
    for (size_t i = 0; i < shown.text.size(); ++i) EXPECT_FALSE(shown.attr(i).hasColor) << plain;
  }
}

TEST(NamesLookups, FallBackOutsideTheirRange) {
  for (CardType t : {CardType::Vacuum, CardType::None, CardType::Copied, CardType(19)})
    EXPECT_EQ(Names::GetCardInfo(t), Names::UnexpectedError()) << static_cast<int>(t);
  EXPECT_EQ(Names::GetCardInfo(CardType::SeeTheFuture), "3 کارت رویی مخزن رو ببین.");
  EXPECT_EQ(Names::GetCardInfo(CardType::Shuffle), "مخزن کارتها را بُر بزن.");

  // The fallbacks aren't uniform: an unknown role gives an empty string, while an unknown joining
  // status gives the general error text.
  EXPECT_EQ(Names::GetRoleName(GroupRole(3)), "");
  // An absent status is a valid choice with its own word, not an error.
  EXPECT_EQ(Names::GetJoiningStatusString(std::nullopt), "همه");
  EXPECT_EQ(Names::GetJoiningStatusString(GroupJoiningStatus::RequestOnly), "با درخواست");
  EXPECT_EQ(Names::GetJoiningStatusString(GroupJoiningStatus(3)), Names::UnexpectedError());
  EXPECT_EQ(Names::GetJoinText(GroupJoiningStatus::Closed), "بسته");
  EXPECT_EQ(Names::GetJoinText(GroupJoiningStatus(-1)), Names::UnexpectedError());

  EXPECT_EQ(Names::GetCurrentLeagueText(LeagueTab::seasonal), "فصل فعلی");
  EXPECT_EQ(Names::GetPreviousLeagueText(LeagueTab::weekly), "هفته گذشته");
  // allTime is a named tab, yet its text is empty, just like that of the unknown value 9 below.
  EXPECT_EQ(Names::GetCurrentLeagueText(LeagueTab::allTime), "");
  EXPECT_EQ(Names::GetPreviousLeagueText(LeagueTab(9)), "");

  EXPECT_EQ(Names::GetGiftIcon(GiftType::Tomato), "<sprite name=Tomato>");
  // The result is an empty optional, not an empty string, so a caller can tell that there is no
  // icon.
  EXPECT_EQ(Names::GetGiftIcon(GiftType(0)), std::nullopt);
  EXPECT_EQ(Names::GetGiftIcon(GiftType(7)), std::nullopt);

  EXPECT_EQ(Names::GetCurrencyName(Currency::Coin), "<sprite name=Coin>");
  EXPECT_EQ(Names::GetCurrencyName(Currency::Gem), "<sprite name=Gem>");
  EXPECT_EQ(Names::GetCurrencyName(Currency::GiftCoin), std::nullopt);
  EXPECT_EQ(Names::GetCurrencyName(Currency::GiftGem), std::nullopt);
}

}  // namespace
}  // namespace brimble
