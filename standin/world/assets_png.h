#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace standin {

// An 8-bit RGBA picture (rows top first) as a PNG file. The deflate stream uses stored blocks:
// valid PNG that any decoder reads, with no compression library needed.
std::string EncodeStoredPng(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace standin
