// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Which paths are printer devices, and which driver serves one. The folder
// of the device nodes and the kernel's device tree are parameters, so that
// tests can stand fake folders in for them.

#include <sys/types.h>

#include <optional>
#include <string>

namespace corvalet::platform {

struct DeviceRoots {
  std::string dev = "/dev";  // the device nodes
  std::string sys = "/sys";  // the kernel's device tree
};

enum class LpDriver { Parallel, Usb };

// The driver of the character device `device` (major and minor) at `path`:
// as the device tree names it, or, where the tree says nothing, as the path
// does (the USB printer driver's nodes are /dev/usb/lp0, lp1, ...).
LpDriver lp_driver(const std::string& path, dev_t device, const DeviceRoots& roots);

// A path to print to is a device when it is a character device. A missing
// one in the device folder, or in a folder of its own file system, is a
// device that is not plugged in; it is never created there. Any other
// missing path (say on the memory file system /dev/shm) is a file.
bool names_device(const std::string& path, const DeviceRoots& roots);

// The USB printer with the lowest number, if any is plugged in.
std::optional<std::string> first_usb_printer(const DeviceRoots& roots);

}  // namespace corvalet::platform
