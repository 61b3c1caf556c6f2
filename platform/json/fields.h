#pragma once
#include <string_view>
#include <tuple>

// Declaring a model's members once for both reading and writing.
//
// The common case, wire names equal to the member names:
//
//   struct TableInfo { int64_t Id = 0; std::string Name; std::optional<int> Seats; };
//   BRIMBLE_JSON(TableInfo, Id, Name, Seats)
//
// Where a wire name differs, write the function the macro would write, with explicit names:
//
//   constexpr auto JsonFields(const Badge*) {
//     using platform::json::Field;
//     return std::tuple{Field("IconId", &Badge::Icon), Field("FrameId", &Badge::Frame)};
//   }
//
// Either goes in the model's namespace, after the model; members are written in this order.
namespace platform::json {

template <class Class, class Member>
struct Field {
  constexpr Field(std::string_view wireName, Member Class::*pointer)
      : name(wireName), member(pointer) {}
  std::string_view name;
  Member Class::*member;
};

// A type whose members are declared with BRIMBLE_JSON or a JsonFields function.
template <class T>
concept Model = requires(const T* p) {
  JsonFields(p);
};

}  // namespace platform::json

#define BRIMBLE_JSON(Type, ...)                                                        \
  constexpr auto JsonFields(const Type*) {                                             \
    return std::tuple{BRIMBLE_JSON_FOR_EACH_(BRIMBLE_JSON_FIELD_, Type, __VA_ARGS__)}; \
  }

#define BRIMBLE_JSON_FIELD_(Type, member) ::platform::json::Field(#member, &Type::member)

// Applies `macro(context, x)` to each argument, separated by commas (up to 256 arguments).
#define BRIMBLE_JSON_FOR_EACH_(macro, context, ...) \
  __VA_OPT__(BRIMBLE_JSON_EXPAND_(BRIMBLE_JSON_EACH_(macro, context, __VA_ARGS__)))
#define BRIMBLE_JSON_EACH_(macro, context, first, ...) \
  macro(context, first)                                \
      __VA_OPT__(, BRIMBLE_JSON_EACH_AGAIN_ BRIMBLE_JSON_PARENS_(macro, context, __VA_ARGS__))
#define BRIMBLE_JSON_PARENS_ ()
#define BRIMBLE_JSON_EACH_AGAIN_() BRIMBLE_JSON_EACH_
#define BRIMBLE_JSON_EXPAND_(...) \
  BRIMBLE_JSON_EXPAND4_(          \
      BRIMBLE_JSON_EXPAND4_(BRIMBLE_JSON_EXPAND4_(BRIMBLE_JSON_EXPAND4_(__VA_ARGS__))))
#define BRIMBLE_JSON_EXPAND4_(...) \
  BRIMBLE_JSON_EXPAND3_(           \
      BRIMBLE_JSON_EXPAND3_(BRIMBLE_JSON_EXPAND3_(BRIMBLE_JSON_EXPAND3_(__VA_ARGS__))))
#define BRIMBLE_JSON_EXPAND3_(...) \
  BRIMBLE_JSON_EXPAND2_(           \
      BRIMBLE_JSON_EXPAND2_(BRIMBLE_JSON_EXPAND2_(BRIMBLE_JSON_EXPAND2_(__VA_ARGS__))))
#define BRIMBLE_JSON_EXPAND2_(...) \
  BRIMBLE_JSON_EXPAND1_(           \
      BRIMBLE_JSON_EXPAND1_(BRIMBLE_JSON_EXPAND1_(BRIMBLE_JSON_EXPAND1_(__VA_ARGS__))))
#define BRIMBLE_JSON_EXPAND1_(...) __VA_ARGS__
