/*
 * Runs HTTP transfers on one curl multi handle that advances only when polled. Starting a request
 * builds a Transfer, which owns the easy handle and the memory curl points into, while a shared
 * HttpCallState carries the outcome to the caller's handles. Poll drops unobserved transfers, lets
 * curl work, stores outcomes and then runs callbacks. Requests that fail before curl takes them
 * wait in `finishedEarly`, so their callbacks run from Poll as well.
 */
#include "platform/http/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace platform {
namespace detail {

struct HttpCallState {
  HttpResponse response;
  bool done = false;
  // Weak, so that a kept HttpCall does not keep the multi handle and its connections alive.
  std::weak_ptr<HttpMulti> owner;
};

}  // namespace detail

namespace {

HttpFailure Classify(CURLcode code, bool tooLarge) {
  switch (code) {
    case CURLE_OK:
      return HttpFailure::None;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpFailure::CouldNotResolve;
    case CURLE_COULDNT_CONNECT:
      return HttpFailure::CouldNotConnect;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpFailure::TimedOut;
    case CURLE_FILESIZE_EXCEEDED:
      return HttpFailure::ReplyTooLarge;
    case CURLE_WRITE_ERROR:
      // OnData stops an oversized reply by returning a short count, which curl reports as a write
      // error. The flag tells that case from other write errors.
      return tooLarge ? HttpFailure::ReplyTooLarge : HttpFailure::Other;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return HttpFailure::Tls;
    default:
      return HttpFailure::Other;
  }
}

}  // namespace

const char* ToString(HttpFailure failure) {
  switch (failure) {
    case HttpFailure::None:
      return "none";
    case HttpFailure::CouldNotResolve:
      return "could not resolve host";
    case HttpFailure::CouldNotConnect:
      return "could not connect";
    case HttpFailure::TimedOut:
      return "timed out";
    case HttpFailure::Tls:
      return "TLS failure";
    case HttpFailure::ReplyTooLarge:
      return "reply too large";
    case HttpFailure::Aborted:
      return "aborted";
    case HttpFailure::Other:
      return "transfer failed";
  }
  return "transfer failed";
}

