#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brimble {

// The string cipher shared with the game's servers: AES-256-CBC with PKCS#7 padding under a key
// derived from a password over SHA-1, written as Base64. Salt and IV come from the settings
// (CipherSettings); nothing here may log them.
class CryptographyService {
 public:
  CryptographyService(std::string salt, std::string vector);

  // Base64 of the ciphertext; empty only if the cipher library itself fails.
  std::string Encrypt(std::string_view value, std::string_view password) const;

  // The key derivation on its own: 32 bytes from SHA-1 over password and salt, hashed
  // `iterations` times, then stretched with counter-prefixed blocks.
  static std::vector<uint8_t> DeriveKey(std::string_view password, std::string_view salt,
                                        int iterations, int keyBytes);

 private:
  std::string _hash = "SHA1";
  int32_t _iterations = 2;
  int32_t _keySize = 256;  // bits
  std::string _salt;
  std::string _vector;
};

}  // namespace brimble
