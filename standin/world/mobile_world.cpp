// The phone-number account of the default world: binding a mobile number to the signed-in
// account with an SMS code (printed, never sent), choosing and changing the password, the
// forgotten password and the sign-in by number and password.
//
// A number that already belongs to another account is never bound: the registration is
// refused with BoundToAnotherAccount, and the client may offer to sign in to that account.
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>

#include "standin/server.h"
#include "standin/world/account_wire.h"
#include "standin/world/default_world.h"
#include "standin/world/password_hash.h"

namespace standin {
namespace {

using namespace account_wire;
using Clock = std::chrono::steady_clock;

constexpr auto kCodeLifetime = std::chrono::minutes(10);
// Counts every try, right or wrong: the fifth is still compared, the sixth drops the verification.
constexpr int kCodeAttempts = 5;
// Compared with std::string::size(), so it counts bytes, not characters.
constexpr size_t kMinimumPassword = 6;
// The headless runs read this line for the code they type (--expect-standin).
constexpr char kSmsCodeFor[] = "SMS code for ";

// Accepts exactly eleven ASCII digits starting with 09; a +98 prefix, spaces or Persian digits
// fail. The empty string fails too, which the callers of OwnerOf depend on.
bool IsMobileNumber(std::string_view number) {
  if (number.size() != 11 || number.substr(0, 2) != "09") return false;
  for (char c : number)
    if (c < '0' || c > '9') return false;
  return true;
}

// What a verified code allows: a new password for `accountId`, and for a binding also the
// number.
struct Permission {
  int64_t accountId = 0;
  std::string number;
  // True when the request came from registering a number, false for a forgotten password. If
  // false, setting the password leaves the account's number alone.
  bool binding = false;
};

// The verifications and password permissions in flight. Handlers run on the server's io
// thread; tests look in from theirs.
class MobileWorld {
 public:
  explicit MobileWorld(std::shared_ptr<WorldState> state)
      : state_(std::move(state)), random_(std::random_device{}()) {}

  // A new verification of `number`; the code goes to the stand-in's output.
  int64_t StartVerification(Permission permission) {
    // A code set in the options is used as it is; only an empty one is replaced by a random code
    // below.
    std::string code = state_->options().smsCode;
    // Copied first because permission is moved into the map before the message is built.
    const std::string number = permission.number;
    int64_t loginId = 0;
    {
      // Covers the generator, the id counter and the map; the block ends before Tell, so no output
      // is written under the lock.
      std::lock_guard lock(mutex_);
      // The remainder is 0 to 89999, so the code is 10000 to 99999 and always has five digits.
      if (code.empty()) code = std::to_string(10000 + random_() % 90000);
      loginId = nextLoginId_++;
      verifications_[loginId] =
          Verification{std::move(permission), code, Clock::now() + kCodeLifetime, 0};
    }
    Tell(*state_, kSmsCodeFor + number + ": " + code);
    return loginId;
  }

  // The password permission of a right code; none for a wrong, spent or old one.
  std::optional<std::string> Verify(int64_t loginId, const std::string& code) {
    std::lock_guard lock(mutex_);
    auto it = verifications_.find(loginId);
    if (it == verifications_.end()) return std::nullopt;
    Verification& v = it->second;
    // The try is counted before the code is compared, so a sixth call fails even with the right
    // code. An expired entry is dropped by the first test without counting.
    if (Clock::now() > v.expiry || ++v.attempts > kCodeAttempts) {
      verifications_.erase(it);
      return std::nullopt;
    }
    // A wrong code leaves the entry in place, with its count raised, for another try.
    if (v.code != code) return std::nullopt;
    std::string key = Secret();
    // v refers into the map entry, so the permission has to be moved out before the erase below,
    // which also makes the code work only once.
    permissions_[key] = std::move(v.permission);
    verifications_.erase(it);
    return key;
  }

