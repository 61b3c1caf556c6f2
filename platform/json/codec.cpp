/*
 * Helpers behind the JSON templates: member name matching that folds ASCII letters alone, and the
 * failure path, built from the innermost value outwards.
 */
#include "platform/json/codec.h"

namespace platform::json {
namespace {

bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}
char Lower(char c) {
  return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

void Prepend(std::string& path, std::string segment) {
  // A dot goes before a member but not before an index: "Id", then 2, then "Players" gives
  // "Players[2].Id".
  if (!path.empty() && path.front() != '[') segment += '.';
  path.insert(0, segment);
}

}  // namespace

std::string ToCamelCase(std::string_view name) {
  std::string out(name);
  // Lower the leading run of capitals, but leave the last one when it starts the next word.
  for (size_t i = 0; i < out.size() && IsUpper(out[i]); ++i) {
    // In "URLValue" this stops at V, as a small letter follows, giving "urlValue"; i > 0 still
    // lets "PlayerId" lose its first capital.
    if (i > 0 && i + 1 < out.size() && !IsUpper(out[i + 1])) break;
    out[i] = Lower(out[i]);
  }
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

bool ReadError::Fail(std::string why) {
  message = std::move(why);
  path.clear();
  return false;
}

void ReadError::Within(std::string_view member) {
  Prepend(path, std::string(member));
}

void ReadError::Within(size_t index) {
  Prepend(path, "[" + std::to_string(index) + "]");
}

std::string ReadError::Text() const {
  return path.empty() ? message : path + ": " + message;
}

}  // namespace platform::json
