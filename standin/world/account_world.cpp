// Sign-in of the default world: the device's guest account, new guests, e-mail codes and the
// token refresh; the phone-number account and Google sign-in live beside it.
//
// A device without a guest account is answered with NotFound (2), the explicit
// "no such account" that lets the client register a new guest; any other failure means the
// client must not replace the device's account.
#include <algorithm>
#include <cctype>
#include <string>

#include "standin/server.h"
#include "standin/world/account_wire.h"
#include "standin/world/default_world.h"

namespace standin {
namespace {

using namespace account_wire;

// Percent escapes only: an encrypted identifier may carry "+", which is not a space here.
std::string PercentDecode(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() &&
        std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string QueryValue(const Request& request, std::string_view name) {
  std::string_view query = request.query;
  while (!query.empty()) {
    std::string_view pair = query.substr(0, query.find('&'));
    query.remove_prefix(std::min(query.size(), pair.size() + 1));
    if (pair.substr(0, pair.find('=')) == name && pair.size() > name.size())
      return PercentDecode(pair.substr(name.size() + 1));
  }
  return {};
}

bool LooksLikeEmail(std::string_view email) {
  const size_t at = email.find('@');
  return at != std::string_view::npos && at > 0 && email.find('.', at) != std::string_view::npos;
}

WorldAccount NewGuest(std::string deviceId) {
  WorldAccount account;
  account.deviceId = std::move(deviceId);
  account.level = 2;
  account.experience = 10;
  account.levelUpCoinReward = 100;  // reaching level 2 pays out once claimed
  return account;
}

// Guests are named after their id, so a new player lands on a named menu (unless the world
// wants them nameless).
int64_t AddNamed(WorldState& state, WorldAccount account) {
  const int64_t id = state.AddAccount(std::move(account));
  if (!state.options().nameGuests) return id;
  state.Update(id, [id](WorldAccount& a) {
    if (a.displayName.empty()) a.displayName = "مهمان " + std::to_string(id);
  });
  return id;
}

}  // namespace

void RegisterAccountWorld(Server& server, std::shared_ptr<WorldState> state) {
  const std::string api = state->options().apiVersion;

  server.Route("GET", api + routes::kGuestAccount, [state](const Request& request) {
    std::optional<WorldAccount> guest = state->GuestOf(QueryValue(request, "encryptedDeviceId"));
    if (!guest) return Refuse(kNotFound, "no such account");
    return Reply::Envelope(
        kOk, "",
        {{"Avatar", guest->avatar}, {"DisplayName", guest->displayName}, {"Level", guest->level}});
  });

  // Both guest sign-ins: {"Platform", "PlatformVersion", "EncryptedDeviceId"}.
  server.Route("POST", api + routes::kLoginAsGuest, [state](const Request& request) {
    std::optional<nlohmann::json> body = Body(request);
    if (!body) return Refuse(kGeneralError, "bad request");
    std::optional<WorldAccount> guest = state->GuestOf(Text(*body, "EncryptedDeviceId"));
    if (!guest) return Refuse(kNotFound, "no such account");
    return SignedIn(*state, guest->id, *body);
  });

  server.Route("POST", api + routes::kLoginAsNewGuest, [state](const Request& request) {
    std::optional<nlohmann::json> body = Body(request);
    const std::string deviceId = body ? Text(*body, "EncryptedDeviceId") : std::string();
    if (deviceId.empty()) return Refuse(kGeneralError, "bad request");
    // The device's earlier guest, if any, is replaced: it keeps its data but no device.
    if (std::optional<WorldAccount> old = state->GuestOf(deviceId))
      state->Update(old->id, [](WorldAccount& a) { a.deviceId.clear(); });
    return SignedIn(*state, AddNamed(*state, NewGuest(deviceId)), *body);
  });

  // {"RefreshToken", "Platform", "PlatformVersion", "EncryptedDeviceId"}.
  server.Route("POST", api + routes::kRefreshTokens, [state](const Request& request) {
    std::optional<nlohmann::json> body = Body(request);
    std::optional<WorldTokens> tokens;
    if (body) {
      const auto platform = static_cast<int32_t>(Number(*body, "Platform").value_or(kNoPlatform));
      tokens =
          state->Refresh(Text(*body, "RefreshToken"), platform, Text(*body, "PlatformVersion"));
    }
    if (!tokens) return Refuse(kInvalidRefreshToken, "invalid refresh token");
    return TokensReply(*tokens);
  });

  // {"Email", "EncryptedDeviceId"}, answered {"LoginId"}.
  server.Route("POST", api + routes::kRequestLoginByEmail, [state](const Request& request) {
    std::optional<nlohmann::json> body = Body(request);
    const std::string email = body ? Text(*body, "Email") : std::string();
    if (!LooksLikeEmail(email)) return Refuse(kRequestLoginError, "این ایمیل معتبر نیست");
    std::string code;
    const int64_t loginId = state->StartEmailLogin(email, Text(*body, "EncryptedDeviceId"), code);
    // Nothing is mailed: the code goes to the stand-in's own output.
    state->Mail("brimble-standin: e-mail code for " + email + ": " + code);
    return Reply::Envelope(kOk, "", {{"LoginId", loginId}});
  });

  // {"Code", "EncryptedDeviceId", "LoginId", "Platform", "PlatformVersion"}.
  server.Route("POST", api + routes::kConfirmLoginByEmail, [state](const Request& request) {
    std::optional<nlohmann::json> body = Body(request);
    std::optional<std::string> email;
    if (body) {
      if (std::optional<int64_t> loginId = Number(*body, "LoginId"))
        email = state->FinishEmailLogin(*loginId, Text(*body, "Code"));
    }
    if (!email) return Refuse(kLoginByEmailError, "کد وارد شده درست نیست");
    int64_t id = 0;
    if (std::optional<WorldAccount> known = state->AccountByEmail(*email)) {
      id = known->id;
    } else {
      WorldAccount account;
      account.email = *email;
      id = AddNamed(*state, std::move(account));
    }
    return SignedIn(*state, id, *body);
  });

  RegisterMobileWorld(server, state);
  RegisterGoogleWorld(server, state);
}

}  // namespace standin
