// The default world's phone-number and Google sign-in routes, spoken to as raw HTTP: they read
// the wire's exact member names, never keep a password in the clear and never echo what a
// page address carries.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/http/http_client.h"
#include "standin/server.h"
#include "standin/world/default_world.h"
#include "standin/world/password_hash.h"
#include "support/temp_folder.h"
#include "wire.h"

namespace standin {
namespace {

TEST(PasswordHash, IsSaltedAndOnlyTheSamePasswordMatches) {
  const std::string a = HashPassword("secret-77"), b = HashPassword("secret-77");
  // The salt makes two hashes of one password differ, so a stored hash has to be checked through
  // PasswordMatches and cannot be compared as text.
  EXPECT_NE(a, b);
  EXPECT_EQ(a.find("secret-77"), std::string::npos);
  EXPECT_TRUE(PasswordMatches("secret-77", a));
  EXPECT_TRUE(PasswordMatches("secret-77", b));
  EXPECT_FALSE(PasswordMatches("secret-78", a));
  EXPECT_FALSE(PasswordMatches("", a));
  // Stored text that cannot be read as a hash must give a plain false: empty, the bare password
  // itself, a count that is no number or exceeds 32 bits, a salt that is not hex, or another
  // scheme's name.
  for (const char* stored : {"", "secret-77", "pbkdf2-sha256$x$00$00", "pbkdf2-sha256$1$zz$00",
                             "md5$1$00$00", "pbkdf2-sha256$99999999999$00$00"})
    EXPECT_FALSE(PasswordMatches("secret-77", stored)) << stored;
}

// Runs the default world on a live server with one signed-in account, whose token goes with each
// Post. The world's outgoing messages are caught in code, so a test can answer a verification
// without a phone.
class AccountWorlds : public ::testing::Test {
 protected:
  void SetUp() override {
    WorldOptions options;
    // State goes to a file in the temporary folder, so a test can read what was really written.
    options.stateFile = (folder.path() / "world.json").string();
    // The code is whatever follows the last space, and a newer message overwrites it. Without a
    // space, rfind gives npos, adding 1 wraps to 0 and the whole line is kept.
    options.mailOut = [this](const std::string& line) { code = line.substr(line.rfind(' ') + 1); };
    world = RegisterDefaultWorld(server, options);
    ASSERT_TRUE(server.Start());
    const int64_t id = world.state->AddAccount(WorldAccount{});
    token = world.state->SignIn(id, standin::kBazaar, "1.0.0").accessToken;
  }
  nlohmann::json Post(std::string_view route, const nlohmann::json& body) {
    platform::HttpRequest request;
    request.method = "POST";
    request.url = server.url("api/v1/" + std::string(route));
    request.headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + token}};
    request.body = body.dump();
    auto reply = testing::Exchange(client, request);
    // Parsing with exceptions off turns a lost or malformed reply into a discarded value instead
    // of throwing here.
    return nlohmann::json::parse(reply ? reply->body : "", nullptr, false);
  }
  platform::HttpResponse Get(std::string_view path) {
    platform::HttpRequest request;
    request.url = server.url(path);
    return testing::Exchange(client, request).value_or(platform::HttpResponse{});
  }

  // Members are destroyed in reverse order, so the folder declared first outlives the server and
  // the world that writes into it.
  eng::testing::TempFolder folder;
  Server server;
  DefaultWorld world;
  platform::HttpClient client;
  std::string token, code;
};

TEST_F(AccountWorlds, AMemberUnderAnotherNameIsNotUnderstood) {
  EXPECT_EQ(Post("Auth/RegisterMobile", {{"mobileNumber", "09121234567"}})["Code"], 55);
  EXPECT_EQ(Post("Auth/RegisterMobile", {{"MobileNumber", "09121234567"}})["Code"], 0);
  // The code is the real one sent by the request above; only the spelling of the member names
  // makes this fail.
  EXPECT_EQ(Post("Auth/VerifyMobileRegistrationCode", {{"code", code}, {"loginId", 1}})["Code"],
            55);
}

TEST_F(AccountWorlds, AChosenPasswordIsKeptOnlyAsAHash) {
  const auto registered = Post("Auth/RegisterMobile", {{"MobileNumber", "09121234567"}});
  // The code arrives by message and LoginId in the registration's reply; verifying the two
  // together yields the key that permits setting a password.
  const auto verified = Post("Auth/VerifyMobileRegistrationCode",
                             {{"Code", code}, {"LoginId", registered["Model"]["LoginId"]}});
  ASSERT_EQ(verified["Code"], 0);
  const auto set =
      Post("Auth/SetNewPassword", {{"NewPassword", "plain-secret-9"},
                                   {"ResetPasswordKey", verified["Model"]["ResetPasswordKey"]}});
  ASSERT_EQ(set["Code"], 0);
  std::stringstream file;
  // The file is read straight after the reply, so the new hash must be on disk by the time the
  // route answers.
  file << std::ifstream(folder.path() / "world.json").rdbuf();
  EXPECT_EQ(file.str().find("plain-secret-9"), std::string::npos);
  EXPECT_NE(file.str().find("pbkdf2-sha256$"), std::string::npos);
  // The key is spent: it cannot set a password twice.
  EXPECT_EQ(Post("Auth/SetNewPassword",
                 {{"NewPassword", "other-secret"},
                  {"ResetPasswordKey", verified["Model"]["ResetPasswordKey"]}})["Code"],
            55);
  // The first password still signs in, so the refused second attempt changed nothing.
  EXPECT_EQ(
      Post("Auth/Login", {{"MobileNumber", "09121234567"}, {"Password", "plain-secret-9"}})["Code"],
      0);
}

TEST_F(AccountWorlds, ACodeGuessedTooOftenIsSpent) {
  const auto registered = Post("Auth/RegisterMobile", {{"MobileNumber", "09121234567"}});
  const auto loginId = registered["Model"]["LoginId"];
  // Five wrong guesses use up the login attempt; after them even the right code gets the same 55
  // as a wrong one.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(Post("Auth/VerifyMobileRegistrationCode",
                   {{"Code", "00000"}, {"LoginId", loginId}})["Code"],
              55);
  EXPECT_EQ(
      Post("Auth/VerifyMobileRegistrationCode", {{"Code", code}, {"LoginId", loginId}})["Code"],
      55);
}

TEST_F(AccountWorlds, TheSignInPageShowsOnlyStatesItIssued) {
  const auto started = Post("Auth/RequestGoogleLogin", nullptr);
  const std::string address = started["Model"]["AuthUri"];
  const std::string state = started["Model"]["State"];
  EXPECT_EQ(address, server.url("google/signin?state=" + state));
  // AuthUri is absolute, and Get puts the server's base in front again, so the base is cut off
  // first.
  const platform::HttpResponse page = Get(address.substr(server.url().size()));
  EXPECT_EQ(page.status, 200);
  EXPECT_NE(page.body.find("value=\"" + state + "\""), std::string::npos);
  // Three ways to be unissued: encoded markup, a plausible string of 40 hex digits, and no state
  // at all.
  for (const char* forged :
       {"google/signin?state=%3Cscript%3Ealert(1)%3C%2Fscript%3E",
        "google/signin?state=0123456789abcdef0123456789abcdef01234567", "google/signin"}) {
    const platform::HttpResponse refused = Get(forged);
    EXPECT_EQ(refused.status, 404) << forged;
    EXPECT_EQ(refused.body.find("script"), std::string::npos) << forged;
  }
}

}  // namespace
}  // namespace standin
