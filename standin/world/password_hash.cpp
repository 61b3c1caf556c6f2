/*
 * Turns a password into a self-describing string and checks a password against such a string.
 * Hashing draws a fresh salt, so the same password gives a different string each time. Checking
 * takes the salt and the iteration count from the string, derives again and compares the results.
 */
#include "standin/world/password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <vector>

namespace standin {
namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
// Written into each new string and read back from there, so changing it leaves existing hashes
// valid.
constexpr int kIterations = 20000;
constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;

std::string Hex(const uint8_t* data, size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < size; ++i) {
    out += kDigits[data[i] >> 4];
    out += kDigits[data[i] & 15];
  }
  return out;
}

// Accepts lowercase digits only, as Hex writes them: "0f" gives 15, while "0F" or an odd length
// fails.
bool FromHex(std::string_view text, std::vector<uint8_t>& out) {
  if (text.size() % 2 != 0) return false;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  out.clear();
  for (size_t i = 0; i < text.size(); i += 2) {
    const int hi = nibble(text[i]), lo = nibble(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<uint8_t>(hi * 16 + lo));
  }
  return true;
}

bool Derive(std::string_view password, const std::vector<uint8_t>& salt, int iterations,
            std::array<uint8_t, kHashBytes>& out) {
  return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                           static_cast<int>(salt.size()), iterations, EVP_sha256(),
                           static_cast<int>(out.size()), out.data()) == 1;
}

}  // namespace

std::string HashPassword(std::string_view password) {
  std::vector<uint8_t> salt(kSaltBytes);
  std::array<uint8_t, kHashBytes> hash{};
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1 ||
      !Derive(password, salt, kIterations, hash))
    return {};
  return std::string(kScheme) + "$" + std::to_string(kIterations) + "$" +
         Hex(salt.data(), salt.size()) + "$" + Hex(hash.data(), hash.size());
}

bool PasswordMatches(std::string_view password, std::string_view stored) {
  // Cuts the next field off the front of stored; once the text is used up it returns empty fields.
  auto next = [&stored]() {
    const size_t end = stored.find('$');
    std::string_view part = stored.substr(0, end);
    stored.remove_prefix(end == std::string_view::npos ? stored.size() : end + 1);
    return part;
  };
  if (next() != kScheme) return false;
  const std::string_view count = next();
  int iterations = 0;
  for (char c : count) {
    // Tested before the multiplication, so the count stays at or below 10,000,009 and cannot
    // overflow an int.
    if (c < '0' || c > '9' || iterations > 1'000'000) return false;
    iterations = iterations * 10 + (c - '0');
  }
  std::vector<uint8_t> salt, expected;
  // The || runs left to right, so the salt is read before the hash, as they are stored.
  if (iterations <= 0 || !FromHex(next(), salt) || !FromHex(next(), expected) ||
      expected.size() != kHashBytes)
    return false;
  std::array<uint8_t, kHashBytes> hash{};
  // CRYPTO_memcmp takes the same time wherever the bytes differ, unlike memcmp.
  return Derive(password, salt, iterations, hash) &&
         CRYPTO_memcmp(hash.data(), expected.data(), kHashBytes) == 0;
}

}  // namespace standin
