// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/web/page_bridge.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstddef>

#include "platform/surface.h"

// The page's side of each call is the object it passes in as Module.page.
// clang-format off
EM_JS(int, corvalet_page_next_event, (void* out, int name_bytes), {
  const event = Module.page.nextEvent();
  if (!event) return 0;
  const words = out >> 2;
  HEAP32[words] = event.kind;
  HEAP32[words + 1] = event.x | 0;
  HEAP32[words + 2] = event.y | 0;
  HEAP32[words + 3] = event.modifiers | 0;
  stringToUTF8(event.key || "", out + 20, name_bytes);
  stringToUTF8(event.code || "", out + 20 + name_bytes, name_bytes);
  return 1;
});

// The await suspends the calling C++ code until the page's promise settles, so the browser can
// deliver events meanwhile. This needs Emscripten's stack switching in the build.
EM_ASYNC_JS(void, corvalet_page_wait, (int max_wait_ms, int kind), {
  await Module.page.waitForEvent(max_wait_ms, kind);
});

// subarray is a view into the program's memory, not a copy: the page has to take the pixels during
// this call, before the next frame overwrites them.
EM_JS(void, corvalet_page_show_frame, (const void* rgba, int length), {
  Module.page.showFrame(HEAPU8.subarray(rgba, rgba + length));
});

EM_JS(void, corvalet_page_show_cursor, (int visible), {
  Module.page.showCursor(visible !== 0);
});

// The lines come as one text, a line feed after each; no line holds one.
EM_JS(void, corvalet_page_screen_text,
      (const char* name, int name_length, const char* lines, int lines_length), {
  const text = UTF8ArrayToString(HEAPU8, lines, lines_length);
  Module.page.screenText(UTF8ArrayToString(HEAPU8, name, name_length),
                         text ? text.slice(0, -1).split('\n') : []);
});

// Unlike the frame, the bytes are copied with slice, so the page may keep the printout after the
// C++ buffer is gone.
EM_JS(void, corvalet_page_printout, (const char* bytes, int length), {
  Module.page.printout(HEAPU8.slice(bytes, bytes + length));
});

EM_JS(void, corvalet_page_command_line, (const char* line, int length), {
  Module.page.commandLine(UTF8ArrayToString(HEAPU8, line, length));
});

EM_JS(void, corvalet_page_program_ended, (int code, const char* message, int length), {
  Module.page.programEnded(code, UTF8ArrayToString(HEAPU8, message, length));
});
// clang-format on

namespace corvalet::platform::web::page {
namespace {

// Five 4-byte words put key at 20, and 32 name bytes more put code at 52. The script above writes
// by these numbers, so a field added or moved here has to change there too.
static_assert(offsetof(Event, key) == 20 && offsetof(Event, code) == 20 + kNameBytes,
              "the page writes events at these offsets");

int length_of(std::string_view text) {
  return static_cast<int>(text.size());
}

}  // namespace

// The reset leaves a None event with empty names when the queue is empty, and nothing of the
// previous event in a reused struct.
bool next_event(Event& out) {
  out = Event{};
  return corvalet_page_next_event(&out, kNameBytes) != 0;
}

void wait_for_event(int max_wait_ms, Wait kind) {
  corvalet_page_wait(max_wait_ms, static_cast<int>(kind));
}

void show_frame(const std::uint8_t* rgba) {
  corvalet_page_show_frame(rgba, kScreenWidth * kScreenHeight * 4);
}

void show_cursor(bool visible) {
  corvalet_page_show_cursor(visible ? 1 : 0);
}

double now_ms() {
  return emscripten_get_now();
}

// Two lines "a" and "b" travel as "a\nb\n"; the page drops the last line feed and splits at the
// other. The feed after each line keeps one empty line ("\n") distinct from no lines at all ("").
void screen_text(std::string_view name, const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) {
    joined += line;
    joined += '\n';
  }
  corvalet_page_screen_text(name.data(), length_of(name), joined.data(), length_of(joined));
}

void printout(std::string_view bytes) {
  corvalet_page_printout(bytes.data(), length_of(bytes));
}

void command_line(std::string_view line) {
  corvalet_page_command_line(line.data(), length_of(line));
}

void program_ended(int code, std::string_view message) {
  corvalet_page_program_ended(code, message.data(), length_of(message));
}

}  // namespace corvalet::platform::web::page
