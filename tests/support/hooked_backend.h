// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A backend a test puts between the program and another backend (usually the
// headless one): every call goes on to the inner backend unless the test
// hooks it, to watch the call, to change it or to answer it itself.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/backend.h"
#include "platform/screen_text.h"

namespace corvalet::testing {

class HookedBackend final : public platform::Backend {
 public:
  using Backend = platform::Backend;
  using InputSink = platform::InputSink;
  // Each hook that is set stands in for its call; it may pass the call on to
  // `inner` itself.
  struct Hooks {
    std::function<void(Backend& inner, const platform::Surface&)> present;
    std::function<void(Backend& inner, const platform::ScreenText&)> show_text;
    std::function<void(Backend& inner, InputSink&, int max_wait_ms)> poll;
    std::function<void(Backend& inner, InputSink&, int duration_ms)> pause;
    std::function<void(Backend& inner, InputSink&)> handle_pending;
    std::function<void(Backend& inner, bool visible)> set_cursor_visible;
  };

  HookedBackend(std::unique_ptr<Backend> inner, Hooks hooks)
      : inner_(std::move(inner)), hooks_(std::move(hooks)) {}

  void present(const platform::Surface& surface) override {
    if (hooks_.present) return hooks_.present(*inner_, surface);
    inner_->present(surface);
  }
  void show_text(const platform::ScreenText& text) override {
    if (hooks_.show_text) return hooks_.show_text(*inner_, text);
    inner_->show_text(text);
  }
  void poll(InputSink& sink, int max_wait_ms) override {
    if (hooks_.poll) return hooks_.poll(*inner_, sink, max_wait_ms);
    inner_->poll(sink, max_wait_ms);
  }
  void pause(InputSink& sink, int duration_ms) override {
    if (hooks_.pause) return hooks_.pause(*inner_, sink, duration_ms);
    inner_->pause(sink, duration_ms);
  }
  void handle_pending(InputSink& sink) override {
    if (hooks_.handle_pending) return hooks_.handle_pending(*inner_, sink);
    inner_->handle_pending(sink);
  }
  void set_cursor_visible(bool visible) override {
    if (hooks_.set_cursor_visible) return hooks_.set_cursor_visible(*inner_, visible);
    inner_->set_cursor_visible(visible);
  }
  std::uint64_t now_ms() override { return inner_->now_ms(); }

 private:
  std::unique_ptr<Backend> inner_;
  Hooks hooks_;
};

inline std::unique_ptr<platform::Backend> hooked(std::unique_ptr<platform::Backend> inner,
                                                 HookedBackend::Hooks hooks) {
  return std::make_unique<HookedBackend>(std::move(inner), std::move(hooks));
}

}  // namespace corvalet::testing
