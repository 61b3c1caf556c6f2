/*
 * Replaces a file as a whole by filling a sibling and renaming it over the target, and reads files
 * back under a size limit. Both functions hold their descriptors in a small owner class, so early
 * returns close them too. The writer closes its descriptor by hand, because a failed close must
 * stop the rename.
 */
#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {
namespace {

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Gives up ownership first, so the destructor cannot close the same number again after another
  // open has been given it.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    // EINTR means a signal came before any byte was taken. A short write is normal too: if 4 of 10
    // bytes are taken, the next pass offers the other 6.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string* failure) {
  auto fail = [&](const std::string& what) {
    if (failure) *failure = what + ": " + std::strerror(errno);
    return false;
  };
  std::filesystem::path temporary = file;
  temporary += ".new";
  Fd out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  if (out.get() < 0) return fail("cannot create " + temporary.string());
  if (!WriteAll(out.get(), bytes) || ::fsync(out.get()) != 0 || !out.Close()) {
    // The message is built before unlink, which may overwrite errno.
    const bool failed = fail("cannot write " + temporary.string());
    ::unlink(temporary.c_str());
    return failed;
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const bool failed = fail("cannot move " + temporary.string() + " into place");
    ::unlink(temporary.c_str());
    return failed;
  }
  // The rename itself survives a power cut only once the folder is synced.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return true;
}

std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, size_t maxBytes) {
  Fd in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) return std::nullopt;
  std::string content;
  char buffer[512];
  for (;;) {
    const ssize_t n = ::read(in.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return content;
    // Exactly maxBytes is accepted. With a limit of 600, reads of 512 and then 100 bytes make 612,
    // so nothing is returned.
    if (content.size() + static_cast<size_t>(n) > maxBytes) return std::nullopt;
    content.append(buffer, static_cast<size_t>(n));
  }
}

}  // namespace eng
