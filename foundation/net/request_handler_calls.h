/*
 * Turns typed requests into uses of the untyped Call. Each GET or POST wraps its callbacks in a
 * ReplyStep lambda that knows the model type, and hands that step to Call with the route and
 * either the query values or the JSON body. When the step runs, it parses the reply text through
 * ReadReply and stops if that returns false. Where a request takes both callbacks, the result code
 * goes out before the response.
 */
#pragma once
#include <string>
#include <utility>

#include "foundation/net/read_envelope.h"
#include "foundation/net/request_handler.h"
#include "platform/json/json.h"

// The bodies of RequestHandler's typed calls, which read and write JSON: included where a call
// is made, so that the handler's own header stays free of the JSON library.
namespace brimble {

// Fills `out` and returns true, or reports the failure and returns false. After false the caller
// must run none of its success callbacks, because `onFail` has already been passed on with the
// report.
template <class Envelope>
bool RequestHandler::ReadReply(const std::string& body, const std::string& url, Envelope& out,
                               const FailCallback& onFail) {
  platform::json::ReadError error;
  if (ReadEnvelope(body, out, error)) return true;
  // The path inside the JSON is the preferred reason; an error that carries no path falls back to
  // its message.
  ReportUnreadableReply(url, error.path.empty() ? error.message : error.path, onFail);
  return false;
}

template <class T>
eng::Task RequestHandler::GetHttpRequest(std::string root, QueryValues values,
                                         EnvelopeCallback<T> response, FailCallback onFail,
                                         eng::Handle<LoadingScreen> loadingScreen) {
  // The step runs after this function has returned, so it must own `response`. It gets its failure
  // callback as the `fail` argument, since `onFail` itself is moved into Call below.
  ReplyStep parse = [response = std::move(response)](
                        const std::string& body, const std::string& url, const FailCallback& fail) {
    ApiResultModel<T> envelope;
    if (!ReadReply(body, url, envelope, fail)) return;
    if (response) response(envelope);
  };
  return Call("GET", std::move(root), std::move(values), {}, std::move(parse), std::move(onFail),
              loadingScreen);
}

template <class T>
eng::Task RequestHandler::GetHttpRequest(std::string root, QueryValues values,
                                         ModelCallback<T> response, FailCallback onFail,
                                         eng::Handle<LoadingScreen> loadingScreen,
                                         ResultCodeCallback resultCode) {
  ReplyStep parse = [response = std::move(response), resultCode = std::move(resultCode)](
                        const std::string& body, const std::string& url, const FailCallback& fail) {
    ApiResultModel<T> envelope;
    if (!ReadReply(body, url, envelope, fail)) return;
    // The envelope's message is optional, and a missing one reaches the callback as an empty
    // string.
    if (resultCode) resultCode(envelope.Code, envelope.Message.value_or(""));
    // This step does not test Code itself; a caller that cares learns it from `resultCode` just
    // before.
    if (response) response(envelope.Model);
  };
  return Call("GET", std::move(root), std::move(values), {}, std::move(parse), std::move(onFail),
              loadingScreen);
}

template <class TBody, class TResult>
eng::Task RequestHandler::PostHttpRequest(std::string root, const TBody& postData,
                                          EnvelopeCallback<TResult> response, FailCallback onFail,
                                          eng::Handle<LoadingScreen> loadingScreen,
                                          ResultCodeCallback resultCode) {
  ReplyStep parse = [response = std::move(response), resultCode = std::move(resultCode)](
                        const std::string& body, const std::string& url, const FailCallback& fail) {
    ApiResultModel<TResult> envelope;
    if (!ReadReply(body, url, envelope, fail)) return;
    if (resultCode) resultCode(envelope.Code, envelope.Message.value_or(""));
    if (response) response(envelope);
  };
  // The body is serialised here, before the task is returned. This function is no coroutine, so
  // `postData` need not outlive the call.
  return Call("POST", std::move(root), {}, platform::json::ToJson(postData), std::move(parse),
              std::move(onFail), loadingScreen);
}

// For posts whose reply carries no model of interest: the envelope is still parsed, so an
// unreadable reply is still reported, and success shows only through `resultCode`.
template <class TBody>
eng::Task RequestHandler::PostHttpRequest(std::string root, const TBody& postData,
                                          FailCallback onFail,
                                          eng::Handle<LoadingScreen> loadingScreen,
                                          ResultCodeCallback resultCode) {
  ReplyStep parse = [resultCode = std::move(resultCode)](
                        const std::string& body, const std::string& url, const FailCallback& fail) {
    ApiResultModel<> envelope;
    if (!ReadReply(body, url, envelope, fail)) return;
    if (resultCode) resultCode(envelope.Code, envelope.Message.value_or(""));
  };
  return Call("POST", std::move(root), {}, platform::json::ToJson(postData), std::move(parse),
              std::move(onFail), loadingScreen);
}

}  // namespace brimble