  // Spends the permission of `key`.
  std::optional<Permission> TakePermission(const std::string& key) {
    std::lock_guard lock(mutex_);
    auto it = permissions_.find(key);
    if (it == permissions_.end()) return std::nullopt;
    Permission permission = std::move(it->second);
    // Erased as it is handed over: a second call with the same key finds nothing.
    permissions_.erase(it);
    return permission;
  }

 private:
  struct Verification {
    Permission permission;
    std::string code;
    Clock::time_point expiry;
    int attempts = 0;
  };

  // Draws 32 hex digits, four bits each. It advances random_ without locking, so the caller must
  // hold mutex_, as Verify does.
  std::string Secret() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 32; ++i) out += kHex[random_() & 15];
    return out;
  }

  std::shared_ptr<WorldState> state_;
  // Guards the generator, both maps and nextLoginId_.
  std::mutex mutex_;
  std::mt19937_64 random_;
  std::map<int64_t, Verification> verifications_;
  std::map<std::string, Permission> permissions_;
  int64_t nextLoginId_ = 90001;
};

// Never pass an empty number: it would match the first account that has no number. The handlers
// test with IsMobileNumber first, or use a number from a permission that passed that test.
std::optional<WorldAccount> OwnerOf(const WorldState& state, const std::string& number) {
  return state.FindAccount([&number](const WorldAccount& a) { return a.phoneNumber == number; });
}

}  // namespace

