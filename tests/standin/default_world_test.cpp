// The stand-in's default world as the client meets it on the wire.
#include "standin/world/default_world.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/http/http_client.h"
#include "standin/server.h"
#include "standin/wait.h"
#include "wire.h"

namespace standin {
namespace {

// Serves a fresh default world to each test, with no accounts and no state file. Tests reach it
// through Call as a client would, and go to world.state directly to prepare accounts or look
// behind the replies.
class DefaultWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WorldOptions options;
    // Lines are kept in order, so a test can check both how many went out and what they said.
    options.mailOut = [this](const std::string& line) { mailed.push_back(line); };
    world = RegisterDefaultWorld(server, options);
    ASSERT_TRUE(server.Start());
  }

  // A null body sends no body and an empty token sends no Authorization header, which is how the
  // tests play a caller who is not signed in.
  nlohmann::json Call(std::string method, std::string path, nlohmann::json body = nullptr,
                      std::string token = "") {
    platform::HttpRequest request;
    request.method = std::move(method);
    request.url = server.url(path);
    if (!body.is_null()) request.body = body.dump();
    if (!token.empty()) request.headers.push_back({"Authorization", "Bearer " + token});
    request.timeoutSeconds = 5;
    std::optional<platform::HttpResponse> got = testing::Exchange(client, request);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a lost reply is recorded
    // as a failure here and the text "null" is parsed in its place.
    EXPECT_TRUE(got.has_value());
    return nlohmann::json::parse(got ? got->text() : "null", nullptr, false);
  }
  // Gives -1 when the member is missing, so that a reply without a code cannot pass for success,
  // which is 0. The reply must be a JSON object, since value() throws on other types.
  static int Code(const nlohmann::json& reply) { return reply.value("Code", -1); }
  // The device identifier goes into JSON as it is; only the lookup's query string needs it
  // percent-encoded.
  static nlohmann::json GuestBody(const std::string& device) {
    return {{"Platform", 1}, {"PlatformVersion", "1.0.0"}, {"EncryptedDeviceId", device}};
  }

  Server server;
  DefaultWorld world;
  platform::HttpClient client;
  std::vector<std::string> mailed;
};

TEST_F(DefaultWorldTest, AnUnknownDeviceIsExplicitlyNotFoundUntilItRegisters) {
  const std::string device = "dev+ice/1==";  // enciphered identifiers carry "+", "/" and "="
  // The same identifier as above, encoded: %2B is "+", %2F is "/" and %3D is "=". A bare "+" in a
  // query is commonly read as a space, which would look up a different device.
  const std::string lookup = "api/v1/Auth/GetGuestAccount?encryptedDeviceId=dev%2Bice%2F1%3D%3D";
  EXPECT_EQ(Code(Call("GET", lookup)), standin::result::kNotFound);
  // Signing in must not create an account by itself. The identical body succeeds further down,
  // once LoginAsNewGuest has registered the device.
  EXPECT_EQ(Code(Call("POST", "api/v1/Auth/LoginAsGuest", GuestBody(device))),
            standin::result::kNotFound);

  nlohmann::json tokens = Call("POST", "api/v1/Auth/LoginAsNewGuest", GuestBody(device));
  ASSERT_EQ(Code(tokens), 0);
  EXPECT_FALSE(tokens["Model"]["AccessToken"].get<std::string>().empty());
  EXPECT_GT(tokens["Model"]["Expire"].get<int>(), 0);
  nlohmann::json found = Call("GET", lookup);
  ASSERT_EQ(Code(found), 0);
  EXPECT_FALSE(found["Model"]["DisplayName"].get<std::string>().empty());
  EXPECT_EQ(Code(Call("POST", "api/v1/Auth/LoginAsGuest", GuestBody(device))), 0);

  // A second new guest replaces the device's account; the old one keeps its data.
  ASSERT_EQ(Code(Call("POST", "api/v1/Auth/LoginAsNewGuest", GuestBody(device))), 0);
  // Both accounts exist, but the lookup below now reaches the newer one, as its different display
  // name shows.
  EXPECT_EQ(world.state->AccountCount(), 2);
  EXPECT_NE(Call("GET", lookup)["Model"]["DisplayName"], found["Model"]["DisplayName"]);
}

TEST_F(DefaultWorldTest, ARefreshRotatesTheTokensAndRefusesUnknownOnes) {
  const int64_t id = world.state->AddAccount({});
  standin::WorldTokens first = world.state->SignIn(id, standin::kBazaar, "1.0.0");
  // The refresh names build 1.1.0 while the sign-in used 1.0.0, so the start-up check further down
  // can tell which token it was answered for.
  nlohmann::json body = {{"RefreshToken", first.refreshToken},
                         {"Platform", 1},
                         {"PlatformVersion", "1.1.0"},
                         {"EncryptedDeviceId", "d"}};
  nlohmann::json next = Call("POST", "api/v1/Auth/RefreshTokens", body);
  ASSERT_EQ(Code(next), 0);
  const std::string access = next["Model"]["AccessToken"];
  EXPECT_NE(access, first.accessToken);
  // The old pair stops working, both ways.
  EXPECT_EQ(Code(Call("POST", "api/v1/Auth/RefreshTokens", body)),
            standin::result::kInvalidRefreshToken);
  // The old access token is refused with a different code from the old refresh token, so a client
  // can tell the two cases apart.
  EXPECT_EQ(Code(Call("GET", "api/v1/Users/GetGameData", nullptr, first.accessToken)),
            standin::result::kInvalidToken);
  EXPECT_EQ(Code(Call("GET", "api/v1/Users/GetGameData", nullptr, access)), 0);
  // The start-up data names the build the live token was issued for.
  nlohmann::json startup = Call("GET", "api/v1/Startup/GetStartupData?platform=1", nullptr, access);
  EXPECT_EQ(startup["Model"]["TokenVersion"], "1.1.0");
  EXPECT_EQ(startup["Model"]["TokenPlatform"], 1);
  // Start-up data is also served without a token. TokenPlatform is then null even though the query
  // says platform=1, so it comes from the token and not from the query.
  EXPECT_TRUE(
      Call("GET", "api/v1/Startup/GetStartupData?platform=1")["Model"]["TokenPlatform"].is_null());
}

