// SPDX-License-Identifier: GPL-2.0-or-later
// The rules of platform/backend.h, held against the backends of the desktop:
// the headless run and the window (on SDL's offscreen driver, so that no
// display is needed). The bounds on real time are far above what the rules
// give (a poll or pause that returns "at once" takes microseconds) and far
// below what breaking them costs (the 5 s and 10 s asked for).

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/pc.h"
#include "platform/sdl/sdl_backend.h"
#include "support/hooked_backend.h"
#include "support/machine.h"
#include "support/recording_sink.h"

namespace corvalet::platform {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

enum class Pending { EscKey, Close };

struct Subject {
  const char* name;
  // The backend with `pending` already queued, as its window system holds it.
  std::function<std::unique_ptr<Backend>(const std::vector<Pending>&)> make;
  // Asks for a close from another thread, as a desktop can at any moment;
  // empty where nothing can ask outside a poll.
  std::function<void()> close_from_elsewhere;
  bool virtual_clock = false;
};

void PrintTo(const Subject& subject, std::ostream* out) {
  *out << subject.name;
}

std::unique_ptr<Backend> headless_with(const std::vector<Pending>& pending) {
  std::string script;
  for (const Pending p : pending) script += p == Pending::EscKey ? "key esc\n" : "close\n";
  return testing::script_backend(script);
}

void push_sdl_close() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

std::unique_ptr<Backend> window_with(const std::vector<Pending>& pending) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  auto backend = make_sdl_backend(sdl::FrameScale::Auto);
  for (const Pending p : pending) {
    if (p == Pending::Close) {
      push_sdl_close();
      continue;
    }
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_ESCAPE;
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&event);
  }
  return backend;
}

const Subject kSubjects[] = {
    {.name = "Headless", .make = headless_with, .virtual_clock = true},
    {.name = "Window", .make = window_with, .close_from_elsewhere = push_sdl_close},
};

constexpr KeyStroke kEsc{27, 0x01};

milliseconds real_time_of(const std::function<void()>& call) {
  const auto start = steady_clock::now();
  call();
  return std::chrono::duration_cast<milliseconds>(steady_clock::now() - start);
}

class BackendContract : public ::testing::TestWithParam<Subject> {};

TEST_P(BackendContract, APollHandsOverWhatIsPendingAndReturnsAtOnce) {
  auto backend = GetParam().make({Pending::EscKey});
  testing::RecordingSink sink;
  EXPECT_LT(real_time_of([&] { backend->poll(sink, 5000); }), milliseconds(1000));
  EXPECT_EQ(sink.keys, std::vector<KeyStroke>{kEsc});
}

TEST_P(BackendContract, APollReturnsAtOnceWhileKeysWait) {
  auto backend = GetParam().make({});
  testing::RecordingSink sink;
  sink.keys_held = true;
  EXPECT_LT(real_time_of([&] { backend->poll(sink, 5000); }), milliseconds(1000));
}

TEST_P(BackendContract, APausePassesItsLengthOnAClockThatNeverGoesBack) {
  auto backend = GetParam().make({});
  testing::RecordingSink sink;
  sink.keys_held = true;  // so that a headless poll does not find its script ended
  std::uint64_t last_ms = backend->now_ms();
  const auto later = [&] {
    const std::uint64_t now_ms = backend->now_ms();
    EXPECT_GE(now_ms, last_ms);
    last_ms = now_ms;
  };
  for (int i = 0; i < 3; ++i) {
    const std::uint64_t before_ms = backend->now_ms();
    backend->pause(sink, 30);
    EXPECT_GE(backend->now_ms(), before_ms + 30) << "pause " << i;
    later();
    backend->poll(sink, 1);
    later();
    backend->handle_pending(sink);
    later();
  }
  EXPECT_FALSE(sink.closed);
}

TEST_P(BackendContract, AClosePendingEndsAPauseAndReachesTheProgramByTheNextPoll) {
  auto backend = GetParam().make({Pending::Close});
  testing::RecordingSink sink;
  EXPECT_LT(real_time_of([&] { backend->pause(sink, 5000); }), milliseconds(1000));
  backend->poll(sink, 0);
  EXPECT_TRUE(sink.closed);
}

TEST_P(BackendContract, ACloseAskedForDuringAPauseEndsIt) {
  if (!GetParam().close_from_elsewhere) GTEST_SKIP() << "nothing can ask for a close in a pause";
  auto backend = GetParam().make({});
  testing::RecordingSink sink;
  std::thread desktop([&] {
    std::this_thread::sleep_for(milliseconds(100));
    GetParam().close_from_elsewhere();
  });
  const milliseconds took = real_time_of([&] { backend->pause(sink, 10000); });
  desktop.join();
  EXPECT_LT(took, milliseconds(5000));
  EXPECT_TRUE(sink.closed);
}

TEST_P(BackendContract, HandlingPendingEventsNeverBlocksAndLosesNothing) {
  {
    auto backend = GetParam().make({});
    testing::RecordingSink sink;
    const std::uint64_t before_ms = backend->now_ms();
    // Fifty calls: one that waited even for a poll's usual 100 ms would take 5 s.
    EXPECT_LT(real_time_of([&] {
                for (int i = 0; i < 50; ++i) backend->handle_pending(sink);
              }),
              milliseconds(1000));
    if (GetParam().virtual_clock) {
      EXPECT_EQ(backend->now_ms(), before_ms);
    }
  }
  auto backend = GetParam().make({Pending::EscKey});
  testing::RecordingSink sink;
  backend->handle_pending(sink);
  backend->poll(sink, 0);
  EXPECT_EQ(sink.keys, std::vector<KeyStroke>{kEsc}) << "the pending key once, whoever handed it";
}

TEST_P(BackendContract, TheScreenIsPresentedOnlyWhenItChanged) {
  int presents = 0;
  Pc pc(testing::hooked(GetParam().make({}),
                        {.present =
                             [&presents](Backend& inner, const Surface& surface) {
                               ++presents;
                               inner.present(surface);
                             }}),
        PcSettings{});
  pc.gfx().init_mode();
  pc.delay(1);
  pc.delay(1);
  EXPECT_EQ(presents, 1);
  pc.gfx().putpixel(10, 10, 4);
  pc.delay(1);
  pc.present_if_changed();
  EXPECT_EQ(presents, 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, BackendContract, ::testing::ValuesIn(kSubjects),
                         [](const auto& subject) { return std::string(subject.param.name); });

}  // namespace
}  // namespace corvalet::platform
