/*
 * Turns the calls of the matchmaking interface into REST requests that can be sent again. The
 * methods with a body pack their arguments into a small JSON struct for Post, while GetTeamTables
 * builds a GET itself; both wrap the request in a MakeCall and pass it to Run, which starts it. A
 * reply with ResultCode::Ok reaches the caller's result, and other codes end in ShowRefusal, apart
 * from an accept by a player who is already in a game.
 */
#include "account/menu/match_make_request_handler.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/task.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/player/result_code_name.h"
#include "foundation/startup/scene_loader.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/errors/retried_call.h"
#include "foundation/ui/names.h"
#include "platform/json/fields.h"

namespace brimble {
namespace {

using Errors = std::function<ErrorSink*()>;
using Fail = IMatchMakeRepository::Fail;

// The solo search names the kind with a lower-case first letter, the invitation with a capital.
struct SoloSearchBody {
  GameTableType gameTableType = GameTableType::beginner;
};
BRIMBLE_JSON(SoloSearchBody, gameTableType)

struct InviteBody {
  int64_t userId = 0;
  // The member name is also the JSON key, hence the capital. It equals the enum's name, so the
  // type is written with its namespace; the initialiser still finds the enum because a name before
  // :: is looked up among types and namespaces, not members.
  brimble::GameTableType GameTableType = GameTableType::beginner;
};
BRIMBLE_JSON(InviteBody, userId, GameTableType)

struct UserIdBody {
  int64_t userId = 0;
};
BRIMBLE_JSON(UserIdBody, userId)

// The bodies without data: the JSON literal null.
using NoBody = std::optional<int32_t>;

// Looked up at the moment of failure, so without a supplied source the error goes to the scene
// that is current then, not to the one that sent the request.
ErrorSink* SinkOf(const Errors& errors) {
  return errors ? errors() : ErrorDisplayer::CurrentErrorSink();
}

// A refused request: the player hears the server's reason (or the code's name without one).
void ShowRefusal(const Errors& errors, ResultCode code, const std::string& message) {
  const std::string text =
      message.empty() ? std::string(Names::HttpUnknownError()) + ResultCodeName(code) : message;
  RaiseError(SinkOf(errors), text, ErrorType::Close);
}

void Run(Errors errors, MakeCall make, Fail onFail) {
  // A false return is logged and nothing more: Run itself calls neither the result nor the failure
  // action.
  if (!StartRetriedCall(std::move(errors), std::move(make), std::move(onFail)))
    eng::Log::Error("Team matchmaking request without the REST client");
}

// `alreadyInGame` is the accept's answer to code 19: the player goes into the running match.
template <class Body>
void Post(const Errors& errors, const char* route, Body body, IMatchMakeRepository::Done result,
          Fail onFail, bool alreadyInGameEntersMatch = false) {
  // Captures copies, because Post has returned by the time a reply comes and its references may no
  // longer be valid.
  RequestHandler::ResultCodeCallback reply = [errors, result, alreadyInGameEntersMatch](
                                                 ResultCode code, const std::string& message) {
    if (code == ResultCode::Ok) {
      if (result) result(true);
    } else if (code == ResultCode::UserAlreadyInGame && alreadyInGameEntersMatch) {
      ChangeScene(1);
    } else {
      ShowRefusal(errors, code, message);
    }
  };
  // The call owns its route, body and reply, since try again runs it once more after Post has
  // returned. The reply is handed over as a copy, not moved out, so that the next attempt still
  // has it.
  MakeCall make = [route = std::string(route), body = std::move(body), reply = std::move(reply)](
                      RequestHandler& handler, RequestHandler::FailCallback failed) {
    return handler.PostHttpRequest<Body>(route, body, std::move(failed), {}, reply);
  };
  Run(errors, std::move(make), std::move(onFail));
}

}  // namespace

MatchMakeRequestHandler::MatchMakeRequestHandler(std::function<ErrorSink*()> errors)
    : errors_(std::move(errors)) {}

void MatchMakeRequestHandler::AcceptTeamMatchInvite(int64_t inviterId, Done result, Fail onFail) {
  // The trailing true sends UserAlreadyInGame to ChangeScene; for the other requests that code is
  // an ordinary refusal.
  Post(errors_, kAccept, UserIdBody{inviterId}, std::move(result), std::move(onFail), true);
}

void MatchMakeRequestHandler::CancelTeamMatchInvite(Done result, Fail onFail) {
  Post(errors_, kCancel, NoBody{}, std::move(result), std::move(onFail));
}

void MatchMakeRequestHandler::InviteToTeamMatch(int64_t friendId, GameTableType tableType,
                                                Done result, Fail onFail) {
  Post(errors_, kInvite, InviteBody{friendId, tableType}, std::move(result), std::move(onFail));
}

void MatchMakeRequestHandler::RejectTeamMatchInvite(int64_t inviterId, Done result, Fail onFail) {
  Post(errors_, kReject, UserIdBody{inviterId}, std::move(result), std::move(onFail));
}

void MatchMakeRequestHandler::StopSearchingTeamMatch(Done result, Fail onFail) {
  Post(errors_, kStopSearching, NoBody{}, std::move(result), std::move(onFail));
}

void MatchMakeRequestHandler::StartSearchingTeamMatchSolo(GameTableType tableType, Done result,
                                                          Fail onFail) {
  Post(errors_, kStartSearchingSolo, SoloSearchBody{tableType}, std::move(result),
       std::move(onFail));
}

void MatchMakeRequestHandler::GetTeamTables(TablesDone result, Fail onFail) {
  // A local copy keeps `this` out of the lambda, so a late reply does not touch a handler that is
  // already gone.
  Errors errors = errors_;
  RequestHandler::EnvelopeCallback<std::vector<TableModel>> reply =
      [errors,
       result = std::move(result)](const ApiResultModel<std::vector<TableModel>>& envelope) {
        if (envelope.Code == ResultCode::Ok) {
          if (result) result(envelope.Model);
        } else {
          ShowRefusal(errors, envelope.Code, envelope.Message.value_or(""));
        }
      };
  MakeCall make = [reply = std::move(reply)](RequestHandler& handler,
                                             RequestHandler::FailCallback failed) {
    return handler.GetHttpRequest<std::vector<TableModel>>(kGetTables, {}, reply, std::move(failed),
                                                           {});
  };
  Run(errors_, std::move(make), std::move(onFail));
}

}  // namespace brimble
