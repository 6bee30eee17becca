// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printers/device_paths.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <charconv>
#include <filesystem>
#include <string_view>

namespace corvalet::platform {
namespace {

namespace fs = std::filesystem;

// Tells printer devices from plain files, and the USB driver from the parallel one, by looking at
// paths, links and file systems without opening a device. The kernel's device tree outranks the
// shape of the path, which is only the fallback. Nothing is kept between calls, so an answer holds
// for the moment it was asked.
constexpr std::string_view kUsbFolder = "usb";
constexpr std::string_view kUsbNodePrefix = "lp";
constexpr std::string_view kUsbDriver = "usblp";

// Compares text only, without following links. The added slash stops "/dev" from matching
// "/development/x".
bool is_under(const fs::path& path, const fs::path& folder) {
  std::string inside = folder.lexically_normal().string();
  if (!inside.ends_with('/')) inside += '/';
  return path.lexically_normal().string().starts_with(inside);
}

std::optional<dev_t> file_system_of(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return info.st_dev;
}

// The number of a USB printer node ("lp3" is 3), if the name is one.
std::optional<unsigned> usb_node_number(std::string_view name) {
  if (!name.starts_with(kUsbNodePrefix) || name.size() == kUsbNodePrefix.size())
    return std::nullopt;
  name.remove_prefix(kUsbNodePrefix.size());
  unsigned number = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
  // The whole rest must be digits that fit: "lp3x" stops short of the end and is refused.
  if (ec != std::errc{} || end != name.data() + name.size()) return std::nullopt;
  return number;
}

}  // namespace

LpDriver lp_driver(const std::string& path, dev_t device, const DeviceRoots& roots) {
  const fs::path link = fs::path(roots.sys) / "dev/char" /
                        (std::to_string(major(device)) + ":" + std::to_string(minor(device))) /
                        "device/driver";
  std::error_code ec;
  const fs::path driver = fs::read_symlink(link, ec);
  // A link that can be read settles it: any driver but usblp counts as parallel, even for a node
  // under usb/.
  if (!ec) return driver.filename() == kUsbDriver ? LpDriver::Usb : LpDriver::Parallel;
  const fs::path p(path);
  if (p.parent_path().filename() == kUsbFolder) return LpDriver::Usb;
  if (p.filename().string().starts_with(kUsbDriver)) return LpDriver::Usb;
  return LpDriver::Parallel;
}

bool names_device(const std::string& path, const DeviceRoots& roots) {
  struct stat info {};
  // stat follows links, so a link to a character device counts as one, while an existing regular
  // file does not.
  if (::stat(path.c_str(), &info) == 0) return S_ISCHR(info.st_mode);
  if (!is_under(path, roots.dev)) return false;
  // The folder it would go in: where it is missing, or where it holds the
  // device nodes, the path is a device waiting to be plugged in.
  const fs::path folder = fs::path(path).lexically_normal().parent_path();
  const std::optional<dev_t> folder_fs = file_system_of(folder);
  if (!folder_fs) return true;
  // Missing /dev/lp9 has /dev itself as its folder, so the two match. If the device folder cannot
  // be read, the right side is empty and the path is a file.
  return folder_fs == file_system_of(roots.dev);
}

std::optional<std::string> first_usb_printer(const DeviceRoots& roots) {
  std::error_code ec;
  std::optional<unsigned> lowest;
  for (fs::directory_iterator it(fs::path(roots.dev) / kUsbFolder, ec);
       !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::optional<unsigned> number = usb_node_number(it->path().filename().string());
    // Directory order is arbitrary, and numbers are compared rather than names, so lp2 wins over
    // lp10.
    if (number && (!lowest || *number < *lowest)) lowest = number;
  }
  if (!lowest) return std::nullopt;
  return (fs::path(roots.dev) / kUsbFolder / ("lp" + std::to_string(*lowest))).string();
}

}  // namespace corvalet::platform
