#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/storage/key_value_store.h"

namespace brimble {

// The device's own identifier before it is enciphered. A desktop has no platform id, so each
// install makes a random UUID once. It names the install to the servers (the guest account is
// found by it); it is an identifier, not a secret.
//
// It lives in a small file of its own, written once and atomically, so that a damaged store
// that is moved aside does not take it and the device keeps its account. The store keeps a
// copy under "install id", which an install from before the file is read from.
class DeviceIdentifier {
 public:
  static constexpr const char* kKey = "install id";
  static constexpr const char* kFileName = "install-id";

  // With an empty `file` the store alone keeps it.
  static std::string Get(eng::KeyValueStore& store, const std::filesystem::path& file = {});

  // A random version-4 UUID in its 36-character text form.
  static std::string NewUuid();
  // Whether kept text can be an id: printable ASCII without blanks, as a UUID is.
  static bool IsUsable(std::string_view text);
  static constexpr size_t kMaxBytes = 64;
};

}  // namespace brimble
