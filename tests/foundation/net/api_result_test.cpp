/*
 * Checks how server replies are read into typed envelopes, how request records are written, and
 * how request addresses are put together. Replies go through a small helper that turns a failed
 * read into an empty optional and can hand back the error text. Envelopes are read leniently about
 * missing members, name case and extra members, but strictly about wrong types.
 */
#include "foundation/net/api_result.h"

#include <gtest/gtest.h>

#include "foundation/model/records.h"
#include "foundation/net/api_data.h"
#include "foundation/net/net_records.h"
#include "foundation/net/read_envelope.h"

namespace brimble {
namespace {

// Returns the envelope, or nothing when the read fails. The error text is copied out only on
// failure and only if `where` is given, so on success the caller's string stays as it was.
template <class Envelope>
std::optional<Envelope> Read(std::string_view body, std::string* where = nullptr) {
  Envelope e;
  platform::json::ReadError error;
  if (!ReadEnvelope(body, e, error)) {
    if (where) *where = error.Text();
    return std::nullopt;
  }
  return e;
}

TEST(ReplyEnvelope, MissingAndNullMembersReadAsDefaultsAndNamesIgnoreCase) {
  // A null model leaves a plain bool false, while an optional model below stays empty, so only the
  // optional form can tell "no value" from a real one.
  auto flag = Read<ApiResultModel<bool>>(R"({"Code":0,"Message":null,"Model":null})");
  ASSERT_TRUE(flag);
  EXPECT_FALSE(flag->Model);
  EXPECT_EQ(flag->Message, std::nullopt);

  auto count = Read<ApiResultModel<std::optional<int32_t>>>(R"({"Code":0})");
  ASSERT_TRUE(count);
  EXPECT_EQ(count->Model, std::nullopt);

  // Names in lower case still match, and the unknown member "Extra" is skipped.
  auto tokens = Read<ApiResultModel<Tokens>>(
      R"({"code":7,"message":"m","model":{"accessToken":"a","Expire":60},"Extra":1})");
  ASSERT_TRUE(tokens);
  EXPECT_EQ(static_cast<int>(tokens->Code), 7);  // a code outside the enum passes through
  EXPECT_EQ(tokens->Message, "m");
  EXPECT_EQ(tokens->Model.AccessToken, "a");
  EXPECT_EQ(tokens->Model.Expire, 60);

  // With no model type given, whatever the reply carries as its model is passed over, here an
  // array.
  auto outcome = Read<ApiResultModel<>>(R"({"Code":2,"Message":"gone","Model":[1,2]})");
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->Code, ResultCode::NotFound);

  std::string where;
  // The error text names the path to the bad member, not just the fact of failure.
  EXPECT_FALSE(Read<ApiResultModel<Tokens>>(R"({"Code":0,"Model":{"Expire":"soon"}})", &where));
  EXPECT_NE(where.find("Model.Expire"), std::string::npos);
  // A code of the wrong type, a body that is not an object and an empty body are each refused
  // rather than read as defaults.
  EXPECT_FALSE(Read<ApiResultModel<>>(R"({"Code":"zero"})"));
  EXPECT_FALSE(Read<ApiResultModel<>>("[]"));
  EXPECT_FALSE(Read<ApiResultModel<>>(""));
}

TEST(ReplyEnvelope, StartupAndTokenRecordsOnTheWire) {
  auto startup = Read<ApiResultModel<StartupDataResponseModel>>(
      R"({"Code":0,"Model":{"MinVersion":"1.2.3","ServerTime":"2025-03-20T10:00:00",)"
      R"("TargetVersion":"1.3.0","TokenVersion":"1.2.3","TokenPlatform":null}})");
  ASSERT_TRUE(startup);
  EXPECT_EQ(startup->Model.MinVersion, "1.2.3");
  EXPECT_EQ(startup->Model.TokenPlatform, std::nullopt);
  // The time has no zone suffix and must still be read; an unread time left at zero ticks would
  // fail here.
  EXPECT_GT(startup->Model.ServerTime.Ticks(), 0);

  // Compared as a whole string, so the order of the constructor's arguments and of the written
  // members is pinned, with the platform as a number.
  EXPECT_EQ(
      platform::json::ToJson(RequestTokensModel("r", PublishPlatform::Bazaar, "1.2.3", "enc")),
      R"({"RefreshToken":"r","Platform":1,"PlatformVersion":"1.2.3","EncryptedDeviceId":"enc"})");
  EXPECT_EQ(platform::json::ToJson(RequestTokensModel()),
            R"({"RefreshToken":"","Platform":0,"PlatformVersion":"","EncryptedDeviceId":""})");
  EXPECT_EQ(platform::json::ToJson(RequestGuestLoginModel(PublishPlatform::Myket, "2.0.0", "e")),
            R"({"Platform":2,"PlatformVersion":"2.0.0","EncryptedDeviceId":"e"})");
  EXPECT_EQ(platform::json::FromJson<GetNewApiModel>(
                std::string_view(R"({"CurrentServer":"https://b.example"})"))
                ->CurrentServer,
            "https://b.example");
}

TEST(ApiData, UrlsAreThePlainConcatenations) {
  // The parts bring their own slashes, since nothing is put between them. Hub addresses join the
  // main address and the hub path without the API version.
  ApiData api;
  api.mainUrl = "https://s/";
  api.apiVersion = "api/v1/";
  api.refreshTokensApi = "Auth/RefreshTokens";
  api.signalRMainHubUrl = "hubs/main";
  api.signalRGameHubUrl = "hubs/game";
  api.signalRGroupHubUrl = "hubs/group";
  EXPECT_EQ(api.CreateApi("Users/GetFriends"), "https://s/api/v1/Users/GetFriends");
  EXPECT_EQ(api.GetRefreshTokenApi(), "https://s/api/v1/Auth/RefreshTokens");
  EXPECT_EQ(api.SignalRMainHubUrl(), "https://s/hubs/main");
  EXPECT_EQ(api.SignalRGameHubUrl(), "https://s/hubs/game");
  EXPECT_EQ(api.SignalRGroupHubUrl(), "https://s/hubs/group");
  EXPECT_EQ(ApiData::CreateHttpGet({}), "");
  EXPECT_EQ(ApiData::CreateHttpGet({{"platform", "1"}}), "?platform=1");
  // Names and values go in exactly as given, so the blank and the "&" inside a value appear
  // unchanged.
  EXPECT_EQ(ApiData::CreateHttpGet({{"a b", "1&2"}, {"c", "3"}}), "?a b=1&2&c=3");
}

}  // namespace
}  // namespace brimble
