#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brimble {

// The cipher's settings, shared with the game's servers: the salt and IV of the string cipher
// and the password that enciphers the device identifier. They live in the settings file's
// "cipher" object ("salt", "iv", "deviceIdPassword"), not in code, and are never logged.
struct CipherSettings {
  std::string Salt;              // 16 ASCII characters
  std::string Vector;            // 16 ASCII characters: one AES block
  std::string DeviceIdPassword;  // any non-empty text
};

// No value, after one error log that names the fault but not the values, when the text is not
// JSON, the object or a member is missing, or a value has the wrong form.
std::optional<CipherSettings> ParseCipherSettings(std::string_view settingsJson);
std::optional<CipherSettings> LoadCipherSettings(const std::filesystem::path& settingsFile);

}  // namespace brimble
