#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace standin {

// The member `name` of a request's JSON body, its name read without regard to case, as the
// real servers read bodies; null when `body` is not an object or has no such member.
const nlohmann::json* MemberIgnoringCase(const nlohmann::json& body, std::string_view name);

}  // namespace standin
