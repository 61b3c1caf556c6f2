#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Cryptographic primitives on libcrypto, so that feature code never includes its headers.
namespace platform::crypto {

using Bytes = std::vector<uint8_t>;
using Sha1Digest = std::array<uint8_t, 20>;

inline std::span<const uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

Sha1Digest Sha1(std::span<const uint8_t> data);

// AES with a 256-bit key in CBC mode with PKCS#7 padding. No value when the key is not 32 bytes,
// the IV not 16, or (deciphering) the padding or length is wrong.
std::optional<Bytes> Aes256CbcEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                      std::span<const uint8_t> plain);
std::optional<Bytes> Aes256CbcDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                      std::span<const uint8_t> cipher);

// Standard alphabet with padding, no line breaks.
std::string Base64Encode(std::span<const uint8_t> data);
// No value for text that is not well-formed padded Base64.
std::optional<Bytes> Base64Decode(std::string_view text);

// Bytes from the operating system's secure random source; no value if it fails.
std::optional<Bytes> RandomBytes(size_t count);

}  // namespace platform::crypto
