// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A temporary folder that goes away with the object.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace corvalet::testing {

// Makes a uniquely named folder under the system's temporary directory and deletes it with its
// contents on destruction; copying is barred because two owners would remove the same path.
class TempDir {
 public:
  TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "corvalet-test-XXXXXX").string();
    // mkdtemp fills in the X's in place, so `made` points into `pattern`.
    const char* made = ::mkdtemp(pattern.data());
    if (made == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path_ = made;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace corvalet::testing
