#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Puts `bytes` in `file` so that a crash at any moment leaves either no file or the whole new
// one: written beside it under a temporary name, synced, renamed into place, and the folder
// synced. The file is readable by its owner only. False, with the reason, when it could not.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string* failure = nullptr);

// A small file's whole content; nothing when it is missing, unreadable or over `maxBytes`.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, size_t maxBytes);

}  // namespace eng
