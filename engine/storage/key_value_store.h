#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

// The persistent key-value store: per key one value, either a text or a 32-bit integer.
// A typed read of a key that is absent, or that holds the other type, gives the caller's
// fallback ("" and 0 unless given). Writes go through at once: when a Set or Delete returns
// true, the change survives a crash, so Save has nothing left to do.
class KeyValueStore {
 public:
  using Value = std::variant<std::string, int32_t>;

  virtual ~KeyValueStore() = default;

  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  bool Has(std::string_view key) const { return Load(key).has_value(); }

  // Each returns false (after logging) when the change could not be stored.
  bool SetString(std::string_view key, std::string_view value) {
    return Store(key, Value(std::string(value)));
  }
  bool SetInt(std::string_view key, int32_t value) { return Store(key, Value(value)); }
  bool Delete(std::string_view key) { return Erase(key); }

  // Kept for callers that flush at checkpoints; every write above is already durable.
  void Save() {}

 protected:
  virtual std::optional<Value> Load(std::string_view key) const = 0;
  virtual bool Store(std::string_view key, const Value& value) = 0;
  virtual bool Erase(std::string_view key) = 0;
};

}  // namespace eng
