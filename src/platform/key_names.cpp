// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/key_names.h"

#include <array>

namespace corvalet::platform {
namespace {

// Turns the name a page or a window gives a key into the program's own key. One table holds a
// column for each way of naming; the lookup picks the column by the namer and returns the first
// row that matches exactly. An empty cell means that this namer does not tell the key.
struct KeyName {
  DesktopKey key;
  std::string_view page_key;   // empty: the page tells it by its code
  std::string_view page_code;  // empty: the page tells it by its key
  std::string_view window;     // empty: the window tells it by its place
};

constexpr std::array<KeyName, 17> kKeyNames = {{
    {DesktopKey::Escape, "Escape", "", "Escape"},
    {DesktopKey::Enter, "Enter", "", "Return"},
    {DesktopKey::KeypadEnter, "", "NumpadEnter", "Keypad Enter"},
    {DesktopKey::Backspace, "Backspace", "", "Backspace"},
    {DesktopKey::Tab, "Tab", "", "Tab"},
    {DesktopKey::Up, "ArrowUp", "", "Up"},
    {DesktopKey::Down, "ArrowDown", "", "Down"},
    {DesktopKey::Left, "ArrowLeft", "", "Left"},
    {DesktopKey::Right, "ArrowRight", "", "Right"},
    {DesktopKey::Home, "Home", "", "Home"},
    {DesktopKey::End, "End", "", "End"},
    {DesktopKey::PageUp, "PageUp", "", "PageUp"},
    {DesktopKey::PageDown, "PageDown", "", "PageDown"},
    {DesktopKey::Insert, "Insert", "", "Insert"},
    {DesktopKey::Delete, "Delete", "", "Delete"},
    {DesktopKey::LeftAlt, "", "AltLeft", "Left Alt"},
    {DesktopKey::KeypadPeriod, "", "NumpadDecimal", ""},
}};

std::string_view name_given(const KeyName& row, KeyNamer namer) {
  switch (namer) {
    case KeyNamer::PageKey:
      return row.page_key;
    case KeyNamer::PageCode:
      return row.page_code;
    case KeyNamer::Window:
      return row.window;
  }
  // Reached only for a value outside the enumerators; the empty name then matches no row.
  return {};
}

}  // namespace

std::optional<DesktopKey> named_key(KeyNamer namer, std::string_view name) {
  // Without this an empty name would match the first empty cell: as a PageKey it would come out as
  // KeypadEnter.
  if (name.empty()) return std::nullopt;
  for (const KeyName& row : kKeyNames) {
    if (name_given(row, namer) == name) return row.key;
  }
  return std::nullopt;
}

}  // namespace corvalet::platform
