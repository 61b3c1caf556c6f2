#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::assets {

// Files by URL in one folder, named by CacheFileName. Writes go to a temporary file that is
// renamed into place, so a crash never leaves half a picture under the final name.
class PictureCache {
 public:
  explicit PictureCache(std::filesystem::path folder, std::string extension = ".png");

  const std::filesystem::path& folder() const { return folder_; }
  // Where the file for `url` lives; always directly inside folder().
  std::filesystem::path PathFor(std::string_view url) const;
  bool Has(std::string_view url) const;
  // The file's bytes; nothing when it is missing or cannot be read.
  std::optional<std::string> Read(std::string_view url) const;
  // Creates the folder when needed. False with the reason in `error` when it cannot write.
  bool Write(std::string_view url, std::string_view bytes, std::string* error = nullptr) const;
  void Remove(std::string_view url) const;

 private:
  std::filesystem::path folder_;
  std::string extension_;
};

}  // namespace platform::assets
