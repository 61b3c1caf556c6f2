/*
 * Enciphers a text under a password and returns it as Base64. Each call derives the key anew from
 * the password and the stored salt, then runs AES with the stored vector. Equal inputs therefore
 * give equal output.
 */
#include "foundation/state/cryptography_service.h"

#include <string>
#include <utility>

#include "platform/crypto/crypto.h"

namespace brimble {

namespace crypto = platform::crypto;

CryptographyService::CryptographyService(std::string salt, std::string vector)
    : _salt(std::move(salt)), _vector(std::move(vector)) {}

std::vector<uint8_t> CryptographyService::DeriveKey(std::string_view password,
                                                    std::string_view salt, int iterations,
                                                    int keyBytes) {
  std::string seed(password);
  seed.append(salt);
  crypto::Sha1Digest p = crypto::Sha1(crypto::AsBytes(seed));
  // Starts at 2 because the first hash is taken above and the last one in the block loop; with 2
  // iterations it does not run at all.
  for (int i = 2; i < iterations; ++i) p = crypto::Sha1(p);

  std::vector<uint8_t> key;
  key.reserve(static_cast<size_t>(keyBytes) + p.size());
  // SHA-1 gives 20 bytes, so a 32-byte key takes two blocks: the hash of p, then the hash of the
  // character '1' followed by p. The 8 bytes left over are cut off below.
  for (int k = 0; static_cast<int>(key.size()) < keyBytes; ++k) {
    crypto::Sha1Digest block;
    if (k == 0) {
      block = crypto::Sha1(p);
    } else {
      std::string prefixed = std::to_string(k);
      prefixed.append(reinterpret_cast<const char*>(p.data()), p.size());
      block = crypto::Sha1(crypto::AsBytes(prefixed));
    }
    key.insert(key.end(), block.begin(), block.end());
  }
  key.resize(static_cast<size_t>(keyBytes));
  return key;
}

std::string CryptographyService::Encrypt(std::string_view value, std::string_view password) const {
  std::vector<uint8_t> key = DeriveKey(password, _salt, _iterations, _keySize / 8);
  auto cipher = crypto::Aes256CbcEncrypt(key, crypto::AsBytes(_vector), crypto::AsBytes(value));
  if (!cipher) return {};
  return crypto::Base64Encode(*cipher);
}

}  // namespace brimble
