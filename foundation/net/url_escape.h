#pragma once
#include <string>
#include <string_view>

namespace brimble {

// `text` as one URL path segment or query value: every byte but letters, digits, "-", "_" and
// "~" is written as %XX (the dot too, so the text cannot become a "." or ".." step), so outside
// text can never add a path step, a query member or a fragment to the address it is put into.
std::string EscapeUrlSegment(std::string_view text);

}  // namespace brimble
