#include "foundation/state/cryptography_service.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/crypto.h"

namespace brimble {
namespace {

namespace crypto = platform::crypto;

std::string Hex(std::span<const uint8_t> bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (uint8_t b : bytes) {
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 15]);
  }
  return out;
}

// Test settings of the same forms as the real ones. The expected values were derived outside
// this code: the key with a separate SHA-1 script, the ciphertext with
// `openssl enc -aes-256-cbc -K <key> -iv <hex of the IV>`.
constexpr std::string_view kSalt = "abcdefgh12345678";
constexpr std::string_view kVector = "ijklmnop87654321";
constexpr std::string_view kPassword = "Alpha_Bravos";

TEST(CryptographyKey, FirstBlockIsSha1TwiceThenACounterBlock) {
  auto key = CryptographyService::DeriveKey(kPassword, kSalt, 2, 32);
  ASSERT_EQ(key.size(), 32u);
  EXPECT_EQ(Hex(key), "7d8a8ea349f412a8ae8ad3548e37c47b97eba24401f46c327cf9270d46d3fcf3");

  std::string seed = std::string(kPassword) + std::string(kSalt);
  auto twice = crypto::Sha1(crypto::Sha1(crypto::AsBytes(seed)));
  EXPECT_EQ(Hex(std::span(key).first(20)), Hex(twice));

  // The second block is SHA-1 of the text "1" and the once-hashed seed.
  auto once = crypto::Sha1(crypto::AsBytes(seed));
  std::string prefixed = "1" + std::string(once.begin(), once.end());
  auto b1 = crypto::Sha1(crypto::AsBytes(prefixed));
  EXPECT_EQ(Hex(std::span(key).subspan(20)), Hex(std::span(b1).first(12)));
}

TEST(CryptographyKey, LongerKeysTakeTheNextCounterBlock) {
  auto key = CryptographyService::DeriveKey(kPassword, kSalt, 2, 48);
  EXPECT_EQ(Hex(key),
            "7d8a8ea349f412a8ae8ad3548e37c47b97eba24401f46c327cf9270d46d3fcf3"
            "eead9b3fec2f91b4ea6de3f8c54ca13d");
}

struct CipherCase {
  std::string value;
  std::string base64;
};

class CryptographyEncrypt : public testing::TestWithParam<CipherCase> {};

TEST_P(CryptographyEncrypt, MatchesTheIndependentAnswerAndDeciphersBack) {
  CryptographyService service{std::string(kSalt), std::string(kVector)};
  std::string out = service.Encrypt(GetParam().value, kPassword);
  EXPECT_EQ(out, GetParam().base64);
  EXPECT_EQ(service.Encrypt(GetParam().value, kPassword), out);  // fixed salt and IV

  auto cipher = crypto::Base64Decode(out);
  ASSERT_TRUE(cipher);
  auto key = CryptographyService::DeriveKey(kPassword, kSalt, 2, 32);
  auto plain = crypto::Aes256CbcDecrypt(key, crypto::AsBytes(kVector), *cipher);
  ASSERT_TRUE(plain);
  EXPECT_EQ(std::string(plain->begin(), plain->end()), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Known, CryptographyEncrypt,
    testing::Values(
        // an empty value is one block of padding: 16 bytes, 24 Base64 characters
        CipherCase{"", "cG6fl23TZzat2Uxin/bYQA=="},
        CipherCase{"android-id-0123456789abcdef", "xjoNTVT00ge1YR7qxnVI/7WMTXrj8zTdjwp5WsNrhY0="},
        // UTF-8 bytes of a non-Latin value
        CipherCase{"\u0633\u0644\u0627\u0645", "cYirVkOle6Csm94JnbvMqA=="}));

TEST(CryptographyEncrypt, PasswordSaltAndIvEachChangeTheResult) {
  CryptographyService base{std::string(kSalt), std::string(kVector)};
  CryptographyService otherSalt{"abcdefgh12345679", std::string(kVector)};
  CryptographyService otherIv{std::string(kSalt), "ijklmnop87654320"};
  std::string ref = base.Encrypt("device", kPassword);
  EXPECT_NE(base.Encrypt("device", "Alpha_Bravoz"), ref);
  EXPECT_NE(otherSalt.Encrypt("device", kPassword), ref);
  EXPECT_NE(otherIv.Encrypt("device", kPassword), ref);
}

}  // namespace
}  // namespace brimble
