// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pc.h"

#include <ctime>

#include "platform/command_runner.h"
#include "platform/dos.h"
#include "platform/files.h"
#include "platform/program_exit.h"

namespace corvalet::platform {
namespace {
constexpr std::uint8_t kLastClassicScan = 0x84;  // Ctrl+PgUp

// Function 00h passes over the enhanced keyboard's extra keys (F11, F12 and
// their shifted forms); only function 10h would deliver them.
bool read_passes_over(const KeyStroke& k) {
  return k.character == 0 && k.scan > kLastClassicScan;
}
}  // namespace

Pc::Pc(std::unique_ptr<Backend> backend, PcSettings settings,
       std::unique_ptr<CommandRunner> commands)
    : backend_(std::move(backend)),
      settings_(std::move(settings)),
      mouse_(settings_.mouse_driver),
      commands_(std::move(commands)) {
  backend_->set_cursor_visible(false);
}

Pc::~Pc() = default;

void Pc::attach_printer(std::unique_ptr<Printer> printer) {
  printer_ = std::move(printer);
}

std::uint8_t Pc::printer_status() {
  const std::uint8_t status = printer_ ? printer_->status(*this) : kPrinterNotSelected;
  after_backend();
  return status;
}

bool Pc::print(std::string_view printout, const PrintedReading& reading) {
  const bool taken = printer_ && printer_->print_reading(printout, reading, *this);
  after_backend();
  return taken;
}

bool Pc::keep_waiting() {
  backend_->handle_pending(*this);
  return !close_requested_;
}

void Pc::present_if_changed() {
  if (surface_.generation() == presented_generation_) return;
  presented_generation_ = surface_.generation();
  if (!surface_.in_graphics_mode()) return;
  backend_->present(surface_);
  describe_screen();
}

void Pc::describe_screen() {
  // Most frames (an animation, a pointer) leave the text as it was.
  if (surface_.text().generation() == described_generation_) return;
  described_generation_ = surface_.text().generation();
  ScreenText text;
  for (TextLine& line : surface_.text().lines()) {
    if (text.name.empty() && name_area_ && name_area_->holds(line.box)) text.name = line.text;
    text.lines.push_back(std::move(line.text));
  }
  if (text == described_) return;
  described_ = std::move(text);
  backend_->show_text(described_);
}

void Pc::sync_cursor() {
  const bool visible = mouse_.cursor_visible();
  if (visible == cursor_shown_) return;
  cursor_shown_ = visible;
  backend_->set_cursor_visible(visible);
}

void Pc::after_backend() {
  if (close_requested_) {
    // The window's close button ends the program as Q does.
    surface_.restore_text_mode();
    throw ProgramExit{0, {}};
  }
}

void Pc::wait_for_input(int max_wait_ms) {
  present_if_changed();
  sync_cursor();
  backend_->poll(*this, max_wait_ms);
  after_backend();
}

KeyStroke Pc::bios_read_key() {
  for (;;) {
    if (auto k = keyboard_.pop()) {
      if (read_passes_over(*k)) continue;
      return *k;
    }
    wait_for_input(settings_.poll_wait_ms);
  }
}

// A key the read would pass over is not waiting: reporting it would send the
// caller into a read that blocks until some other key comes. The BIOS status
// call drops such keys too.
bool Pc::key_waiting() {
  while (const auto k = keyboard_.front()) {
    if (!read_passes_over(*k)) return true;
    keyboard_.pop();
  }
  return false;
}

bool Pc::kbhit() {
  if (pending_scan_ || key_waiting()) return true;
  wait_for_input(settings_.poll_wait_ms);
  return key_waiting();
}

int Pc::getch() {
  if (pending_scan_) {
    const int scan = *pending_scan_;
    pending_scan_.reset();
    return scan;
  }
  const KeyStroke k = bios_read_key();
  if (k.character == 0) pending_scan_ = k.scan;
  return k.character;
}

std::uint16_t Pc::mouse_reset() {
  const auto answer = mouse_.reset();
  sync_cursor();
  return answer;
}

void Pc::mouse_show() {
  mouse_.show();
  sync_cursor();
}

void Pc::mouse_hide() {
  mouse_.hide();
  sync_cursor();
}

MouseDriver::Status Pc::mouse_status() {
  // The menus poll the keyboard on every pass, which brings the mouse events
  // in too; reading the driver itself waits for nothing.
  return mouse_.status();
}

void Pc::delay(int duration_ms) {
  present_if_changed();
  sync_cursor();
  if (duration_ms > 0) backend_->pause(*this, duration_ms);
  after_backend();
}

std::int64_t Pc::time_now() {
  if (settings_.frozen_time) return *settings_.frozen_time;
  return static_cast<std::int64_t>(std::time(nullptr));
}

std::optional<std::string> Pc::searchpath(std::string_view name) const {
  return platform::searchpath(name, settings_.path.c_str());
}

void Pc::system(std::string_view line) {
  present_if_changed();
  if (commands_) commands_->run(line, *this);
  after_backend();
}

std::optional<std::vector<std::uint8_t>> Pc::read_file(const std::string& name,
                                                       std::size_t max_bytes) {
  return read_whole_file(name, max_bytes);
}

}  // namespace corvalet::platform
