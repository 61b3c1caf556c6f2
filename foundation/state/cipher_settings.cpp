/*
 * Turns the settings file into checked cipher settings, or into no value. Loading reads the whole
 * file and hands its text to the parser, which first collects the three members and then checks
 * their form. Every failure leaves through one helper that logs the reason, so a caller gets
 * either a complete set or one error line.
 */
#include "foundation/state/cipher_settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace brimble {
namespace {

// The range 0x21 to 0x7e leaves out the blank, control codes and non-ASCII bytes, so 16 bytes are
// also 16 characters.
bool IsBlockText(const std::string& text) {
  if (text.size() != 16) return false;
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7e) return false;
  return true;
}

std::optional<CipherSettings> Fail(std::string_view why) {
  eng::Log::Error(std::string("Cipher settings: ") + std::string(why));
  return std::nullopt;
}

}  // namespace

std::optional<CipherSettings> ParseCipherSettings(std::string_view settingsJson) {
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // line turns into an ordinary failure.
  nlohmann::json root = nlohmann::json::parse(settingsJson, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return Fail("the settings are not a JSON object");
  auto cipher = root.find("cipher");
  if (cipher == root.end() || !cipher->is_object()) return Fail("no \"cipher\" object");

  CipherSettings out;
  const std::pair<const char*, std::string*> members[] = {
      {"salt", &out.Salt}, {"iv", &out.Vector}, {"deviceIdPassword", &out.DeviceIdPassword}};
  for (const auto& [name, field] : members) {
    auto it = cipher->find(name);
    if (it == cipher->end() || !it->is_string())
      return Fail(std::string("\"") + name + "\" is missing or not a text");
    *field = it->get<std::string>();
  }
  if (!IsBlockText(out.Salt)) return Fail("\"salt\" must be 16 ASCII characters");
  if (!IsBlockText(out.Vector)) return Fail("\"iv\" must be 16 ASCII characters");
  if (out.DeviceIdPassword.empty()) return Fail("\"deviceIdPassword\" is empty");
  return out;
}

std::optional<CipherSettings> LoadCipherSettings(const std::filesystem::path& settingsFile) {
  std::ifstream in(settingsFile, std::ios::binary);
  if (!in) return Fail("cannot read " + settingsFile.string());
  std::ostringstream text;
  text << in.rdbuf();
  return ParseCipherSettings(text.str());
}

}  // namespace brimble
