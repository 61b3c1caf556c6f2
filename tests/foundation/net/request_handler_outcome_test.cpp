// Which callback a call ends in, for each HTTP status and result code, and what the reply does
// to the stored tokens and the scene.
#include <optional>

#include "foundation/net/request_handler_calls.h"
#include "foundation/ui/names.h"
#include "net_fixture.h"

namespace brimble::testing {
namespace {

using standin::Reply;

// Two optional fields decide which callbacks are expected. With failText set, only the failure
// callback may run; with just code set, the result code callback and then the payload callback;
// with neither, as for code 5, none at all. failCode is compared only together with failText, so
// its default is no expectation for a case that succeeds.
struct OutcomeCase {
  const char* name;
  Reply reply;
  // Expected callbacks: the failure, or the result code and message before the payload.
  std::optional<std::string> failText = {};
  HttpErrorCode failCode = HttpErrorCode::ConnectionError;
  std::optional<int> code = {};
  std::string message = {};
  // Also holds for a reply without a Model: the lower-case "code" case still delivers a payload,
  // with Value 0.
  int32_t modelValue = 0;
  bool accessCleared = false;
  bool refreshCleared = false;
  bool restarted = false;
  bool refused = false;  // the base points where nobody listens
  double timeout = 0;    // a shorter GET time-out for the dropped reply
};

Reply EnvelopeWithValue(int code, std::string message, int value) {
  return Reply::Envelope(code, std::move(message), {{"Value", value}, {"Name", "n"}});
}

class RequestOutcome : public NetFixture {};

// All cases share one fixture and one route, so each turn first puts back what the turn before may
// have changed. The case of the reply's key matters: "Code": 5 clears the access token and
// restarts, while "code": 5 does neither and hands 5 to the caller.
TEST_F(RequestOutcome, StatusAndResultCodeDecideTheCallback) {
  // A prefix: the status is appended to it, so 404 reads as this text followed by "404". Statuses
  // 400 and 500 have texts of their own.
  const std::string unknown(Names::HttpUnknownError());
  const std::string unexpected(Names::UnexpectedError());
  const OutcomeCase cases[] = {
      {.name = "code 0",
       .reply = EnvelopeWithValue(0, "fine", 7),
       .code = 0,
       .message = "fine",
       .modelValue = 7},
      {.name = "code 1 fails with the server's text",
       .reply = Reply::Envelope(1, "server says no"),
       .failText = "server says no",
       .failCode = HttpErrorCode::UnknownError},
      {.name = "code 2 reaches the caller",
       .reply = EnvelopeWithValue(2, "missing", 3),
       .code = 2,
       .message = "missing",
       .modelValue = 3},
      {.name = "code 5 clears the access token and restarts",
       .reply = Reply::Envelope(5, "expired"),
       .accessCleared = true,
       .restarted = true},
      {.name = "code 6 clears the refresh token",
       .reply = Reply::Envelope(6, "refused"),
       .failText = std::string(Names::InvalidRefreshToken()),
       .failCode = HttpErrorCode::AccessError,
       .refreshCleared = true},
      {.name = "unknown code 7 passes, an absent message reads empty",
       .reply = Reply::Json({{"Code", 7}, {"Model", {{"Value", 9}}}}),
       .code = 7,
       .modelValue = 9},
      {.name = "the transport reads Code in its exact case only",
       .reply = Reply::Json({{"code", 5}}),
       .code = 5},
      {.name = "400",
       .reply = Reply::Status(400),
       .failText = std::string(Names::HttpError400()),
       .failCode = HttpErrorCode::AccessError},
      {.name = "400 with an envelope is still a failure",
       .reply = Reply::Json({{"Code", 5}}, 400),
       .failText = std::string(Names::HttpError400()),
       .failCode = HttpErrorCode::AccessError},
      {.name = "401",
       .reply = Reply::Status(401),
       .failText = unknown + "401",
       .failCode = HttpErrorCode::UnknownError},
      {.name = "404",
       .reply = Reply::Status(404),
       .failText = unknown + "404",
       .failCode = HttpErrorCode::UnknownError},
      {.name = "500",
       .reply = Reply::Status(500),
       .failText = std::string(Names::HttpError500()),
       .failCode = HttpErrorCode::ServerError},
      {.name = "refused port",
       .reply = EnvelopeWithValue(0, "", 1),
       .failText = std::string(Names::ConnectionError()),
       .failCode = HttpErrorCode::ConnectionError,
       .refused = true},
      {.name = "time-out",
       .reply = Reply::Dropped(),
       .failText = std::string(Names::ConnectionError()),
       .failCode = HttpErrorCode::ConnectionError,
       .timeout = 0.3},
      {.name = "malformed body",
       .reply = Reply::Malformed(),
       .failText = unexpected,
       .failCode = HttpErrorCode::UnknownError},
      {.name = "empty body",
       .reply = Reply::Status(200, ""),
       .failText = unexpected,
       .failCode = HttpErrorCode::UnknownError},
      {.name = "text body",
       .reply = Reply::Text("<html>hello</html>"),
       .failText = unexpected,
       .failCode = HttpErrorCode::UnknownError},
      {.name = "payload of the wrong type",
       .reply = Reply::Json({{"Code", 0}, {"Model", {{"Value", "x"}}}}),
       .failText = unexpected,
       .failCode = HttpErrorCode::UnknownError},
  };

  const std::string refusedBase = RefusedBase();

  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Code 5 empties the access token and code 6 the refresh token; without this the following
    // case would find "" where it expects "access-1" or "refresh-1".
    prefs.SetAccessToken("access-1");
    prefs.SetRefreshToken("refresh-1");
    // Set on each turn, so that the case after the refused port goes back to the live server.
    api.mainUrl = c.refused ? refusedBase : server.url() + "/";
    // A case with timeout 0 gets 10 s; the dropped reply gets 0.3 s, so the test need not sit out
    // the full wait.
    pump->settings.getTimeoutSeconds = c.timeout > 0 ? c.timeout : 10;
    server.Route("GET", "api/v1/Cases/Get", c.reply);

    std::vector<std::string> calls;
    std::optional<std::pair<std::string, HttpErrorCode>> failed;
    std::optional<std::pair<int, std::string>> result;
    std::optional<Payload> model;
    Run(handler->GetHttpRequest<Payload>(
        "Cases/Get", {},
        [&](const Payload& p) {
          calls.push_back("model");
          model = p;
        },
        [&](const std::string& text, HttpErrorCode code) {
          calls.push_back("fail");
          failed = {text, code};
        },
        loading,
        [&](ResultCode code, const std::string& message) {
          calls.push_back("code");
          result = {static_cast<int>(code), message};
        }));
    // The callbacks write to locals of this turn by reference, so the call must have ended before
    // the turn does.
    ASSERT_TRUE(RunCalls());
    Frame();  // a restart is carried out at the next frame

    if (c.failText) {
      // Comparing the whole list also proves that neither the code nor the payload callback ran:
      // code 1 reaches the caller as a failure alone.
      EXPECT_EQ(calls, std::vector<std::string>{"fail"});
      ASSERT_TRUE(failed);
      EXPECT_EQ(failed->first, *c.failText);
      EXPECT_EQ(failed->second, c.failCode);
    } else if (c.code) {
      EXPECT_EQ(calls, (std::vector<std::string>{"code", "model"}));
      ASSERT_TRUE(result && model);
      EXPECT_EQ(result->first, *c.code);
      EXPECT_EQ(result->second, c.message);
      EXPECT_EQ(model->Value, c.modelValue);
    } else {
      // Code 5: the restart takes the place of an answer, so the caller hears nothing.
      EXPECT_TRUE(calls.empty());
    }
    // Each refusal costs only its own token: code 5 leaves "refresh-1" and code 6 leaves
    // "access-1". A 400 whose body says Code 5 clears neither, since the status decides before the
    // envelope.
    EXPECT_EQ(prefs.GetAccessToken(), c.accessCleared ? "" : "access-1");
    EXPECT_EQ(prefs.GetRefreshToken(), c.refreshCleared ? "" : "refresh-1");
    // The fixture begins in scene 1, and a restart loads scene 0.
    EXPECT_EQ(engine.scenes().ActiveSceneIndex(), c.restarted ? 0 : 1);
    // However the call ended, its place among the active requests and its share of the loading
    // display are given back.
    EXPECT_EQ(handler->ActiveRequestCount(), 0);
    EXPECT_EQ(loading->shows(), 0);
    EXPECT_FALSE(loading->IsShown());

    // Back to scene 1, or the next case would start in scene 0 and look restarted. The frame
    // carries out the load.
    if (c.restarted) {
      engine.scenes().LoadScene(1);
      Frame();
    }
  }
}

// Covers a callback that takes the whole envelope, one next to a result code callback, and a
// result code callback alone. The replies leave Name out of the model, which is accepted, unlike a
// field of the wrong type.
TEST_F(RequestOutcome, EachCallShapeGetsItsCallbacksInOrder) {
  server.Route("GET", "api/v1/Shape/Get", Reply::Envelope(2, "m", {{"Value", 4}}));
  server.Route("POST", "api/v1/Shape/Post", Reply::Envelope(0, "ok", {{"Value", 5}}));
  std::vector<std::string> seen;

  Run(handler->GetHttpRequest<Payload>(
      "Shape/Get", {},
      [&](const ApiResultModel<Payload>& e) {
        seen.push_back("envelope " + std::to_string(static_cast<int>(e.Code)) + " " +
                       e.Message.value_or("") + " " + std::to_string(e.Model.Value));
      },
      {}, nullptr));
  Run(handler->PostHttpRequest<Payload, Payload>(
      "Shape/Post", Payload{1, "a"},
      [&](const ApiResultModel<Payload>& e) {
        seen.push_back("post envelope " + std::to_string(e.Model.Value));
      },
      {}, nullptr,
      [&](ResultCode code, const std::string& m) {
        seen.push_back("post code " + std::to_string(static_cast<int>(code)) + " " + m);
      }));
  // The third call goes to the same route as the second; waiting here fixes which of the two is
  // posts[0].
  ASSERT_TRUE(RunCalls());
  Run(handler->PostHttpRequest("Shape/Post", std::optional<int32_t>{}, {}, nullptr,
                               [&](ResultCode code, const std::string&) {
                                 seen.push_back("outcome " +
                                                std::to_string(static_cast<int>(code)));
                               }));
  ASSERT_TRUE(RunCalls());

  EXPECT_EQ(seen, (std::vector<std::string>{"envelope 2 m 4", "post code 0 ok", "post envelope 5",
                                            "outcome 0"}));
  auto posts = server.requests("POST", "api/v1/Shape/Post");
  ASSERT_EQ(posts.size(), 2u);
  // Compared as text, so the field order and the lack of blanks are part of the expectation.
  EXPECT_EQ(posts[0].body, R"({"Value":1,"Name":"a"})");
  EXPECT_EQ(posts[1].body, "null");  // an empty optional body
}

}  // namespace
}  // namespace brimble::testing
