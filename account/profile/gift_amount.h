#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace brimble {

// What a gift amount field holds: nothing, a whole number (Latin, Persian or Arabic-Indic
// digits, an optional sign, blanks around it) that fits in 32 bits, or anything else.
struct GiftAmount {
  enum class Kind { Empty, Number, Invalid };
  Kind kind = Kind::Empty;
  int32_t value = 0;

  static GiftAmount Parse(std::string_view text);
  bool IsNumber() const { return kind == Kind::Number; }
};

}  // namespace brimble
