/*
 * Derives a stable pseudonym for a device with a keyed hash and returns it as hex text.
 */
#include "platform/analytics/user_id.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace platform::analytics {

std::string PseudonymousUserId(std::string_view deviceId, std::string_view salt) {
  // Without a salt the hash would be unkeyed, so no id is given at all.
  if (deviceId.empty() || salt.empty()) return {};
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!HMAC(EVP_sha256(), salt.data(), static_cast<int>(salt.size()),
            reinterpret_cast<const unsigned char*>(deviceId.data()), deviceId.size(), digest,
            &length))
    return {};
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: byte 0xa7 becomes "a7".
    out.push_back(kDigits[digest[i] >> 4]);
    out.push_back(kDigits[digest[i] & 15]);
  }
  return out;
}

}  // namespace platform::analytics
