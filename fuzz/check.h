#pragma once
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json.h"
#include "platform/json/ondemand.h"

// What the harnesses share: a broken property ends the run as a crash would, so that libFuzzer
// keeps the input.
namespace fuzz {

inline void Require(bool holds, std::string_view property, std::string_view detail = {}) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %.*s\n%.*s\n", static_cast<int>(property.size()),
               property.data(), static_cast<int>(detail.size()), detail.data());
  std::abort();
}

// A value read from `text` by the JSON helpers, written and read again, is what was read; and
// whatever the On-Demand reader takes, the helpers take too and read the same.
template <class T>
void CheckModel(std::string_view text) {
  using platform::json::FromJson;
  using platform::json::JsonCase;
  using platform::json::ToJson;
  std::optional<T> slow = FromJson<T>(text);
  simdjson::ondemand::parser parser;
  simdjson::padded_string padded(text);
  T fast{};
  if (platform::json::fast::ReadText(parser, padded, fast)) {
    Require(slow.has_value(), "the helpers read whatever the fast reader reads", text);
    Require(ToJson(fast) == ToJson(*slow), "both readers read the same value", text);
  }
  if (!slow) return;
  for (JsonCase names : {JsonCase::Declared, JsonCase::Camel}) {
    const std::string written = ToJson(*slow, names);
    std::optional<T> again = FromJson<T>(std::string_view(written));
    Require(again.has_value(), "a value read is read again once written", written);
    Require(ToJson(*again) == ToJson(*slow), "a value written and read again is equal", written);
  }
}

}  // namespace fuzz
