// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/web/web_backend.h"

#include <array>
#include <cstdint>

#include "platform/event_waits.h"
#include "platform/screen_text.h"
#include "platform/surface.h"
#include "platform/web/key_translation.h"
#include "platform/web/page_bridge.h"

namespace corvalet::platform::web {
namespace {

// Joins the program to the page through one RGBA frame buffer and one key translator. Outgoing, a
// surface's palette indices become bytes in the buffer, which the page is then told to show.
// Incoming, poll and pause hand this object, as an EventSource, to the shared waiting routines,
// while handle_pending drains the queue directly. Each drained event goes to the sink, keys by way
// of the translator, which remembers held keys from one event to the next.
constexpr std::size_t kFrameBytes = std::size_t{kScreenWidth} * kScreenHeight * 4;

// The key and code views point into the event's own arrays, so the result is good only until that
// event is overwritten by the next one.
BrowserKey browser_key(const page::Event& event) {
  return BrowserKey{
      .key = event.key,
      .code = event.code,
      .shift = (event.modifiers & page::kShift) != 0,
      .ctrl = (event.modifiers & page::kCtrl) != 0,
      .alt = (event.modifiers & page::kAlt) != 0,
      .alt_graph = (event.modifiers & page::kAltGraph) != 0,
      .repeat = (event.modifiers & page::kRepeat) != 0,
  };
}

class WebBackend final : public Backend, private EventSource {
 public:
  // Shows an opaque black frame before the first present.
  WebBackend() {
    clear();
    page::show_frame(frame_rgba_.data());
  }

  void present(const Surface& surface) override {
    if (surface.in_graphics_mode()) {
      const auto colours = surface.palette().argb8888();
      const auto& pixels = surface.pixels();
      std::uint8_t* out = frame_rgba_.data();
      for (const std::uint8_t index : pixels) {
        // The mask keeps the index within 16 colours: 0x1F reads entry 15. An entry 0x00AA5500
        // then goes out as AA, 55, 00, FF, with alpha set here and not taken from the palette.
        const std::uint32_t argb = colours[index & 15];
        *out++ = static_cast<std::uint8_t>(argb >> 16);
        *out++ = static_cast<std::uint8_t>(argb >> 8);
        *out++ = static_cast<std::uint8_t>(argb);
        *out++ = 0xFF;
      }
    } else {
      // Outside graphics mode the page gets black instead of the surface's old pixels.
      clear();
    }
    page::show_frame(frame_rgba_.data());
  }

  void poll(InputSink& sink, int max_wait_ms) override { poll_events(*this, sink, max_wait_ms); }

  void pause(InputSink& sink, int duration_ms) override { pause_events(*this, sink, duration_ms); }

  void handle_pending(InputSink& sink) override { handle_queued(sink); }

  void show_text(const ScreenText& text) override { page::screen_text(text.name, text.lines); }

  void set_cursor_visible(bool visible) override { page::show_cursor(visible); }

  std::uint64_t now_ms() override { return static_cast<std::uint64_t>(page::now_ms()); }

 private:
  void clear() {
    // Steps one pixel at a time, because alpha has to be 0xFF: all-zero bytes would be
    // transparent, not black.
    for (std::size_t i = 0; i < kFrameBytes; i += 4) {
      frame_rgba_[i] = frame_rgba_[i + 1] = frame_rgba_[i + 2] = 0;
      frame_rgba_[i + 3] = 0xFF;
    }
  }

  // EventSource
  bool handle_queued(InputSink& sink) override {
    bool any = false;
    page::Event event;
    // Drains the queue to its end, reusing one event; each is handled in full before the next
    // overwrites it.
    while (page::next_event(event)) {
      any = true;
      handle(event, sink);
    }
    return any;
  }
  void wait_for_event(int max_wait_ms, WaitKind kind) override {
    page::wait_for_event(max_wait_ms,
                         kind == WaitKind::Pause ? page::Wait::Pause : page::Wait::Input);
  }
  // Keeps the fraction of a millisecond that now_ms cuts off: 12.9 here is 12 there.
  double clock_ms() override { return page::now_ms(); }
  // A page has no close button of its own: closing its tab ends the program
  // with the page.
  bool close_seen() const override { return false; }

  void handle(const page::Event& event, InputSink& sink) {
    switch (event.kind) {
      case page::EventKind::KeyDown:
        keys_.key_down(browser_key(event), sink);
        break;
      case page::EventKind::KeyUp:
        keys_.key_up(browser_key(event), sink);
        break;
      case page::EventKind::MouseMove:
        sink.mouse_moved(event.x, event.y);
        break;
      case page::EventKind::MouseDown:
      case page::EventKind::MouseUp:
        // The position goes first, so that the sink has the pointer where the button changed even
        // if no move event came before.
        sink.mouse_moved(event.x, event.y);
        sink.mouse_button(event.kind == page::EventKind::MouseDown);
        break;
      case page::EventKind::FocusLost:
        keys_.focus_lost();
        break;
      case page::EventKind::None:
        break;
    }
  }

  // The last frame shown, kept so that the page reads it in place.
  std::array<std::uint8_t, kFrameBytes> frame_rgba_{};
  KeyTranslator keys_{};
};

}  // namespace

std::unique_ptr<Backend> make_web_backend() {
  return std::make_unique<WebBackend>();
}

void report_program_end(int code, std::string_view message) {
  page::program_ended(code, message);
}

}  // namespace corvalet::platform::web
