#include "account/signin/account_request_handler.h"

#include <gtest/gtest.h>

#include "foundation/ui/names.h"
#include "signin_fixture.h"

namespace brimble::testing {
namespace {

using Handler = AccountRequestHandler;

class AccountRequestHandlerTest : public SigninFixture {
 protected:
  void SetUp() override {
    SigninFixture::SetUp();
    requests.errorSink = [this] { return &errors; };
  }

  // What each callback received.
  std::vector<std::string> successes;
  std::vector<std::pair<std::string, ResultCode>> failures;
  IAccountRepository::Failure Failed() {
    return [this](const std::string& m, ResultCode c) { failures.emplace_back(m, c); };
  }
  template <class T>
  IAccountRepository::Success<T> Succeeded(std::function<std::string(const T&)> describe) {
    return [this, describe](const T& model) { successes.push_back(describe(model)); };
  }

  // Sends one of the six operations with a sample body.
  void Send(int operation) {
    switch (operation) {
      case 0:
        requests.RequestRegisterMobile({"device-1", "09121234567"},
                                       Succeeded<RegisterMobileResponseModel>(
                                           [](const auto& m) { return std::to_string(m.LoginId); }),
                                       Failed());
        break;
      case 1:
        requests.RequestVerifyMobile({"12345", 77},
                                     Succeeded<VerifyMobileRegistrationCodeResponseModel>(
                                         [](const auto& m) { return m.ResetPasswordKey; }),
                                     Failed());
        break;
      case 2:
        requests.RequestLogin(
            {"device-1", "09121234567", "pass-word", PublishPlatform::Myket, "1.4.0"},
            Succeeded<LoginResponseModel>([](const auto& m) { return m.AccessToken; }), Failed());
        break;
      case 3:
        requests.SetNewPassword(
            {"pass-word", "key-1"},
            Succeeded<std::optional<bool>>([](const auto& m) { return m ? "flag" : "none"; }),
            Failed());
        break;
      case 4:
        requests.ChangePassowrd(
            {"new-word", "old-word"},
            Succeeded<std::optional<bool>>([](const auto& m) { return m ? "flag" : "none"; }),
            Failed());
        break;
      default:
        requests.ForgotPassword({"device-1", "09121234567"},
                                Succeeded<ForgotPasswordResponseModel>(
                                    [](const auto& m) { return std::to_string(m.LoginId); }),
                                Failed());
        break;
    }
  }

  AccountRequestHandler requests;
};

struct Operation {
  const char* route;
  nlohmann::ordered_json sent;  // the body, members in wire order
  nlohmann::json model;         // an Ok reply's model
  std::string success;          // what the success callback saw
};

const Operation kOperations[] = {
    {Handler::kRegisterMobile,
     {{"EncryptedDeviceId", "device-1"}, {"MobileNumber", "09121234567"}},
     {{"Code", ""}, {"LoginId", 91}},
     "91"},
    {Handler::kVerifyMobile,
     {{"Code", "12345"}, {"LoginId", 77}},
     {{"ResetPasswordKey", "k"}},
     "k"},
    {Handler::kLogin,
     {{"EncryptedDeviceId", "device-1"},
      {"MobileNumber", "09121234567"},
      {"Password", "pass-word"},
      {"Platform", 2},
      {"PlatformVersion", "1.4.0"}},
     {{"AccessToken", "a-1"}, {"Expire", 60}, {"RefreshToken", "r-1"}},
     "a-1"},
    {Handler::kSetNewPassword,
     {{"NewPassword", "pass-word"}, {"ResetPasswordKey", "key-1"}},
     true,
     "flag"},
    {Handler::kChangePassword,
     {{"NewPassword", "new-word"}, {"OldPassword", "old-word"}},
     true,
     "flag"},
    {Handler::kForgotPassword,
     {{"EncryptedDeviceId", "device-1"}, {"MobileNumber", "09121234567"}},
     {{"Code", ""}, {"LoginId", 92}},
     "92"},
};

TEST_F(AccountRequestHandlerTest, EachRequestSendsItsBodyAndSortsItsReplies) {
  for (int i = 0; i < 6; ++i) {
    const Operation& op = kOperations[i];
    SCOPED_TRACE(op.route);
    successes.clear();
    failures.clear();
    server.ClearRequests();

    server.Route("POST", Path(op.route), standin::Reply::Envelope(0, "", op.model));
    Send(i);
    ASSERT_TRUE(Settle());
    auto sent = server.requests("POST", Path(op.route));
    ASSERT_EQ(sent.size(), 1u);
    // Member names and their order exactly as the wire has them.
    EXPECT_EQ(sent[0].body, op.sent.dump());
    EXPECT_EQ(successes, std::vector<std::string>{op.success});
    EXPECT_TRUE(failures.empty());

    server.Route("POST", Path(op.route), standin::Reply::Envelope(55, "refused here"));
    Send(i);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(successes.size(), 1u);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0],
              std::make_pair(std::string("refused here"), static_cast<ResultCode>(55)));
  }
  EXPECT_TRUE(errors.shown.empty());
}

TEST_F(AccountRequestHandlerTest, AnOkReplyWithoutItsRecordIsAFailure) {
  for (int i = 0; i < 6; ++i) {
    server.Route("POST", Path(kOperations[i].route), standin::Reply::Envelope(0, "", nullptr));
    Send(i);
  }
  ASSERT_TRUE(Settle());
  // The two password replies carry only a flag the client ignores.
  EXPECT_EQ(successes, (std::vector<std::string>{"none", "none"}));
  ASSERT_EQ(failures.size(), 4u);
  for (const auto& [message, code] : failures) EXPECT_EQ(message, Names::UnexpectedError());
}

TEST_F(AccountRequestHandlerTest, ATransportFailureOffersToSendTheSameRequestAgain) {
  server.Route("POST", Path(Handler::kLogin), standin::Reply::Closed());
  Send(2);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(successes.empty());
  EXPECT_TRUE(failures.empty());
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].failure, HttpErrorCode::ConnectionError);
  ASSERT_TRUE(errors.shown[0].onTryAgain);

  server.Route("POST", Path(Handler::kLogin),
               standin::Reply::Envelope(0, "", kOperations[2].model));
  errors.shown[0].onTryAgain();
  ASSERT_TRUE(Settle());
  auto sent = server.requests("POST", Path(Handler::kLogin));
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].body, sent[0].body);  // the same number and password
  EXPECT_EQ(successes, std::vector<std::string>{"a-1"});
}

TEST_F(AccountRequestHandlerTest, ADoubleTapSendsOnceAndCallsBackOnce) {
  server.Route("POST", Path(Handler::kVerifyMobile),
               standin::Reply::Envelope(0, "", kOperations[1].model));
  Send(1);
  Send(1);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(server.requests("POST", Path(Handler::kVerifyMobile)).size(), 1u);
  EXPECT_EQ(successes, std::vector<std::string>{"k"});
}

}  // namespace
}  // namespace brimble::testing
