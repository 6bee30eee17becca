// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the platform needs from a window system: show a frame, deliver input,
// pass time. One implementation opens a real window; the other runs headless
// from a script on a virtual clock.

#include <cstdint>

namespace corvalet::platform {

class Surface;
struct ScreenText;

// A keystroke as a PC keyboard delivers it: character code and scan code.
// Extended keys (cursor, function keys) have character 0.
struct KeyStroke {
  std::uint8_t character = 0;
  std::uint8_t scan = 0;
  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// Where a backend hands its input. Implemented by the platform.
class InputSink {
 public:
  virtual void key(KeyStroke stroke) = 0;
  virtual void mouse_moved(int x, int y) = 0;  // screen pixels 0..639, 0..479
  virtual void mouse_button(bool left_down) = 0;
  virtual void close_requested() = 0;
  // True while keys delivered earlier still wait in the keyboard buffer.
  virtual bool keys_waiting() const = 0;

 protected:
  ~InputSink() = default;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Shows the surface. Called only when the surface changed since the last call.
  virtual void present(const Surface& surface) = 0;
  // What the frame just presented says, when it says something new. A
  // backend with nowhere to show it leaves it.
  virtual void show_text(const ScreenText& /*text*/) {}
  // The program waits for input: deliver what is pending; if nothing is, block
  // for at most max_wait_ms (window) or advance the virtual clock (headless).
  virtual void poll(InputSink& sink, int max_wait_ms) = 0;
  // A fixed pause: time passes while input keeps arriving and queues. A
  // request to close the window ends it early.
  virtual void pause(InputSink& sink, int duration_ms) = 0;
  virtual void set_cursor_visible(bool visible) = 0;
  // Milliseconds on a monotonic clock (virtual in headless mode).
  virtual std::uint64_t now_ms() = 0;
};

}  // namespace corvalet::platform