// The steps run in order: registering or forgetting yields a LoginId, verifying trades it and the
// code for a ResetPasswordKey, and setting the password spends that key. The handlers share one
// MobileWorld through the captured pointer, which keeps it alive as long as they are.
void RegisterMobileWorld(Server& server, std::shared_ptr<WorldState> state) {
  const std::string api = state->options().apiVersion;
  auto world = std::make_shared<MobileWorld>(state);

  server.Route("POST", api + routes::kRegisterMobile, [state, world](const Request& request) {
    std::optional<WorldSession> session = state->Authorized(request);
    if (!session) return NotSignedIn();
    std::optional<nlohmann::json> body = Body(request);
    // A missing body becomes an empty number, which the next check refuses.
    const std::string number = body ? Text(*body, "MobileNumber") : std::string();
    if (!IsMobileNumber(number)) return Refuse(kRequestLoginError, "شماره موبایل معتبر نیست");
    std::optional<WorldAccount> account = state->Account(session->accountId);
    if (!account) return NotSignedIn();
    if (!account->phoneNumber.empty())
      return Refuse(kRequestLoginError, "این حساب شماره موبایل دارد");
    std::optional<WorldAccount> owner = OwnerOf(*state, number);
    if (owner && owner->id != account->id)
      return Refuse(kBoundToAnotherAccount, "این شماره به حساب دیگری وصل است");
    // Nothing is bound yet; the number reaches the account only when the new password is set.
    const int64_t loginId = world->StartVerification({account->id, number, true});
    // Code goes out empty: the real one is only in the output written by Tell.
    return Reply::Envelope(0, "", {{"Code", ""}, {"LoginId", loginId}});
  });

  server.Route("POST", api + routes::kForgotPassword, [state, world](const Request& request) {
    std::optional<nlohmann::json> body = Body(request);
    const std::string number = body ? Text(*body, "MobileNumber") : std::string();
    // Needs no session: the account is found by its number alone. A malformed number skips the
    // search and gets the same refusal as an unknown one.
    std::optional<WorldAccount> owner =
        IsMobileNumber(number) ? OwnerOf(*state, number) : std::nullopt;
    if (!owner) return Refuse(kRequestLoginError, "حسابی با این شماره پیدا نشد");
    const int64_t loginId = world->StartVerification({owner->id, number, false});
    return Reply::Envelope(0, "", {{"Code", ""}, {"LoginId", loginId}});
  });

  server.Route("POST", api + routes::kVerifyMobile, [world](const Request& request) {
    std::optional<nlohmann::json> body = Body(request);
    std::optional<int64_t> loginId = body ? Number(*body, "LoginId") : std::nullopt;
    std::optional<std::string> key;
    // loginId has a value only if the body parsed, so dereferencing body here is valid.
    if (loginId) key = world->Verify(*loginId, Text(*body, "Code"));
    if (!key) return Refuse(kRequestLoginError, "کد وارد شده درست نیست");
    return Reply::Envelope(0, "", {{"ResetPasswordKey", *key}});
  });

  server.Route("POST", api + routes::kSetNewPassword, [state, world](const Request& request) {
    std::optional<nlohmann::json> body = Body(request);
    if (!body) return Refuse(kRequestLoginError, "درخواست نامعتبر");
    const std::string password = Text(*body, "NewPassword");
    // Checked before the permission is taken, so a password that is too short does not use up the
    // key and the client can try again.
    if (password.size() < kMinimumPassword) return Refuse(kRequestLoginError, "رمز عبور کوتاه است");
    std::optional<Permission> permission = world->TakePermission(Text(*body, "ResetPasswordKey"));
    if (!permission) return Refuse(kRequestLoginError, "مهلت انتخاب رمز عبور تمام شده");
    if (permission->binding) {
      // Bound in the meantime by another account: the binding is off.
      std::optional<WorldAccount> owner = OwnerOf(*state, permission->number);
      // The key is already spent here, so after this refusal the client has to start a new
      // verification.
      if (owner && owner->id != permission->accountId)
        return Refuse(kBoundToAnotherAccount, "این شماره به حساب دیگری وصل است");
    }
    // Hashed before Update, so the slow derivation does not run inside its callback.
    const std::string hash = HashPassword(password);
    const int32_t reward = state->options().mobileCoinReward;
    const bool changed = state->Update(permission->accountId, [&](WorldAccount& a) {
      a.passwordHash = hash;
      // The reward is paid only when the number is new to the account. If two verifications of one
      // number are both completed, the second changes the password and leaves the coins alone.
      if (!permission->binding || a.phoneNumber == permission->number) return;
      a.phoneNumber = permission->number;
      a.coins += reward;
    });
    if (!changed) return Refuse(kRequestLoginError, "حساب پیدا نشد");
    return Reply::Envelope(0, "", true);
  });

  server.Route("POST", api + routes::kChangePassword, [state](const Request& request) {
    std::optional<WorldSession> session = state->Authorized(request);
    if (!session) return NotSignedIn();
    std::optional<nlohmann::json> body = Body(request);
    std::optional<WorldAccount> account = state->Account(session->accountId);
    // An account that has no password yet is refused as well; its first one comes through the SMS
    // code. The tests on body and account must stay ahead of the dereferences.
    if (!body || !account || account->passwordHash.empty() ||
        !PasswordMatches(Text(*body, "OldPassword"), account->passwordHash))
      return Refuse(kRequestLoginError, "رمز عبور فعلی درست نیست");
    const std::string password = Text(*body, "NewPassword");
    if (password.size() < kMinimumPassword) return Refuse(kRequestLoginError, "رمز عبور کوتاه است");
    const std::string hash = HashPassword(password);
    state->Update(account->id, [&hash](WorldAccount& a) { a.passwordHash = hash; });
    return Reply::Envelope(0, "", true);
  });

  server.Route("POST", api + routes::kMobileLogin, [state](const Request& request) {
    std::optional<nlohmann::json> body = Body(request);
    const std::string number = body ? Text(*body, "MobileNumber") : std::string();
    std::optional<WorldAccount> owner =
        IsMobileNumber(number) ? OwnerOf(*state, number) : std::nullopt;
    // An owner is found only for a number read from the body, so body is valid past the first
    // test. Unknown number, account without a password and wrong password share one answer.
    if (!owner || owner->passwordHash.empty() ||
        !PasswordMatches(Text(*body, "Password"), owner->passwordHash))
      return Refuse(kRequestLoginError, "شماره یا رمز عبور درست نیست");
    Tell(*state, "account " + std::to_string(owner->id) + " signed in with its mobile number");
    return SignedIn(*state, owner->id, *body);
  });
}

}  // namespace standin
