#pragma once
#include <string>

#include "engine/storage/key_value_store.h"

namespace brimble {

// The device's own identifier before it is enciphered. A desktop has no platform id, so each
// install makes a random UUID once and keeps it in local state under "install id". It names
// the install to the servers; it is an identifier, not a secret.
class DeviceIdentifier {
 public:
  static constexpr const char* kKey = "install id";

  static std::string Get(eng::KeyValueStore& store);

  // A random version-4 UUID in its 36-character text form.
  static std::string NewUuid();
};

}  // namespace brimble
