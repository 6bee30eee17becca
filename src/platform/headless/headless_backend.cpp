// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/headless/headless_backend.h"

#include <cstdio>
#include <optional>

#include "platform/headless/png_snapshot.h"
#include "platform/headless/text_snapshot.h"
#include "platform/program_exit.h"
#include "platform/screen_text.h"
#include "platform/surface.h"

namespace corvalet::platform::headless {
namespace {

constexpr std::uint64_t kClickHold_ms = 100;

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(Script script)
      : script_(std::move(script)), next_(script_.begin()), end_(script_.end()) {}
  HeadlessBackend(const HeadlessBackend&) = delete;
  HeadlessBackend& operator=(const HeadlessBackend&) = delete;

  void present(const Surface& surface) override { surface_ = &surface; }
  void show_text(const ScreenText& text) override { text_ = text; }

  void poll(InputSink& sink, int /*max_wait_ms*/) override {
    bool delivered = false;
    if (release_at_ms_ && now_ms_ >= *release_at_ms_) {
      sink.mouse_button(false);
      release_at_ms_.reset();
      delivered = true;
    }
    // Lines run while the program waits and has read every earlier key; a
    // line that gives input ends this poll, so the program sees it first.
    while (!delivered && !release_at_ms_ && next_ != end_ && !sink.keys_waiting()) {
      delivered = run(*next_++, sink);
    }
    if (delivered) return;
    if (next_ == end_ && !release_at_ms_ && !sink.keys_waiting()) {
      throw ProgramExit{3, "script ended"};
    }
    now_ms_ += 1;
  }

  void pause(InputSink& /*sink*/, int duration_ms) override {
    if (duration_ms > 0) now_ms_ += static_cast<std::uint64_t>(duration_ms);
  }

  // Script lines run only when the program waits for input, so nothing is
  // pending in between; the virtual clock stands still meanwhile.
  void handle_pending(InputSink& /*sink*/) override {}

  void set_cursor_visible(bool /*visible*/) override {}
  std::uint64_t now_ms() override { return now_ms_; }

 private:
  // True when the command handed input to the program.
  bool run(const Command& command, InputSink& sink) {
    if (const auto* k = std::get_if<KeyCommand>(&command)) {
      sink.key(k->stroke);
      return true;
    }
    if (const auto* m = std::get_if<MoveCommand>(&command)) {
      sink.mouse_moved(m->x, m->y);
      return false;
    }
    if (const auto* b = std::get_if<ButtonCommand>(&command)) {
      sink.mouse_button(b->down);
      return true;
    }
    if (const auto* c = std::get_if<ClickCommand>(&command)) {
      sink.mouse_moved(c->x, c->y);
      sink.mouse_button(true);
      release_at_ms_ = now_ms_ + kClickHold_ms;
      return true;
    }
    if (const auto* w = std::get_if<WaitCommand>(&command)) {
      now_ms_ += static_cast<std::uint64_t>(w->duration_ms);
      return false;
    }
    if (const auto* s = std::get_if<SnapCommand>(&command)) {
      const bool written = s->kind == SnapKind::Text
                               ? write_text_snapshot(s->path, text_)
                               : surface_ && write_snapshot(s->path, *surface_);
      if (!written) std::fprintf(stderr, "corvalet: cannot write snapshot %s\n", s->path.c_str());
      return false;
    }
    sink.close_requested();
    return true;
  }

  Script script_;
  Script::Iterator next_;
  Script::Iterator end_;
  std::uint64_t now_ms_ = 0;
  std::optional<std::uint64_t> release_at_ms_;
  const Surface* surface_ = nullptr;
  ScreenText text_{};
};

}  // namespace

std::unique_ptr<Backend> make_headless_backend(Script script) {
  return std::make_unique<HeadlessBackend>(std::move(script));
}

}  // namespace corvalet::platform::headless
