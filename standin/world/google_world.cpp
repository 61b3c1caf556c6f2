// Google sign-in of the default world, through a small sign-in page of the stand-in's own: a
// start answers with the page's address and a state, the page (a form asking which Google
// account) completes the state, and the confirmation of a completed state signs in. A test
// completes the page with one form POST, as a browser would.
//
// A binding (started with the signed-in account's token) ties the Google account to that
// account; one that belongs to another account is refused with BoundToAnotherAccount.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>

#include "standin/server.h"
#include "standin/world/account_wire.h"
#include "standin/world/default_world.h"

namespace standin {
namespace {

using namespace account_wire;

// One sign-in between its start and its confirmation.
struct Pending {
  std::optional<int64_t> bindTo;  // the account a binding ties the Google account to
  std::string gmail;              // set once the page is completed
};

class GoogleWorld {
 public:
  GoogleWorld() : random_(std::random_device{}()) {}

  std::string Start(std::optional<int64_t> bindTo) {
    std::lock_guard lock(mutex_);
    std::string state = Secret();
    pending_[state] = Pending{bindTo, {}};
    return state;
  }
  bool Known(const std::string& state) {
    std::lock_guard lock(mutex_);
    return pending_.count(state) > 0;
  }
  bool Complete(const std::string& state, std::string gmail) {
    std::lock_guard lock(mutex_);
    auto it = pending_.find(state);
    if (it == pending_.end()) return false;
    it->second.gmail = std::move(gmail);
    return true;
  }
  std::optional<Pending> Find(const std::string& state) {
    std::lock_guard lock(mutex_);
    auto it = pending_.find(state);
    if (it == pending_.end()) return std::nullopt;
    return it->second;
  }
  void Forget(const std::string& state) {
    std::lock_guard lock(mutex_);
    pending_.erase(state);
  }

 private:
  std::string Secret() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 40; ++i) out += kHex[random_() & 15];
    return out;
  }

  std::mutex mutex_;
  std::mt19937_64 random_;
  std::map<std::string, Pending> pending_;
};

bool LooksLikeGmail(std::string_view email) {
  const size_t at = email.find('@');
  return at != std::string_view::npos && at > 0 && email.find('.', at) != std::string_view::npos &&
         email.find_first_of(" <>\"'&") == std::string_view::npos;
}

// The value of `name` in a form body ("a=1&b=2").
std::string FormValue(std::string_view form, std::string_view name) {
  while (!form.empty()) {
    std::string_view pair = form.substr(0, form.find('&'));
    form.remove_prefix(std::min(form.size(), pair.size() + 1));
    const size_t eq = pair.find('=');
    if (eq != std::string_view::npos && FormDecode(pair.substr(0, eq)) == name)
      return FormDecode(pair.substr(eq + 1));
  }
  return {};
}

Reply Page(std::string body, int status = 200) {
  Reply reply = Reply::Text(
      "<!doctype html><html lang=\"fa\" dir=\"rtl\"><head><meta "
      "charset=\"utf-8\"><title>ورود با گوگل</title></head><body>" +
          std::move(body) + "</body></html>",
      "text/html; charset=utf-8");
  reply.status = status;
  return reply;
}

// States are 40 hexadecimal digits, so a state can be written into the page as it is.
bool IsState(std::string_view state) {
  if (state.size() != 40) return false;
  for (char c : state)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

Reply Started(const Request& request, const std::string& state) {
  // The page of this stand-in, at the address the client reached it by.
  const std::string address =
      "http://" + request.header("Host") + "/" + routes::kGoogleSignInPage + "?state=" + state;
  return Reply::Envelope(0, "", {{"AuthUri", address}, {"State", state}});
}

}  // namespace

void RegisterGoogleWorld(Server& server, std::shared_ptr<WorldState> state) {
  const std::string api = state->options().apiVersion;
  auto world = std::make_shared<GoogleWorld>();

  server.Route("POST", api + routes::kRequestGoogleLogin, [world](const Request& request) {
    return Started(request, world->Start(std::nullopt));
  });

  server.Route("POST", api + routes::kRequestGoogleBinding, [state, world](const Request& request) {
    std::optional<WorldSession> session = state->Authorized(request);
    if (!session) return NotSignedIn();
    return Started(request, world->Start(session->accountId));
  });

  server.Route("GET", routes::kGoogleSignInPage, [world](const Request& request) {
    const std::string pending = request.queryValue("state").value_or("");
    if (!IsState(pending) || !world->Known(pending)) return Page("<p>این ورود پیدا نشد.</p>", 404);
    return Page("<form method=\"post\"><input type=\"hidden\" name=\"state\" value=\"" + pending +
                "\"><p><label>حساب گوگل <input name=\"email\" type=\"email\" "
                "value=\"player@gmail.com\"></label></p><p><button>ورود</button></p></form>");
  });

  server.Route("POST", routes::kGoogleSignInPage, [state, world](const Request& request) {
    const std::string pending = FormValue(request.body, "state");
    const std::string gmail = FormValue(request.body, "email");
    if (!LooksLikeGmail(gmail)) return Page("<p>ایمیل معتبر نیست.</p>", 400);
    if (!IsState(pending) || !world->Complete(pending, gmail))
      return Page("<p>این ورود پیدا نشد.</p>", 404);
    Tell(*state, "Google sign-in completed for " + gmail);
    return Page("<p>به بازی برگرد.</p>");
  });

  server.Route("POST", api + routes::kConfirmGoogleLogin, [state, world](const Request& request) {
    std::optional<nlohmann::json> body = Body(request);
    const std::string key = body ? Text(*body, "State") : std::string();
    std::optional<Pending> pending = world->Find(key);
    if (!pending) return Refuse(kRequestLoginError, "این ورود پیدا نشد");
    if (pending->gmail.empty()) return Refuse(kRequestLoginError, "ورود با گوگل هنوز کامل نشده");
    world->Forget(key);
    const std::string gmail = pending->gmail;
    std::optional<WorldAccount> owner =
        state->FindAccount([&gmail](const WorldAccount& a) { return a.gmail == gmail; });
    if (!pending->bindTo) {
      int64_t id = owner ? owner->id : 0;
      if (!owner) {
        WorldAccount account;
        account.gmail = gmail;
        id = state->AddAccount(std::move(account));
        state->Update(id, [id](WorldAccount& a) { a.displayName = "مهمان " + std::to_string(id); });
      }
      return SignedIn(*state, id, *body);
    }
    const int64_t id = *pending->bindTo;
    if (owner && owner->id != id)
      return Refuse(kBoundToAnotherAccount, "این حساب گوگل به حساب دیگری وصل است");
    const int32_t reward = state->options().googleGemReward;
    bool refused = false;
    state->Update(id, [&](WorldAccount& a) {
      if (a.gmail == gmail) return;
      if (!a.gmail.empty()) {
        refused = true;
        return;
      }
      a.gmail = gmail;
      a.gems += reward;
    });
    if (refused) return Refuse(kRequestLoginError, "این حساب به گوگل دیگری وصل است");
    return SignedIn(*state, id, *body);
  });
}

}  // namespace standin
