#pragma once
#include "foundation/model/records.h"
#include "foundation/net/result_codes.h"

namespace brimble {

class LocalTime;
class PlayerPrefsManager;

// The one rule by which every sign-in path and the token refresh keep new tokens: the refresh
// token, the access token and the expiry instant (server time now plus `Expire` seconds).
// Nothing is written unless the reply's code is Ok and both tokens are present, so a refused
// refresh never erases a good refresh token. Returns whether the tokens were stored.
bool StoreTokens(PlayerPrefsManager& prefs, const LocalTime& time, ResultCode code,
                 const Tokens& tokens);

}  // namespace brimble
