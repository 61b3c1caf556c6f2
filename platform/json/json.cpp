/*
 * Wraps nlohmann's parser and serializer: a parse exception becomes an empty optional with its
 * message, and output is written without indentation.
 */
#include "platform/json/json.h"

namespace platform::json {

std::optional<nlohmann::json> Parse(std::string_view text, std::string* error) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::string Dump(const OrderedJson& value) {
  return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace platform::json
