/*
 * Narrows the variant from Load to the type asked for, with the fallback covering both an absent
 * key and the other type.
 */
#include "engine/storage/key_value_store.h"

namespace eng {

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  std::optional<Value> v = Load(key);
  if (v) {
    // The loaded value is a local, so its text can be moved out.
    if (std::string* text = std::get_if<std::string>(&*v)) return std::move(*text);
  }
  return std::string(fallback);
}

int32_t KeyValueStore::GetInt(std::string_view key, int32_t fallback) const {
  std::optional<Value> v = Load(key);
  if (v) {
    if (const int32_t* number = std::get_if<int32_t>(&*v)) return *number;
  }
  return fallback;
}

}  // namespace eng
