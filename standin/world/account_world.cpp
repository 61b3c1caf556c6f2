// Sign-in of the default world: the device's guest account, new guests, e-mail codes and the
// token refresh; the phone-number account and Google sign-in live beside it.
//
// A device without a guest account is answered with ResultCode::NotFound (2), the explicit
// "no such account" that lets the client register a new guest; any other failure means the
// client must not replace the device's account.
#include <algorithm>
#include <cctype>
#include <string>

#include "account/login/login_models.h"
#include "foundation/model/records.h"
#include "foundation/net/net_records.h"
#include "foundation/net/result_codes.h"
#include "platform/json/fields.h"
#include "platform/json/json.h"
#include "standin/server.h"
#include "standin/world/default_world.h"

namespace standin {
namespace {

using brimble::ResultCode;

using brimble::GuestAccountResponseModel;
using brimble::LoginByEmailRequestModel;
using brimble::RequestLoginByEmailRequestModel;
using brimble::RequestLoginByEmailResponseModel;

Reply Refuse(ResultCode code, std::string message) {
  return Reply::Envelope(static_cast<int>(code), std::move(message));
}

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
    if (!guest) return Refuse(ResultCode::NotFound, "no such account");
    return ModelReply(GuestAccountResponseModel{guest->avatar, guest->displayName, guest->level});
  });

  server.Route("POST", api + routes::kLoginAsGuest, [state](const Request& request) {
    auto body = platform::json::FromJson<brimble::RequestGuestLoginModel>(request.body);
    if (!body) return Refuse(ResultCode::GeneralError, "bad request");
    std::optional<WorldAccount> guest = state->GuestOf(body->EncryptedDeviceId);
    if (!guest) return Refuse(ResultCode::NotFound, "no such account");
    return ModelReply(state->SignIn(guest->id, body->Platform, body->PlatformVersion));
  });

  server.Route("POST", api + routes::kLoginAsNewGuest, [state](const Request& request) {
    auto body = platform::json::FromJson<brimble::RequestGuestLoginModel>(request.body);
    if (!body || body->EncryptedDeviceId.empty())
      return Refuse(ResultCode::GeneralError, "bad request");
    // The device's earlier guest, if any, is replaced: it keeps its data but no device.
    if (std::optional<WorldAccount> old = state->GuestOf(body->EncryptedDeviceId))
      state->Update(old->id, [](WorldAccount& a) { a.deviceId.clear(); });
    const int64_t id = AddNamed(*state, NewGuest(body->EncryptedDeviceId));
    return ModelReply(state->SignIn(id, body->Platform, body->PlatformVersion));
  });

  server.Route("POST", api + routes::kRefreshTokens, [state](const Request& request) {
    auto body = platform::json::FromJson<brimble::RequestTokensModel>(request.body);
    std::optional<brimble::Tokens> tokens;
    if (body) tokens = state->Refresh(body->RefreshToken, body->Platform, body->PlatformVersion);
    if (!tokens) return Refuse(ResultCode::InvalidRefreshToken, "invalid refresh token");
    return ModelReply(*tokens);
  });

  server.Route("POST", api + routes::kRequestLoginByEmail, [state](const Request& request) {
    auto body = platform::json::FromJson<RequestLoginByEmailRequestModel>(request.body);
    if (!body || !LooksLikeEmail(body->Email))
      return Refuse(ResultCode::RequestLoginError, "این ایمیل معتبر نیست");
    std::string code;
    const int64_t loginId = state->StartEmailLogin(body->Email, body->EncryptedDeviceId, code);
    // Nothing is mailed: the code goes to the stand-in's own output.
    state->Mail("brimble-standin: e-mail code for " + body->Email + ": " + code);
    return ModelReply(RequestLoginByEmailResponseModel{loginId});
  });

  server.Route("POST", api + routes::kConfirmLoginByEmail, [state](const Request& request) {
    auto body = platform::json::FromJson<LoginByEmailRequestModel>(request.body);
    std::optional<std::string> email;
    if (body) email = state->FinishEmailLogin(body->LoginId, body->Code);
    if (!email) return Refuse(ResultCode::LoginByEmailError, "کد وارد شده درست نیست");
    int64_t id = 0;
    if (std::optional<WorldAccount> known = state->AccountByEmail(*email)) {
      id = known->id;
    } else {
      WorldAccount account;
      account.email = *email;
      id = AddNamed(*state, std::move(account));
    }
    return ModelReply(state->SignIn(id, body->Platform, body->PlatformVersion));
  });

  RegisterMobileWorld(server, state);
  RegisterGoogleWorld(server, state);
}

}  // namespace standin
