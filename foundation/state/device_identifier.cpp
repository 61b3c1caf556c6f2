/*
 * Gives an install one lasting id, kept in a file and in the key-value store. A usable id in the
 * file wins and corrects the store. Otherwise the store's id is taken, or a new UUID if that is
 * unusable too, and the file is written from it.
 */
#include "foundation/state/device_identifier.h"

#include <optional>
#include <random>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"

#include "platform/crypto/crypto.h"

namespace brimble {

std::string DeviceIdentifier::Get(eng::KeyValueStore& store, const std::filesystem::path& file) {
  if (!file.empty()) {
    std::optional<std::string> kept = eng::ReadSmallFile(file, kMaxBytes);
    if (kept && IsUsable(*kept)) {
      if (store.GetString(kKey) != *kept) store.SetString(kKey, *kept);
      return *kept;
    }
  }
  std::string id = store.GetString(kKey);
  if (!IsUsable(id)) {
    id = NewUuid();
    store.SetString(kKey, id);
  }
  // With a file given, this point means it held no usable id, so it is written now. A failed write
  // costs only a warning, because the store already has the id.
  std::string failure;
  if (!file.empty() && !eng::WriteFileAtomically(file, id, &failure))
    eng::Log::Warning("the install id is kept in the store only (" + failure + ")");
  return id;
}

bool DeviceIdentifier::IsUsable(std::string_view text) {
  if (text.empty() || text.size() > kMaxBytes) return false;
  for (char c : text)
    if (c <= ' ' || c > '~') return false;
  return true;
}

std::string DeviceIdentifier::NewUuid() {
  auto random = platform::crypto::RandomBytes(16);
  platform::crypto::Bytes b = random ? *random : platform::crypto::Bytes(16);
  if (!random) {
    // The secure source failed: any random bits still make a usable install id.
    std::random_device rd;
    for (auto& byte : b) byte = static_cast<uint8_t>(rd());
  }
  // Only the top bits change: 0xab becomes 0x4b here, and 0xff becomes 0xbf on the next line.
  b[6] = static_cast<uint8_t>((b[6] & 0x0f) | 0x40);  // version 4
  b[8] = static_cast<uint8_t>((b[8] & 0x3f) | 0x80);  // RFC 4122 variant
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < b.size(); ++i) {
    // Hyphens before these bytes give the 8-4-4-4-12 grouping.
    if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
    out.push_back(digits[b[i] >> 4]);
    out.push_back(digits[b[i] & 15]);
  }
  return out;
}

}  // namespace brimble
