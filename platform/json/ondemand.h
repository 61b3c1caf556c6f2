#pragma once
#include <simdjson.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/json/codec.h"

// Wire models read straight from simdjson's On-Demand values, for the hub's hot path: no DOM
// is built and nothing is copied but the values themselves. It reads what it accepts exactly as
// the JSON helpers of codec.h do (names without regard to case, unknown members ignored,
// missing ones at their defaults, null as empty where the helpers allow it, exact 64-bit
// integers), and it
// validates everything it passes over. It gives up (false) on anything out of the ordinary: a
// wrong type, a member given twice or in two spellings, a number out of range, malformed or too
// deeply nested JSON. The caller then reads the same text with the helpers, which decide and
// word the failure, so both readers always agree.
//
// A value read before may be read into again (the hub reuses its messages): it ends as a fresh
// one would, and its strings and lists keep their storage, so a steady stream of messages
// allocates nothing. After a failure the value is left half read.
namespace platform::json::fast {

namespace od = simdjson::ondemand;

// As deep as the hub's messages may nest.
constexpr int kMaxDepth = 64;

// Whether nothing but white space follows the value just read.
inline bool AtEnd(od::document& doc) {
  return doc.current_location().error() == simdjson::OUT_OF_BOUNDS;
}

// Validates a value without keeping it.
inline bool Skip(od::value value, int depth) {
  if (depth > kMaxDepth) return false;
  od::json_type type;
  if (value.type().get(type)) return false;
  switch (type) {
    case od::json_type::array: {
      od::array array;
      if (value.get_array().get(array)) return false;
      for (auto item : array) {
        od::value v;
        if (item.get(v) || !Skip(v, depth + 1)) return false;
      }
      return true;
    }
    case od::json_type::object: {
      od::object object;
      if (value.get_object().get(object)) return false;
      for (auto member : object) {
        od::field field;
        std::string_view key;
        if (std::move(member).get(field) || field.unescaped_key().get(key) ||
            !Skip(field.value(), depth + 1))
          return false;
      }
      return true;
    }
    case od::json_type::number: {
      double number;
      return !value.get_double().get(number);
    }
    case od::json_type::string: {
      std::string_view text;
      return !value.get_string().get(text);
    }
    case od::json_type::boolean: {
      bool flag;
      return !value.get_bool().get(flag);
    }
    case od::json_type::null: {
      bool null = false;
      return !value.is_null().get(null) && null;
    }
  }
  return false;
}

inline bool IsNull(od::value& value, bool& null) {
  od::json_type type;
  if (value.type().get(type)) return false;
  null = type == od::json_type::null;
  if (!null) return true;
  bool really = false;
  return !value.is_null().get(really) && really;
}

// What the helpers make of a value that is null or missing; false where they fail.
template <class T>
bool ReadNull(T& out) {
  if constexpr (std::is_same_v<T, std::string> || IsVector<T>::value || IsTextMap<T>::value) {
    out.clear();
    return true;
  } else if constexpr (IsOptional<T>::value) {
    out.reset();
    return true;
  } else if constexpr (Model<T>) {
    out = T{};
    return true;
  } else {
    return false;
  }
}

template <class I>
bool ReadInteger(od::value& value, I& out) {
  // The common case first: a failed attempt leaves the value to be read again.
  if (int64_t n; !value.get_int64().get(n)) {
    if (!std::in_range<I>(n)) return false;
    out = static_cast<I>(n);
    return true;
  }
  od::number_type type;
  if (value.get_number_type().get(type)) return false;
  if (type == od::number_type::signed_integer) {
    int64_t n;
    if (value.get_int64().get(n) || !std::in_range<I>(n)) return false;
    out = static_cast<I>(n);
    return true;
  }
  if (type == od::number_type::unsigned_integer) {
    uint64_t n;
    if (value.get_uint64().get(n) || !std::in_range<I>(n)) return false;
    out = static_cast<I>(n);
    return true;
  }
  // A whole number written with a fraction or exponent still counts, as with the helpers.
  double f;
  if (value.get_double().get(f)) return false;
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (std::trunc(f) != f || f < -kLimit || f >= kLimit ||
      !std::in_range<I>(static_cast<int64_t>(f)))
    return false;
  out = static_cast<I>(f);
  return true;
}

template <class T>
bool Read(od::value value, T& out, int depth);

// Calls `visit(field)` with the model's field number `index`.
template <class Fields, class F, size_t... I>
void VisitField(const Fields& fields, size_t index, F&& visit, std::index_sequence<I...>) {
  (void)((I == index ? (visit(std::get<I>(fields)), true) : false) || ...);
}

constexpr char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

template <class T>
struct ModelNames {
  static constexpr auto fields = JsonFields(static_cast<const T*>(nullptr));
  static constexpr size_t count = std::tuple_size_v<std::remove_const_t<decltype(fields)>>;
  static constexpr auto names = []<size_t... I>(std::index_sequence<I...>) {
    return std::array<std::string_view, count>{std::get<I>(fields).name...};
  }
  (std::make_index_sequence<count>{});
  // Whether no two names differ in case alone: a member name then fits one field at most.
  static constexpr bool distinct = [] {
    for (size_t i = 0; i < count; ++i)
      for (size_t j = i + 1; j < count; ++j)
        if (SameIgnoringCase(names[i], names[j])) return false;
    return true;
  }();
};

// The field a member name stands for: the one named so exactly, else the one named so without
// regard to case. -1 for none, -2 when the name fits more than one field. Members mostly come in
// declared order, so the search starts at `hint`.
template <class T>
int MatchField(std::string_view key, size_t hint) {
  using M = ModelNames<T>;
  if constexpr (M::distinct) {
    for (size_t k = 0; k < M::count; ++k) {
      const size_t i = hint + k < M::count ? hint + k : hint + k - M::count;
      if (SameIgnoringCase(M::names[i], key)) return static_cast<int>(i);
    }
    return -1;
  } else {
    int exact = -1, loose = -1, looseCount = 0;
    for (size_t i = 0; i < M::count; ++i) {
      if (M::names[i] == key) {
        exact = static_cast<int>(i);
      } else if (SameIgnoringCase(M::names[i], key)) {
        loose = static_cast<int>(i);
        ++looseCount;
      }
    }
    if (exact >= 0) return looseCount == 0 ? exact : -2;
    if (looseCount > 1) return -2;
    return loose;
  }
}

// A default T, whose members a model's missing members are assigned from: assignment keeps
// what storage the member has.
template <class T>
const T& Defaults() {
  static const T value{};
  return value;
}

template <class T>
bool ReadModel(od::value& value, T& out, int depth) {
  static constexpr auto fields = JsonFields(static_cast<const T*>(nullptr));
  constexpr size_t kCount = std::tuple_size_v<std::remove_const_t<decltype(fields)>>;
  using Indices = std::make_index_sequence<kCount>;
  od::object object;
  if (value.get_object().get(object)) return false;
  std::array<bool, kCount> seen{};
  size_t hint = 0;
  for (auto member : object) {
    od::field field;
    std::string_view key;
    if (std::move(member).get(field) || field.unescaped_key().get(key)) return false;
    const int index = MatchField<T>(key, hint);
    if (index == -1) {
      if (!Skip(field.value(), depth + 1)) return false;
      continue;
    }
    // A member given twice: which one counts is for the helpers to say.
    if (index < 0 || seen[static_cast<size_t>(index)]) return false;
    seen[static_cast<size_t>(index)] = true;
    hint = static_cast<size_t>(index) + 1 < kCount ? static_cast<size_t>(index) + 1 : 0;
    bool ok = false;
    VisitField(
        fields, static_cast<size_t>(index),
        [&](const auto& f) { ok = Read(field.value(), out.*(f.member), depth + 1); }, Indices{});
    if (!ok) return false;
  }
  [&]<size_t... I>(std::index_sequence<I...>) {
    ((seen[I]
          ? void()
          : void(out.*(std::get<I>(fields).member) = Defaults<T>().*(std::get<I>(fields).member))),
     ...);
  }
  (Indices{});
  return true;
}

template <class T>
bool Read(od::value value, T& out, int depth) {
  if (depth > kMaxDepth) return false;
  if constexpr (std::is_same_v<T, bool>) {
    bool flag;
    if (value.get_bool().get(flag)) return false;
    out = flag;
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    if (!ReadInteger(value, number)) return false;
    out = static_cast<T>(number);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return ReadInteger(value, out);
  } else if constexpr (std::is_floating_point_v<T>) {
    double number;
    if (value.get_double().get(number) || !FitsFloat<T>(number)) return false;
    out = static_cast<T>(number);
    return true;
  } else if constexpr (std::is_same_v<T, DateTime>) {
    std::string_view text;
    if (value.get_string().get(text)) return false;
    std::optional<DateTime> parsed = ParseIso8601(text);
    if (!parsed) return false;
    out = *parsed;
    return true;
  } else {
    bool null = false;
    if (!IsNull(value, null)) return false;
    if (null) return ReadNull(out);
    if constexpr (std::is_same_v<T, std::string>) {
      std::string_view text;
      if (value.get_string().get(text)) return false;
      out.assign(text);
      return true;
    } else if constexpr (IsOptional<T>::value) {
      // Assigned, not emplaced: clang 14 cannot tell that a nested model is default
      // constructible while its enclosing model is still being declared.
      if (!out) out = typename T::value_type{};
      return Read(value, *out, depth);
    } else if constexpr (IsVector<T>::value) {
      od::array array;
      if (value.get_array().get(array)) return false;
      if constexpr (std::is_same_v<typename T::value_type, bool>) {
        out.clear();
        for (auto element : array) {
          od::value v;
          bool item = false;
          if (element.get(v) || !Read(v, item, depth + 1)) return false;
          out.push_back(item);
        }
      } else {
        // Read over the elements already there, which keeps their storage too.
        size_t count = 0;
        for (auto element : array) {
          od::value v;
          if (element.get(v)) return false;
          if (count == out.size()) out.emplace_back();
          if (!Read(v, out[count], depth + 1)) return false;
          ++count;
        }
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(count), out.end());
      }
      return true;
    } else if constexpr (IsTextMap<T>::value) {
      od::object object;
      if (value.get_object().get(object)) return false;
      out.clear();
      for (auto member : object) {
        od::field field;
        std::string_view key;
        if (std::move(member).get(field) || field.unescaped_key().get(key)) return false;
        std::string name(key);
        typename T::mapped_type item{};
        if (!Read(field.value(), item, depth + 1)) return false;
        out.insert_or_assign(std::move(name), std::move(item));
      }
      return true;
    } else if constexpr (Model<T>) {
      return ReadModel(value, out, depth);
    } else {
      static_assert(sizeof(T) == 0, "no JSON form for this type: declare it with BRIMBLE_JSON");
    }
  }
}

