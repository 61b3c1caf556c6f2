#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/codec.h"

// JSON for wire and stored models. Writing: members in declared order, empty optionals as
// null, enums as numbers. Reading: member names matched without regard to case, unknown
// members ignored, missing ones left as they were, and a wrong type is a failure with a
// reason ("Players[2].Id: expected an integer, found string"), never an exception.
namespace platform::json {

// Parses text; on failure returns nothing and puts the reason in *error.
std::optional<nlohmann::json> Parse(std::string_view text, std::string* error = nullptr);
// Compact text. Invalid UTF-8 inside texts is replaced by U+FFFD rather than failing.
std::string Dump(const OrderedJson& value);

template <class T>
OrderedJson ToJsonValue(const T& value, JsonCase names = JsonCase::Declared) {
  OrderedJson out;
  WriteValue(value, out, names);
  return out;
}

template <class T>
std::string ToJson(const T& value, JsonCase names = JsonCase::Declared) {
  return Dump(ToJsonValue(value, names));
}

// Reads into `out`, whose members missing from the JSON keep their values. After a failure
// `out` may hold part of what was read.
template <class T, JsonValue J>
bool FromJson(const J& json, T& out, std::string* error = nullptr) {
  ReadError failure;
  if (ReadValue(json, out, failure)) return true;
  if (error) *error = failure.Text();
  return false;
}

template <class T, JsonValue J>
std::optional<T> FromJson(const J& json, std::string* error = nullptr) {
  T value{};
  if (!FromJson(json, value, error)) return std::nullopt;
  return value;
}

template <class T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
  std::optional<nlohmann::json> parsed = Parse(text, error);
  if (!parsed) return std::nullopt;
  return FromJson<T>(*parsed, error);
}

}  // namespace platform::json
