// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The machine the program runs on: graphics surface, BIOS and DOS services,
// behind one object so that every screen can run in a window or headless.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/keyboard_buffer.h"
#include "platform/mouse_driver.h"
#include "platform/printer.h"
#include "platform/rng.h"
#include "platform/screen_text.h"
#include "platform/surface.h"

namespace corvalet::platform {

class CommandRunner;

struct PcSettings {
  bool mouse_driver = false;
  // CORVALET_MUSIC=0: the machine has no sound card, so whatever lies on the
  // search path, no music plays.
  bool sound_card = true;
  std::optional<std::int64_t> frozen_time;  // CORVALET_CLOCK
  std::string path;                         // PATH
  std::optional<std::string> comspec;       // COMSPEC
  // How long a poll that finds nothing may block on the window system; any
  // input ends the wait at once, so this only bounds idle wake-ups.
  int poll_wait_ms = 100;
};

class Pc final : private InputSink, private WaitHook {
 public:
  // Command lines run through the interpreter COMSPEC names (else /bin/sh).
  Pc(std::unique_ptr<Backend> backend, PcSettings settings);
  // Command lines go to `commands` instead.
  Pc(std::unique_ptr<Backend> backend, PcSettings settings,
     std::unique_ptr<CommandRunner> commands);
  ~Pc();
  Pc(const Pc&) = delete;
  Pc& operator=(const Pc&) = delete;

  Surface& gfx() { return surface_; }
  const Surface& gfx() const { return surface_; }

  // Keyboard: INT 16h function 0 waits and removes a key.
  KeyStroke bios_read_key();
  bool kbhit();
  // Waits, no echo; an extended key gives 0 and then its scan code.
  int getch();

  // Mouse driver functions 0 to 3.
  std::uint16_t mouse_reset();
  void mouse_show();
  void mouse_hide();
  MouseDriver::Status mouse_status();

  // Console text at the BIOS cursor.
  Console& console() { return console_; }
  void cputs(std::string_view text) { console_.write(surface_, text); }
  void write_char_attr(std::uint8_t character, std::uint8_t attribute) {
    console_.write_char_attr(surface_, character, attribute);
  }

  void delay(int duration_ms);
  std::int64_t time_now();
  void srand(std::uint16_t seed) { rng_.srand(seed); }
  int rand() { return rng_.rand(); }
  Rng& rng() { return rng_; }

  std::optional<std::string> searchpath(std::string_view name) const;
  bool sound_card() const { return settings_.sound_card; }
  // Runs a command line and waits for it; the window keeps answering
  // meanwhile, and a close asked for ends the program at once, the command
  // given up.
  void system(std::string_view line);
  std::optional<std::vector<std::uint8_t>> read_file(const std::string& name,
                                                     std::size_t max_bytes);

  // The printer channel; until one is attached the printer reads as not
  // there. The window keeps answering while a printer is slow, and a close
  // asked for meanwhile ends the program once the channel has let go.
  void attach_printer(std::unique_ptr<Printer> printer);
  std::uint8_t printer_status();
  // A reading's printout, with the reading, for a channel that keeps readings.
  bool print(std::string_view printout, const PrintedReading& reading);

  // Shows the current frame now if it changed (the loop does this before every wait).
  void present_if_changed();
  // The text drawn in `area` names the screen; each presented frame's text
  // goes to the backend with the name of the first line that lies in it.
  void name_screens_by(TextBox area) { name_area_ = area; }
  Backend& backend() { return *backend_; }

 private:
  // InputSink
  void key(KeyStroke stroke) override { keyboard_.push(stroke); }
  void mouse_moved(int x, int y) override { mouse_.moved(x, y); }
  void mouse_button(bool left_down) override { mouse_.button(left_down); }
  void close_requested() override { close_requested_ = true; }
  bool keys_waiting() const override { return !keyboard_.empty(); }
  // WaitHook
  bool keep_waiting() override;

  bool key_waiting();
  void wait_for_input(int max_wait_ms);
  void after_backend();
  void sync_cursor();
  void describe_screen();

  std::unique_ptr<Backend> backend_;
  PcSettings settings_;
  Surface surface_{};
  KeyboardBuffer keyboard_{};
  MouseDriver mouse_;
  Console console_{};
  Rng rng_{};
  std::unique_ptr<CommandRunner> commands_;
  std::unique_ptr<Printer> printer_;
  std::optional<std::uint8_t> pending_scan_;
  std::uint64_t presented_generation_ = ~std::uint64_t{0};
  std::uint64_t described_generation_ = ~std::uint64_t{0};
  std::optional<TextBox> name_area_;
  ScreenText described_{};
  bool cursor_shown_ = false;
  bool close_requested_ = false;
};

}  // namespace corvalet::platform