// A hub message's positional arguments into `out`; missing ones read as null, extra ones are
// validated and ignored. `count` gets how many there were.
template <class... Args>
bool ReadArguments(od::array& arguments, std::tuple<Args...>& out, size_t* count = nullptr) {
  size_t index = 0;
  for (auto element : arguments) {
    od::value v;
    if (element.get(v)) return false;
    bool ok = true;
    if (index < sizeof...(Args)) {
      [&]<size_t... I>(std::index_sequence<I...>) {
        (void)((I == index ? (ok = Read(v, std::get<I>(out), 1), true) : false) || ...);
      }
      (std::index_sequence_for<Args...>{});
    } else {
      ok = Skip(v, 1);
    }
    if (!ok) return false;
    ++index;
  }
  if (count) *count = index;
  bool ok = true;
  [&]<size_t... I>(std::index_sequence<I...>) {
    ((I >= index ? (ok = ok && ReadNull(std::get<I>(out))) : false), ...);
  }
  (std::index_sequence_for<Args...>{});
  return ok;
}

template <class T>
struct OptionalValue {
  using type = T;
};
template <class T>
struct OptionalValue<std::optional<T>> {
  using type = T;
};

// A whole JSON text as one value of T; `text` must be followed by simdjson::SIMDJSON_PADDING
// readable bytes (a padded_string does that).
template <class T>
bool ReadText(od::parser& parser, simdjson::padded_string_view text, T& out) {
  od::document doc;
  if (parser.iterate(text).get(doc)) return false;
  // A root value is read as one inside a container, which simdjson takes on trust: a scalar
  // root, or a container read as another kind, would break it. Those are left to the helpers.
  od::json_type type;
  if (doc.type().get(type)) return false;
  using Plain = typename OptionalValue<T>::type;
  const bool fits = type == od::json_type::object  ? Model<Plain> || IsTextMap<Plain>::value
                    : type == od::json_type::array ? IsVector<Plain>::value
                                                   : false;
  if (!fits) return false;
  od::value value;
  if (doc.get_value().get(value) || !Read(value, out, 0)) return false;
  return AtEnd(doc);
}

}  // namespace platform::json::fast
