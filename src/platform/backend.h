// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the platform needs from a window system: show a frame, deliver input,
// pass time. Three implementations: a real desktop window (sdl/), a web
// page's canvas (web/), and a headless run from a script on a virtual clock
// (headless/). tests/platform/test_backend_contract.cpp holds the window and
// the headless run to the rules below.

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

// "Pending" below is input the window system has queued for the program; a
// headless run has none outside a poll, where its script lines run.
class Backend {
 public:
  virtual ~Backend() = default;

  // Shows the surface. The platform calls it only when the surface changed
  // since the last call, so a backend need not compare frames.
  virtual void present(const Surface& surface) = 0;

  // What the frame just presented says, when it says something new. A
  // backend with nowhere to show it leaves it.
  virtual void show_text(const ScreenText& /*text*/) {}

  // The program waits for input. Hands over everything pending and returns
  // at once when there was any, or when keys delivered earlier still wait in
  // the sink. Otherwise blocks until input comes, for at most max_wait_ms of
  // real time (headless: runs script lines up to the next that gives input,
  // or advances the virtual clock by 1 ms).
  virtual void poll(InputSink& sink, int max_wait_ms) = 0;

  // A fixed pause: duration_ms pass on now_ms()'s clock while pending input
  // keeps being handed over (keys queue in the sink). Once a close is asked
  // for, it is handed over and the pause ends early.
  virtual void pause(InputSink& sink, int duration_ms) = 0;

  // Hands over what is pending and returns. Never blocks and passes no time:
  // it is what keeps the window answering while the platform waits on
  // something else (a printer, a command line).
  virtual void handle_pending(InputSink& sink) = 0;

  virtual void set_cursor_visible(bool visible) = 0;

  // Milliseconds on a monotonic clock: it never goes back (virtual in a
  // headless run, where only polls and pauses move it).
  virtual std::uint64_t now_ms() = 0;
};

}  // namespace corvalet::platform
