#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/date_time.h"
#include "platform/json/fields.h"
#include "platform/json/iso_date_time.h"

// Reading and writing values of supported types: bool, integers (64-bit exact), floating
// point, enums (as their numbers), std::string, DateTime (ISO 8601 text), std::optional,
// std::vector, std::map with text keys, and models (see fields.h).
namespace platform::json {

// Member names as declared, or with the leading capitals lowered ("PlayerId" -> "playerId").
enum class JsonCase { Declared, Camel };

using OrderedJson = nlohmann::ordered_json;

template <class J>
concept JsonValue = nlohmann::detail::is_basic_json<J>::value;

// "PlayerId" -> "playerId", "ID" -> "id", "URLValue" -> "urlValue".
std::string ToCamelCase(std::string_view name);
// ASCII letters compared without regard to case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Where and why a read failed; the path is built as the failure unwinds ("Players[2].Id").
struct ReadError {
  std::string path;
  std::string message;
  bool Fail(std::string why);  // returns false
  void Within(std::string_view member);
  void Within(size_t index);
  std::string Text() const;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsTextMap : std::false_type {};
template <class T, class C, class A>
struct IsTextMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
void WriteValue(const T& value, OrderedJson& out, JsonCase names);
template <JsonValue J, class T>
bool ReadValue(const J& in, T& out, ReadError& error);

// The member of an object named `name`: exactly if present, else without regard to case.
template <JsonValue J>
const J* FindMember(const J& object, std::string_view name) {
  auto exact = object.find(name);
  if (exact != object.end()) return &*exact;
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (EqualsIgnoreCase(it.key(), name)) return &*it;
  }
  return nullptr;
}

// Whether a number read as double is a value of T: a float member takes nothing beyond the
// float range (the conversion would be undefined), and no member takes an infinity, which the
// writer could never write back.
template <class T>
bool FitsFloat(double number) {
  return std::isfinite(number) && std::fabs(number) <= std::numeric_limits<T>::max();
}

template <class I, JsonValue J>
bool ReadInteger(const J& in, I& out, ReadError& error) {
  if (const auto* u = in.template get_ptr<const typename J::number_unsigned_t*>()) {
    if (!std::in_range<I>(*u)) return error.Fail("integer " + std::to_string(*u) + " out of range");
    out = static_cast<I>(*u);
    return true;
  }
  if (const auto* s = in.template get_ptr<const typename J::number_integer_t*>()) {
    if (!std::in_range<I>(*s)) return error.Fail("integer " + std::to_string(*s) + " out of range");
    out = static_cast<I>(*s);
    return true;
  }
  if (const auto* f = in.template get_ptr<const typename J::number_float_t*>()) {
    // A whole number written with a fraction or exponent ("3.0", "1e3") still counts.
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (std::trunc(*f) == *f && *f >= -kLimit && *f < kLimit &&
        std::in_range<I>(static_cast<int64_t>(*f))) {
      out = static_cast<I>(*f);
      return true;
    }
    return error.Fail("expected an integer, found " + in.dump());
  }
  return error.Fail(std::string("expected an integer, found ") + in.type_name());
}

template <class T>
void WriteValue(const T& value, OrderedJson& out, JsonCase names) {
  if constexpr (std::is_same_v<T, bool>) {
    out = value;
  } else if constexpr (std::is_enum_v<T>) {
    WriteValue(static_cast<std::underlying_type_t<T>>(value), out, names);
  } else if constexpr (std::is_integral_v<T>) {
    if constexpr (std::is_signed_v<T>) {
      out = static_cast<int64_t>(value);
    } else {
      out = static_cast<uint64_t>(value);
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    out = static_cast<double>(value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    out = std::string_view(value);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    out = FormatIso8601(value);
  } else if constexpr (IsOptional<T>::value) {
    if (value) {
      WriteValue(*value, out, names);
    } else {
      out = nullptr;
    }
  } else if constexpr (IsVector<T>::value) {
    out = OrderedJson::array();
    for (const auto& item : value) WriteValue(item, out.emplace_back(), names);
  } else if constexpr (IsTextMap<T>::value) {
    out = OrderedJson::object();
    for (const auto& [key, item] : value) WriteValue(item, out[key], names);
  } else if constexpr (Model<T>) {
    out = OrderedJson::object();
    std::apply(
        [&](const auto&... field) {
          ((WriteValue(
               value.*(field.member),
               out[names == JsonCase::Camel ? ToCamelCase(field.name) : std::string(field.name)],
               names)),
           ...);
        },
        JsonFields(static_cast<const T*>(nullptr)));
  } else {
    static_assert(sizeof(T) == 0, "no JSON form for this type: declare it with BRIMBLE_JSON");
  }
}

// Reference-like values (text, lists, maps, models) read null as empty, as their senders mean
// it; plain values (numbers, flags, enums, dates) fail on null, as they cannot be empty.
template <JsonValue J, class T>
bool ReadValue(const J& in, T& out, ReadError& error) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!in.is_boolean())
      return error.Fail(std::string("expected true or false, found ") + in.type_name());
    out = in.template get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    if (!ReadInteger(in, number, error)) return false;
    out = static_cast<T>(number);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return ReadInteger(in, out, error);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!in.is_number())
      return error.Fail(std::string("expected a number, found ") + in.type_name());
    const double number = in.template get<double>();
    if (!FitsFloat<T>(number))
      return error.Fail(std::string("expected a number within the range of ") +
                        (sizeof(T) == sizeof(float) ? "float" : "double") + ", found " +
                        (std::isfinite(number) ? in.dump() : std::string("one out of range")));
    out = static_cast<T>(number);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (in.is_null()) {
      out.clear();
      return true;
    }
    if (!in.is_string()) return error.Fail(std::string("expected text, found ") + in.type_name());
    out = in.template get_ref<const std::string&>();
    return true;
  } else if constexpr (std::is_same_v<T, DateTime>) {
    if (!in.is_string())
      return error.Fail(std::string("expected a date-time, found ") + in.type_name());
    std::optional<DateTime> parsed = ParseIso8601(in.template get_ref<const std::string&>());
    if (!parsed) return error.Fail("not a date-time: " + in.dump());
    out = *parsed;
    return true;
  } else if constexpr (IsOptional<T>::value) {
    if (in.is_null()) {
      out.reset();
      return true;
    }
    typename T::value_type value{};
    if (!ReadValue(in, value, error)) return false;
    out = std::move(value);
    return true;
  } else if constexpr (IsVector<T>::value) {
    out.clear();
    if (in.is_null()) return true;
    if (!in.is_array()) return error.Fail(std::string("expected a list, found ") + in.type_name());
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
      typename T::value_type item{};
      if (!ReadValue(in[i], item, error)) {
        error.Within(i);
        return false;
      }
      out.push_back(std::move(item));
    }
    return true;
  } else if constexpr (IsTextMap<T>::value) {
    out.clear();
    if (in.is_null()) return true;
    if (!in.is_object())
      return error.Fail(std::string("expected an object, found ") + in.type_name());
    for (auto it = in.begin(); it != in.end(); ++it) {
      typename T::mapped_type item{};
      if (!ReadValue(*it, item, error)) {
        error.Within(it.key());
        return false;
      }
      out.insert_or_assign(it.key(), std::move(item));
    }
    return true;
  } else if constexpr (Model<T>) {
    if (in.is_null()) {
      out = T{};
      return true;
    }
    if (!in.is_object())
      return error.Fail(std::string("expected an object, found ") + in.type_name());
    return std::apply(
        [&](const auto&... field) {
          auto readOne = [&](const auto& f) {
            const J* member = FindMember(in, f.name);
            if (!member) return true;  // missing: keep the default
            if (ReadValue(*member, out.*(f.member), error)) return true;
            error.Within(f.name);
            return false;
          };
          return (readOne(field) && ...);
        },
        JsonFields(static_cast<const T*>(nullptr)));
  } else {
    static_assert(sizeof(T) == 0, "no JSON form for this type: declare it with BRIMBLE_JSON");
  }
}

}  // namespace platform::json