TEST_F(DefaultWorldTest, TheLevelUpRewardIsPaidOnce) {
  standin::WorldAccount account;
  account.coins = 500;
  account.levelUpCoinReward = 100;
  const int64_t id = world.state->AddAccount(account);
  const std::string token = world.state->SignIn(id, standin::kBazaar, "1.0.0").accessToken;
  nlohmann::json data = Call("GET", "api/v1/Users/GetGameData", nullptr, token);
  EXPECT_EQ(data["Model"]["AccountDetails"]["LevelUpCoinReward"], 100);
  EXPECT_EQ(
      Code(Call("POST", "api/v1/Rewards/ClaimLevelupReward", nlohmann::json::object(), token)), 0);
  // Claiming removes the reward, so a repeat finds nothing to pay and gets kNotFound.
  EXPECT_EQ(
      Code(Call("POST", "api/v1/Rewards/ClaimLevelupReward", nlohmann::json::object(), token)),
      standin::result::kNotFound);
  data = Call("GET", "api/v1/Users/GetGameData", nullptr, token);
  // 500 coins plus the reward of 100, added once despite two claims.
  EXPECT_EQ(data["Model"]["AccountDetails"]["Coins"], 600);
  // A spent reward is sent as null, not as 0.
  EXPECT_TRUE(data["Model"]["AccountDetails"]["LevelUpCoinReward"].is_null());
  // Without a token the claim is refused for the token, not with the kNotFound of a missing
  // reward.
  EXPECT_EQ(Code(Call("POST", "api/v1/Rewards/ClaimLevelupReward", nlohmann::json::object())),
            standin::result::kInvalidToken);
}

TEST_F(DefaultWorldTest, AnEmailCodeIsWrittenOutNotMailedAndSignsInOnce) {
  // An address without "@" is refused before anything is written out; the count of one line below
  // covers both requests.
  EXPECT_EQ(Code(Call("POST", "api/v1/Auth/RequestLoginByEmail",
                      {{"Email", "no-at-sign"}, {"EncryptedDeviceId", "d"}})),
            standin::result::kRequestLoginError);
  nlohmann::json sent = Call("POST", "api/v1/Auth/RequestLoginByEmail",
                             {{"Email", "sara@example.org"}, {"EncryptedDeviceId", "d"}});
  ASSERT_EQ(Code(sent), 0);
  ASSERT_EQ(mailed.size(), 1u);
  // The code is the last word of the line, so the text after its last space is taken.
  const std::string code = mailed[0].substr(mailed[0].rfind(' ') + 1);
  EXPECT_NE(mailed[0].find("sara@example.org"), std::string::npos);
  nlohmann::json confirm = {{"Code", "000000"},  // codes run from 100000
                            {"EncryptedDeviceId", "d"},
                            {"LoginId", sent["Model"]["LoginId"]},
                            {"Platform", 1},
                            {"PlatformVersion", "1.0.0"}};
  // A single wrong guess does not use up the code: the same login id succeeds next with the right
  // one.
  EXPECT_EQ(Code(Call("POST", "api/v1/Auth/ConfirmLoginByEmail", confirm)),
            standin::result::kLoginByEmailError);
  confirm["Code"] = code;
  EXPECT_EQ(Code(Call("POST", "api/v1/Auth/ConfirmLoginByEmail", confirm)), 0);
  // Repeating the very request that just succeeded fails, because signing in spends the code.
  EXPECT_EQ(Code(Call("POST", "api/v1/Auth/ConfirmLoginByEmail", confirm)),
            standin::result::kLoginByEmailError);
  // No account was added by hand, so the one found under this address came from the sign-in.
  EXPECT_TRUE(world.state->AccountByEmail("sara@example.org"));
}

TEST_F(DefaultWorldTest, TheDirectoryNamesTheCurrentServerWithoutItsSlash) {
  // This reply has no Code or Model around it, so the whole object is compared and an extra member
  // would fail the test.
  EXPECT_EQ(Call("GET", "api/server/gettarnbrimbleserver"),
            nlohmann::json({{"CurrentServer", server.url()}}));
  // The address is set with a trailing slash and must be served without it, in the same form as
  // the server's own address above.
  world.state->SetCurrentServer("https://next.example.org/");
  EXPECT_EQ(Call("GET", "api/server/gettarnbrimbleserver")["CurrentServer"],
            "https://next.example.org");
}

}  // namespace
}  // namespace standin
