// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace corvalet::picture {

namespace {

namespace fs = std::filesystem;

std::string reason() {
  return std::strerror(errno);
}

// Closes the descriptor on every way out.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // The close's own result: some file systems report a lost write only here.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_ = -1;
};

bool write_all(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

// The path that a chain of links ends at (the path itself when it is not a
// link), so that a link stays a link and the file it leads to is replaced.
fs::path final_path(fs::path path) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) return path;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

bool write_in_place(const std::string& path, std::span<const std::uint8_t> bytes,
                    std::string& error) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0 || !write_all(fd.get(), bytes) || !fd.close()) {
    error = reason();
    return false;
  }
  return true;
}

bool replace_file(const fs::path& target, const struct stat* existing,
                  std::span<const std::uint8_t> bytes, std::string& error) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // Hidden, and short enough for any name: a long name is cut.
  const std::string name = target.filename().string().substr(0, 200);
  std::string temp = (folder / ("." + name + ".XXXXXX")).string();
  Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
  if (fd.get() < 0) {
    error = "cannot make a file in " + folder.string() + ": " + reason();
    return false;
  }
  // What an ordinary write would have given: the old file's mode and owner,
  // or a new file's usual mode.
  if (existing) {
    // Only a writer allowed to give files away (root) keeps someone else's
    // owner; the mode comes after, since a change of owner clears set-id bits.
    [[maybe_unused]] const int kept = ::fchown(fd.get(), existing->st_uid, existing->st_gid);
    ::fchmod(fd.get(), existing->st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd.get(), 0666 & ~mask);
  }
  const bool written = write_all(fd.get(), bytes) && ::fsync(fd.get()) == 0;
  if (!written) error = reason();
  if (!fd.close() && written) error = reason();
  if (!error.empty() || ::rename(temp.c_str(), target.c_str()) != 0) {
    if (error.empty()) error = reason();
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

bool write_file_bytes(const std::string& path, std::span<const std::uint8_t> bytes,
                      std::string& error) {
  error.clear();
  // What the path is, as the system sees it (/dev/stdout being a pipe, say).
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) {
      error = reason();
      return false;
    }
    const fs::path target = final_path(path);
    if (!target.has_filename()) {
      error = "names a folder";
      return false;
    }
    return replace_file(target, nullptr, bytes, error);
  }
  if (S_ISDIR(st.st_mode)) {
    error = "is a folder";
    return false;
  }
  if (!S_ISREG(st.st_mode)) return write_in_place(path, bytes, error);
  // A file the writer may not change is not replaced behind its back.
  if (::access(path.c_str(), W_OK) != 0) {
    error = reason();
    return false;
  }
  // The file a link leads to is replaced where it is, and the link stays.
  const fs::path target = final_path(path);
  struct stat at_target {};
  if (::stat(target.c_str(), &at_target) != 0 || at_target.st_dev != st.st_dev ||
      at_target.st_ino != st.st_ino) {
    error = "cannot tell where the file it leads to is";
    return false;
  }
  return replace_file(target, &st, bytes, error);
}

}  // namespace corvalet::picture
