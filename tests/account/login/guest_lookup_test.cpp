// The device's guest-account lookup: what each answer of the server leaves behind. Every answer
// but Ok means "no guest account here"; only no answer at all asks to try again.
#include "login_fixture.h"

#include "engine/text/text_engine.h"

namespace brimble::testing {
namespace {

constexpr const char* kLookup = "Auth/GetGuestAccount?encryptedDeviceId=";

class GuestLookupTest : public LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    login->getGuestAccount = kLookup;
  }
};

struct LookupCase {
  const char* name;
  standin::Reply reply;
  GuestLookup outcome;
  bool tryAgainOffered;
};

void PrintTo(const LookupCase& c, std::ostream* os) {
  *os << c.name;
}

const nlohmann::ordered_json kGuest = {
    {"Avatar", 12}, {"DisplayName", "<b>Nima</b>"}, {"Level", 8}};

const LookupCase kLookupCases[] = {
    {"Found", standin::Reply::Envelope(0, "", kGuest), GuestLookup::Found, false},
    {"ExplicitlyNone", standin::Reply::Envelope(2, "no such user"), GuestLookup::NotFound, false},
    {"AnotherCode", standin::Reply::Envelope(7, "busy"), GuestLookup::NotFound, false},
    {"ServerError", standin::Reply::Status(500), GuestLookup::Failed, true},
    {"ConnectionDropped", standin::Reply::Closed(), GuestLookup::Failed, true},
};

class LookupOutcome : public GuestLookupTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(LookupOutcome, LeavesItsStateAndOnlyAFailureAsksToTryAgain) {
  const LookupCase& c = GetParam();
  server.Route("GET", Path("Auth/GetGuestAccount"), c.reply);

  EXPECT_EQ(LookUp(), c.outcome);
  const bool found = c.outcome == GuestLookup::Found;
  EXPECT_EQ(login->HasGuestAccount(), found);
  EXPECT_EQ(Shown(login->loginAsGuestButton), found);
  EXPECT_EQ(Shown(login->loginAsNewGuestButton), !found);
  EXPECT_FALSE(Shown(login->guestAccountDisplayer));  // filled, not shown
  if (found) {
    GuestAccountDisplayer& shown = *login->guestAccountDisplayer;
    // The name is the player's own text, never markup.
    EXPECT_EQ(shown.displayName->text(), eng::text::EscapeRichText("<b>Nima</b>"));
    EXPECT_EQ(shown.level->text(), "8");
    EXPECT_EQ(shown.avatarHolder->AvatarId, 12);
  }
  // Nothing but the lookup was sent: no login of any kind follows on its own.
  EXPECT_EQ(server.requests().size(), 1u);

  ASSERT_EQ(errors.shown.size(), c.tryAgainOffered ? 1u : 0u);
  if (!c.tryAgainOffered) return;
  const ErrorLog::Shown& popup = errors.shown[0];
  EXPECT_EQ(popup.type, ErrorType::TryAgain);
  ASSERT_TRUE(popup.onTryAgain);
  popup.onTryAgain();  // start-up runs the lookup again in a fresh scene 0
  EXPECT_EQ(scenesLoaded, std::vector<int>{0});
}

INSTANTIATE_TEST_SUITE_P(Answers, LookupOutcome, ::testing::ValuesIn(kLookupCases),
                         [](const ::testing::TestParamInfo<LookupCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(GuestLookupTest, AsksForTheEscapedDeviceIdentifier) {
  server.Route("GET", Path("Auth/GetGuestAccount"), standin::Reply::Envelope(2));
  LookUp();
  auto sent = server.requests("GET", Path("Auth/GetGuestAccount"));
  ASSERT_EQ(sent.size(), 1u);
  const std::string deviceId = prefs.GetDeviceId();
  ASSERT_FALSE(deviceId.empty());
  EXPECT_EQ(sent[0].queryValue("encryptedDeviceId"), deviceId);
  // Escaped: no character of the identifier can start another query value.
  EXPECT_EQ(sent[0].query.find_first_of("+/= &", std::string("encryptedDeviceId=").size()),
            std::string::npos);
}

}  // namespace
}  // namespace brimble::testing
