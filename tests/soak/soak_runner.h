// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Runs the whole program in-process on the headless backend and watches it:
// which script lines it was handed, how much heap and resident memory it
// held, and how deep its stack went, early in the run and late in it.
//
// The program runs on a thread whose stack this runner owns and fills with a
// known byte first, so the deepest the stack ever went is read off the bytes
// that are no longer that value, including the calls that never wait for input.

#include <malloc.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/headless/script.h"
#include "platform/printers/channel.h"
#include "support/hooked_backend.h"
#include "support/machine.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORVALET_SOAK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CORVALET_SOAK_ASAN 1
#endif
#ifdef CORVALET_SOAK_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace corvalet::soak {

// Under the address sanitizer freed memory waits in a quarantine of a few
// hundred MiB before it is reused, so the resident set grows by design there;
// the heap figure (bytes in use, from the sanitizer's allocator) still counts.
#ifdef CORVALET_SOAK_ASAN
inline constexpr bool kResidentSetIsMeaningful = false;
#else
inline constexpr bool kResidentSetIsMeaningful = true;
#endif

// Bytes the program holds on the heap right now.
inline std::size_t heap_in_use() {
#ifdef CORVALET_SOAK_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// Peak resident set of this process since the last reset, in KiB.
inline long peak_rss_kib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}
inline void reset_peak_rss() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

class PaintedStack {
 public:
  static constexpr unsigned char kPaint = 0xA7;

  explicit PaintedStack(std::size_t bytes) : bytes_(bytes) {
    void* p = ::mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::runtime_error("cannot map a stack");
    base_ = static_cast<unsigned char*>(p);
    std::memset(base_, kPaint, bytes_);
  }
  ~PaintedStack() { ::munmap(base_, bytes_); }
  PaintedStack(const PaintedStack&) = delete;
  PaintedStack& operator=(const PaintedStack&) = delete;

  // Runs `body` on a thread using this stack and waits for it.
  void run(std::function<void()> body) {
    body_ = std::move(body);
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstack(&attr, base_, bytes_);
    pthread_t thread;
    if (pthread_create(&thread, &attr, &PaintedStack::entry, this) != 0) {
      pthread_attr_destroy(&attr);
      throw std::runtime_error("cannot start the program thread");
    }
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
  }

  // Deepest use so far, in bytes from the top. The thread's own bookkeeping
  // lives at the top of the stack and counts too, the same in every run.
  __attribute__((no_sanitize_address)) std::size_t high_water() const {
    std::size_t untouched = 0;
    const volatile unsigned char* p = base_;
    while (untouched < bytes_ && p[untouched] == kPaint) ++untouched;
    return bytes_ - untouched;
  }
  std::uintptr_t top() const { return reinterpret_cast<std::uintptr_t>(base_ + bytes_); }

 private:
  static void* entry(void* self) {
    static_cast<PaintedStack*>(self)->body_();
    return nullptr;
  }
  std::size_t bytes_;
  unsigned char* base_ = nullptr;
  std::function<void()> body_;
};

// What a stretch of the run held at its most.
struct Window {
  std::size_t heap_peak =
      0;                   // bytes above the heap before the run, sampled at every wait for input
  long rss_peak_kib = -1;  // the process's peak resident set within the stretch
  std::size_t stack_at_wait = 0;  // deepest stack at a wait for input, bytes
  std::size_t stack_high = 0;     // deepest stack at all since the run began, bytes
};

struct RunSetup {
  bool mouse = false;
  bool music = false;                  // a recording MUSIC program and SBSIM on PATH
  std::optional<std::string> printer;  // CORVALET_PRINTER; no printer at all when empty
  std::int64_t clock_s = 1000000;
  std::size_t warm_up = 2000;  // actions before the early stretch begins
  std::size_t window = 3000;   // actions in the early and in the late stretch
};

struct RunFigures {
  int exit_code = -1;
  std::size_t actions_in_script = 0;  // keys, clicks, moves, presses, releases, closes
  std::size_t actions_driven = 0;     // of those, the ones handed to the program
  std::optional<platform::headless::Command> last_action;
  int pointer_x = 320;  // where the pointer was left
  int pointer_y = 240;
  std::string desync;     // set when the program was handed input that is not the script's next
  std::string exception;  // set when something other than an exit left the program
  std::size_t polls = 0;
  bool windows_measured = false;
  Window early;
  Window late;
  std::vector<std::string> music;
};

namespace detail {

using namespace platform::headless;

inline bool passive(const Command& c) {
  return std::holds_alternative<WaitCommand>(c) || std::holds_alternative<SnapCommand>(c);
}

// Between the backend and the program: checks that every piece of input is
// the script's next line, counts the lines handed over and samples memory.
class Watcher final : private platform::InputSink {
 public:
  Watcher(std::vector<Command> commands, const RunSetup& setup, RunFigures& figures,
          const PaintedStack& stack)
      : commands_(std::move(commands)), setup_(setup), f_(figures), stack_(stack) {
    for (const auto& c : commands_) f_.actions_in_script += passive(c) ? 0 : 1;
    const std::size_t total = f_.actions_in_script;
    f_.windows_measured = total >= setup_.warm_up + 2 * setup_.window;
    late_start_ = total - std::min(total, setup_.window);
  }

  // `inner` as the program sees it, every piece of its input passing through
  // this watcher, which must outlive it.
  std::unique_ptr<platform::Backend> watching(std::unique_ptr<platform::Backend> inner) {
    using platform::Backend;
    return testing::hooked(
        std::move(inner), {.poll =
                               [this](Backend& backend, platform::InputSink& program, int wait_ms) {
                                 program_ = &program;
                                 sample();
                                 backend.poll(*this, wait_ms);
                               },
                           .pause =
                               [this](Backend& backend, platform::InputSink& program, int ms) {
                                 program_ = &program;
                                 backend.pause(*this, ms);
                               },
                           .handle_pending =
                               [this](Backend& backend, platform::InputSink& program) {
                                 program_ = &program;
                                 backend.handle_pending(*this);
                               }});
  }

