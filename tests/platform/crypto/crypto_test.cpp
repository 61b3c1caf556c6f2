/*
 * Checks the hashing, AES-256-CBC, Base64 and random byte functions against known answers and
 * malformed input. Hex and FromHex turn bytes into readable text and back, so that keys and
 * expected results can be written as hex. The functions that can fail return a value that may be
 * absent, and the tests assert it is there before reading it.
 */
#include "platform/crypto/crypto.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::crypto {
namespace {

// The high four bits come first, so 0xa9 gives "a9", always two lowercase digits a byte.
std::string Hex(std::span<const uint8_t> bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (uint8_t b : bytes) {
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 15]);
  }
  return out;
}

Bytes FromHex(std::string_view hex) {
  Bytes out;
  // Comparing i + 1 with the size drops an odd last digit and copes with empty text, where size()
  // - 1 would wrap around. Text that doesn't start like a hex number makes std::stoi throw.
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

TEST(Sha1, KnownDigests) {
  EXPECT_EQ(Hex(Sha1(AsBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Hex(Sha1(AsBytes(""))), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

// Expected ciphertexts come from `openssl enc -aes-256-cbc -K <key> -iv <iv>`.
struct AesCase {
  std::string plain;
  // Two digits a byte, so one 16-byte block is 32 digits: "hello world" (11 bytes) fills one
  // block, the 16-byte text two.
  std::string cipherHex;
};

class Aes256Cbc : public testing::TestWithParam<AesCase> {
 protected:
  Bytes key = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  Bytes iv = FromHex("0f0e0d0c0b0a09080706050403020100");
};

TEST_P(Aes256Cbc, MatchesOpensslAndDeciphersBack) {
  const AesCase& c = GetParam();
  auto cipher = Aes256CbcEncrypt(key, iv, AsBytes(c.plain));
  ASSERT_TRUE(cipher);
  EXPECT_EQ(Hex(*cipher), c.cipherHex);
  auto plain = Aes256CbcDecrypt(key, iv, *cipher);
  ASSERT_TRUE(plain);
  EXPECT_EQ(std::string(plain->begin(), plain->end()), c.plain);
}

INSTANTIATE_TEST_SUITE_P(
    Known, Aes256Cbc,
    testing::Values(AesCase{"", "daf015b15d25544a9510b84fb6d94efd"},
                    AesCase{"hello world", "7e9a97128ef0b4a45935313b08430fda"},
                    // a full block still gets a whole block of padding
                    AesCase{"exactly16bytes!!",
                            "555a1d49f1ba09c99e5e18e4dad4f2a3081581b2f705a27623b7dff624c04836"}));

TEST(Aes256CbcErrors, WrongSizesAndBadPaddingGiveNoValue) {
  Bytes key(32, 1), iv(16, 2);
  EXPECT_FALSE(Aes256CbcEncrypt(Bytes(31, 1), iv, AsBytes("x")));
  EXPECT_FALSE(Aes256CbcEncrypt(key, Bytes(15, 2), AsBytes("x")));
  EXPECT_FALSE(Aes256CbcDecrypt(key, iv, Bytes(15, 0)));  // not a whole block
  auto cipher = Aes256CbcEncrypt(key, iv, AsBytes("secret"));
  ASSERT_TRUE(cipher);
  // The padding check is the only sign of a wrong key here. About one wrong key in 256 leaves
  // valid padding by chance, so new values for the key, iv or text may need another wrong key.
  EXPECT_FALSE(Aes256CbcDecrypt(Bytes(32, 9), iv, *cipher));  // wrong key breaks the padding
}

TEST(Base64, Rfc4648VectorsBothWays) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64Encode(AsBytes(plain)), encoded);
    auto decoded = Base64Decode(encoded);
    ASSERT_TRUE(decoded) << encoded;
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
  }
  // These 24 bits split into the six-bit values 62, 63, 62, 63, which covers the two symbols of
  // the alphabet that the vectors above don't reach.
  Bytes high{0xfb, 0xff, 0xbf};
  EXPECT_EQ(Base64Encode(high), "+/+/");
}

TEST(Base64, MalformedTextGivesNoValue) {
  // Covers missing, excess, leading and mid-text padding, and whitespace, which is refused rather
  // than skipped.
  for (const char* bad : {"Zg=", "Zg=a", "Z===", "Zm 9", "Zm9v\n", "=Zm9", "Zg==Zm9v"})
    EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(RandomBytes, GivesTheCountAsked) {
  auto a = RandomBytes(16);
  auto b = RandomBytes(16);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->size(), 16u);
  // Two 16-byte draws match by chance once in 2^128, so equal results mean the source repeats
  // itself.
  EXPECT_NE(*a, *b);
}

}  // namespace
}  // namespace platform::crypto
