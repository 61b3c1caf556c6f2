/*
 * Stores picture bytes on disk, one file per URL, and reads them back. Each operation works out
 * its path again through PathFor, so no index has to match the folder. Failures come back as
 * results: an empty optional, false, or nothing for Remove.
 */
#include "platform/assets/picture_cache.h"

#include <fstream>
#include <system_error>

#include "platform/assets/cache_name.h"

namespace platform::assets {

PictureCache::PictureCache(std::filesystem::path folder, std::string extension)
    : folder_(std::move(folder)), extension_(std::move(extension)) {}

std::filesystem::path PictureCache::PathFor(std::string_view url) const {
  return folder_ / CacheFileName(url, extension_);
}

bool PictureCache::Has(std::string_view url) const {
  std::error_code ec;
  // With an error code, a failed lookup counts as absent instead of throwing; a directory of that
  // name does not count either.
  return std::filesystem::is_regular_file(PathFor(url), ec);
}

std::optional<std::string> PictureCache::Read(std::string_view url) const {
  // Opened at the end, so the first position read is the file's size.
  std::ifstream in(PathFor(url), std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  // In one read: a byte at a time cost more than decoding the picture.
  std::string bytes(static_cast<size_t>(size), '\0');
  in.seekg(0);
  // A read that comes up short returns nothing rather than partial bytes.
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

bool PictureCache::Write(std::string_view url, std::string_view bytes, std::string* error) const {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) return fail("cannot make " + folder_.string() + ": " + ec.message());
  const std::filesystem::path target = PathFor(url);
  std::filesystem::path temporary = target;
  // Same folder as the target, so the rename stays within one file system.
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return fail("cannot open " + temporary.string());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Pushes buffered bytes out now, so that a full disk shows in the stream's state before the
    // rename. The enclosing block then closes the file.
    out.flush();
    if (!out) {
      out.close();
      std::filesystem::remove(temporary, ec);
      return fail("cannot write " + temporary.string());
    }
  }
  std::filesystem::rename(temporary, target, ec);
  if (ec) {
    // A second error code keeps the rename's own reason for the message below.
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return fail("cannot move " + temporary.string() + " into place: " + ec.message());
  }
  return true;
}

void PictureCache::Remove(std::string_view url) const {
  std::error_code ec;
  // Removing a file that is not there is not an error, and other failures are ignored.
  std::filesystem::remove(PathFor(url), ec);
}

}  // namespace platform::assets
