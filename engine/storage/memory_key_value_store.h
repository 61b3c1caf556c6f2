#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/storage/key_value_store.h"

namespace eng {

// A store that lives in memory only, for tests and as a stand-in where no file can be used.
class MemoryKeyValueStore final : public KeyValueStore {
 protected:
  std::optional<Value> Load(std::string_view key) const override;
  bool Store(std::string_view key, const Value& value) override;
  bool Erase(std::string_view key) override;

 private:
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace eng