  // Closes the late stretch once the run is over.
  void finish() {
    if (in_late_) f_.late.rss_peak_kib = peak_rss_kib();
  }

 private:
  enum class Stretch { None, Early, Late };

  Window* current() {
    if (!f_.windows_measured) return nullptr;
    if (in_early_) return &f_.early;
    if (in_late_) return &f_.late;
    return nullptr;
  }

  void sample() {
    ++f_.polls;
    const std::size_t done = f_.actions_driven;
    if (f_.windows_measured) {
      if (!in_early_ && !early_done_ && done >= setup_.warm_up) {
        in_early_ = true;
        reset_peak_rss();
      } else if (in_early_ && done >= setup_.warm_up + setup_.window) {
        in_early_ = false;
        early_done_ = true;
        f_.early.rss_peak_kib = peak_rss_kib();
        f_.early.stack_high = stack_.high_water();
      }
      if (!in_late_ && early_done_ && done >= late_start_) {
        in_late_ = true;
        reset_peak_rss();
      }
    }
    // The deepest stack of the late stretch is read at the waits after the
    // last line, before the end of the script unwinds the program.
    if (in_late_ && done == f_.actions_in_script) f_.late.stack_high = stack_.high_water();
    if (Window* w = current()) {
      const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
      w->stack_at_wait = std::max<std::size_t>(w->stack_at_wait, stack_.top() - here);
      const std::size_t heap = heap_in_use();
      w->heap_peak = std::max(w->heap_peak, heap > heap_before_ ? heap - heap_before_ : 0);
    }
  }

  void skip_passive() {
    while (next_ < commands_.size() && passive(commands_[next_])) ++next_;
  }
  void desync(const std::string& what) {
    if (f_.desync.empty())
      f_.desync = "after " + std::to_string(f_.actions_driven) + " actions: " + what;
  }
  template <class T>
  const T* expect() {
    skip_passive();
    if (next_ >= commands_.size()) return nullptr;
    return std::get_if<T>(&commands_[next_]);
  }
  void took() {
    f_.last_action = commands_[next_];
    ++next_;
    ++f_.actions_driven;
  }

  // platform::InputSink
  void key(platform::KeyStroke stroke) override {
    const auto* k = expect<KeyCommand>();
    if (k && k->stroke == stroke)
      took();
    else
      desync("a key that is not the script's next line");
    program_->key(stroke);
  }
  void mouse_moved(int x, int y) override {
    f_.pointer_x = x;
    f_.pointer_y = y;
    if (const auto* m = expect<MoveCommand>(); m && m->x == x && m->y == y) {
      took();
    } else if (const auto* c = expect<ClickCommand>(); c && c->x == x && c->y == y) {
      click_pressing_ = true;
    } else {
      desync("a pointer move that is not the script's next line");
    }
    program_->mouse_moved(x, y);
  }
  void mouse_button(bool down) override {
    if (click_pressing_ && down) {
      click_pressing_ = false;
      click_releasing_ = true;
      took();
    } else if (click_releasing_ && !down) {
      click_releasing_ = false;  // the end of the click's hold
    } else if (const auto* b = expect<ButtonCommand>(); b && b->down == down) {
      took();
    } else {
      desync("a button change that is not the script's next line");
    }
    program_->mouse_button(down);
  }
  void close_requested() override {
    if (expect<CloseCommand>())
      took();
    else
      desync("a close that is not the script's next line");
    program_->close_requested();
  }
  bool keys_waiting() const override { return program_->keys_waiting(); }

  std::vector<Command> commands_;
  const RunSetup& setup_;
  RunFigures& f_;
  const PaintedStack& stack_;
  platform::InputSink* program_ = nullptr;
  std::size_t heap_before_ = heap_in_use();
  std::size_t next_ = 0;
  std::size_t late_start_ = 0;
  bool click_pressing_ = false;
  bool click_releasing_ = false;
  bool in_early_ = false;
  bool early_done_ = false;
  bool in_late_ = false;
};

}  // namespace detail

inline constexpr std::size_t kProgramStack = 8u << 20;

inline RunFigures drive(const std::string& script, const RunSetup& setup) {
  RunFigures figures;
  auto parsed = platform::headless::parse_script(script);
  if (!parsed.error.empty()) {
    figures.exception = "the generated script does not parse: " + parsed.error;
    return figures;
  }
  PaintedStack stack(kProgramStack);
  stack.run([&] {
    try {
      const auto watcher = std::make_unique<detail::Watcher>(
          std::vector<platform::headless::Command>(parsed.script.begin(), parsed.script.end()),
          setup, figures, stack);
      testing::MachineSetup machine_setup{
          .mouse = setup.mouse, .clock_s = setup.clock_s, .music = setup.music};
      if (setup.printer) machine_setup.printer = platform::open_printer_channel(setup.printer);
      // The machine holds the whole screen; on the heap it leaves the stack
      // figures to the program.
      auto machine = std::make_unique<testing::Machine>(
          std::move(machine_setup),
          watcher->watching(platform::headless::make_headless_backend(parsed.script)));
      figures.exit_code = machine->run();
      watcher->finish();
      figures.music = machine->music();
    } catch (const std::exception& e) {
      figures.exception = e.what();
    } catch (...) {
      figures.exception = "an exception that is not a std::exception";
    }
  });
  return figures;
}

}  // namespace corvalet::soak