namespace detail {

struct HttpMulti : std::enable_shared_from_this<HttpMulti> {
  using Callback = HttpClient::Callback;
  // Curl holds this object's address as its write target and private data, and writes into its
  // error buffer, so it lives behind a unique_ptr and must stay at one address until the easy
  // handle is gone.
  struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;  // curl reads the request body from here
    std::shared_ptr<detail::HttpCallState> state;
    Callback onDone;
    size_t cap = 0;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
      // The easy handle goes first because curl does not copy the header list and may refer to it
      // until then.
      if (easy) curl_easy_cleanup(easy);
      if (headers) curl_slist_free_all(headers);
    }
  };

  explicit HttpMulti(HttpClientOptions o) : options(std::move(o)) {
    // Curl counts these calls, so each needs its matching cleanup in the destructor, and several
    // clients can exist together.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, options.maxCachedConnections);
  }

  ~HttpMulti() {
    // Easy handles leave the multi handle before either is cleaned up. HttpCalls that outlive the
    // client find their request done and aborted; no callback runs.
    for (auto& [easy, transfer] : transfers) {
      curl_multi_remove_handle(multi, easy);
      transfer->state->done = true;
      transfer->state->response = {};
      transfer->state->response.failure = HttpFailure::Aborted;
    }
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  static size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    std::string& body = t->state->response.body;
    // Tested before appending, so the body never passes the cap: with a cap of 10 and 8 bytes
    // held, a chunk of 2 fits and a chunk of 3 is refused whole.
    if (body.size() + n > t->cap) {
      t->tooLarge = true;
      return 0;  // makes curl end the transfer with a write error
    }
    body.append(data, n);
    return n;
  }

  // Replaces the whole response, so no status or partial body from an unfinished transfer remains.
  void Fail(detail::HttpCallState& state, HttpFailure failure, std::string error) {
    state.done = true;
    state.response = {};
    state.response.failure = failure;
    state.response.error = std::move(error);
  }

  HttpCall Start(HttpRequest request, Callback onDone) {
    auto state = std::make_shared<detail::HttpCallState>();
    // Needs this object to be owned by a shared_ptr, as HttpClient's constructor arranges;
    // otherwise the owner would be empty.
    state->owner = weak_from_this();
    auto t = std::make_unique<Transfer>();
    t->state = state;
    t->onDone = std::move(onDone);
    t->cap = request.maxReplyBytes ? request.maxReplyBytes : options.maxReplyBytes;
    t->easy = curl_easy_init();
    if (!t->easy) {
      Fail(*state, HttpFailure::Other, "could not create a transfer");
      finishedEarly.push_back(std::move(t));
      return HttpCall(state);
    }
    CURL* e = t->easy;
    // Curl copies string options such as this one, so `request` need not outlive Start. The
    // request body below is an exception.
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpMulti::OnData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options.caFile.c_str());
    if (request.timeoutSeconds > 0) {
      // At least 1 ms, because curl reads 0 as no limit: 0.0002 seconds would round to 0 and
      // becomes 1.
      const long ms = std::max(1L, std::lround(request.timeoutSeconds * 1000.0));
      curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
    }
    if (request.followRedirects) {
      curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
      curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    }

    const bool hasBody = request.method == "POST" || !request.body.empty();
    if (request.method == "GET" && request.body.empty()) {
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else {
      // Setting the body below already makes curl send a POST, so only other verbs need naming.
      if (request.method != "POST") {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
      }
      if (hasBody) {
        t->body = std::move(request.body);
        // Curl keeps this pointer without copying, hence the move into the transfer first. The
        // explicit size lets the body contain zero bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
      }
    }
    for (const HttpHeader& h : request.headers) {
      // Curl sends "Name;" as a header with an empty value, whereas "Name:" would suppress the
      // header.
      std::string line = h.name + (h.value.empty() ? ";" : ": " + h.value);
      t->headers = curl_slist_append(t->headers, line.c_str());
    }
    // No "Expect: 100-continue" round trip before larger bodies.
    t->headers = curl_slist_append(t->headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

    if (curl_multi_add_handle(multi, e) != CURLM_OK) {
      Fail(*state, HttpFailure::Other, "could not start the transfer");
      finishedEarly.push_back(std::move(t));
      return HttpCall(state);
    }
    transfers.emplace(e, std::move(t));
    return HttpCall(state);
  }

  // `state` stays valid after the erase because the calling HttpCall still holds a reference.
  void Abort(detail::HttpCallState* state) {
    for (auto it = transfers.begin(); it != transfers.end(); ++it) {
      if (it->second->state.get() != state) continue;
      curl_multi_remove_handle(multi, it->first);
      transfers.erase(it);
      break;
    }
    std::erase_if(finishedEarly, [&](const auto& t) { return t->state.get() == state; });
    if (!state->done) Fail(*state, HttpFailure::Aborted, "aborted");
  }

  int Poll() {
    // Transfers nobody can observe any more are dropped.
    for (auto it = transfers.begin(); it != transfers.end();) {
      // A count of 1 means that only the transfer itself holds the state. One with a callback goes
      // on even without handles.
      if (!it->second->onDone && it->second->state.use_count() == 1) {
        curl_multi_remove_handle(multi, it->first);
        it = transfers.erase(it);
      } else {
        ++it;
      }
    }
    int running = 0;
    curl_multi_perform(multi, &running);

    std::vector<std::unique_ptr<Transfer>> finished;
    // Takes the early failures into this round; those that callbacks add below wait for the next
    // Poll.
    finished.swap(finishedEarly);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = transfers.find(msg->easy_handle);
      if (it == transfers.end()) continue;
      std::unique_ptr<Transfer> t = std::move(it->second);
      transfers.erase(it);
      curl_multi_remove_handle(multi, t->easy);
      HttpResponse& r = t->state->response;
      const CURLcode code = msg->data.result;
      r.failure = Classify(code, t->tooLarge);
      if (r.failure == HttpFailure::None) {
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = static_cast<int>(status);
      } else {
        r.status = 0;
        r.body.clear();
        // The buffer holds curl's detailed message when it wrote one; otherwise the general text
        // for the code serves.
        r.error = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(code);
      }
      t->state->done = true;
      finished.push_back(std::move(t));
    }
    // Callbacks last: they may start or abort other requests.
    for (auto& t : finished) {
      if (t->onDone) t->onDone(t->state->response);
    }
    // Early failures count too, as do transfers without a callback.
    return static_cast<int>(finished.size());
  }

  HttpClientOptions options;
  CURLM* multi = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
  std::vector<std::unique_ptr<Transfer>> finishedEarly;  // failed before curl saw them
};

}  // namespace detail

bool HttpCall::IsDone() const {
  // An empty handle counts as done, so waiting on one ends at once.
  return !state_ || state_->done;
}

const HttpResponse& HttpCall::response() const {
  // Gives an empty handle something to refer to; its failure is None and its status 0, so it does
  // not count as succeeded.
  static const HttpResponse kNone{};
  return state_ ? state_->response : kNone;
}

void HttpCall::Abort() {
  if (!state_ || state_->done) return;
  if (auto owner = state_->owner.lock()) {
    owner->Abort(state_.get());
  } else {
    state_->done = true;
    state_->response.failure = HttpFailure::Aborted;
  }
}

HttpClient::HttpClient(HttpClientOptions options)
    : impl_(std::make_shared<detail::HttpMulti>(std::move(options))) {}

HttpClient::~HttpClient() = default;

HttpCall HttpClient::Start(HttpRequest request, Callback onDone) {
  return impl_->Start(std::move(request), std::move(onDone));
}

int HttpClient::Poll() {
  auto keep = impl_;  // a callback may destroy this client
  return keep->Poll();
}

void HttpClient::WaitForActivity(int maxMilliseconds) {
  // Curl knows nothing of early failures, so waiting would only delay their callbacks.
  if (!impl_->finishedEarly.empty()) return;
  curl_multi_poll(impl_->multi, nullptr, 0, std::max(0, maxMilliseconds), nullptr);
}

int HttpClient::inFlight() const {
  // Early failures stay in flight until a Poll takes them; inside callbacks, that round's finished
  // requests are no longer counted.
  return static_cast<int>(impl_->transfers.size() + impl_->finishedEarly.size());
}

}  // namespace platform
