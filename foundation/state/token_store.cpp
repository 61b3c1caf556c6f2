/*
 * Saves a successful login's token pair with its expiry, or writes nothing and returns false when
 * the code is not Ok or a token is empty.
 */
#include "foundation/state/token_store.h"

#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"

namespace brimble {

bool StoreTokens(PlayerPrefsManager& prefs, const LocalTime& time, ResultCode code,
                 const Tokens& tokens) {
  if (code != ResultCode::Ok || tokens.AccessToken.empty() || tokens.RefreshToken.empty()) {
    return false;
  }
  const platform::DateTime now = time.GetServerTime();
  prefs.SetRefreshToken(tokens.RefreshToken);
  prefs.SetAccessToken(tokens.AccessToken);
  // Expire counts seconds from server time, so 3600 means an hour from now; widening it first
  // keeps the product in 64 bits.
  prefs.SetAccessTokenActiveDuration(platform::DateTime(
      now.Ticks() + static_cast<int64_t>(tokens.Expire) * platform::kTicksPerSecond, now.Kind()));
  return true;
}

}  // namespace brimble
