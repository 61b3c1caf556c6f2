/*
 * Implements the storage operations on an ordered map; none reports failure, and erasing an absent
 * key counts as success.
 */
#include "engine/storage/memory_key_value_store.h"

namespace eng {

std::optional<KeyValueStore::Value> MemoryKeyValueStore::Load(std::string_view key) const {
  // The map's transparent comparator finds a string_view without building a std::string.
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool MemoryKeyValueStore::Store(std::string_view key, const Value& value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
  return true;
}

bool MemoryKeyValueStore::Erase(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  return true;
}

}  // namespace eng
