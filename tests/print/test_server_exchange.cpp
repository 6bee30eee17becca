// SPDX-License-Identifier: GPL-2.0-or-later
// A print server's exchange on a thread of its own: it ends at its deadline
// whatever the server does, at once when the user closes the window, and
// when the server has sent more than a reply may hold; an exchange that
// cannot be cut (a name lookup) is left behind rather than waited for.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/printers/server_exchange.h"
#include "support/counting_wait.h"

namespace corvalet::platform {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Far beyond any deadline below: an exchange that takes this long has hung.
constexpr milliseconds kHung{3000};

// A connected pair of loopback TCP sockets: the program's end and the
// server's.
struct Connection {
  int program = -1;
  int server = -1;
  Connection() {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener, 1);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    program = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ::connect(program, reinterpret_cast<sockaddr*>(&address), sizeof address);
    server = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    ::close(listener);
  }
  ~Connection() {
    ::close(program);
    ::close(server);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
};

// The library's way with a reply: it reads until the connection fails.
void read_until_it_fails(ExchangeLine& line, int fd) {
  line.attach(fd);
  char buffer[4096];
  while (::recv(fd, buffer, sizeof buffer, 0) > 0) {
  }
  line.detach();
}

struct Timed {
  ExchangeEnd end = ExchangeEnd::Done;
  milliseconds took{};
};

Timed timed_exchange(milliseconds deadline, WaitHook& wait,
                     std::function<void(ExchangeLine&)> work) {
  const Clock::time_point start = Clock::now();
  Timed t;
  t.end = run_exchange({.end = start + deadline, .max_received_bytes = 64 * 1024}, wait,
                       std::move(work));
  t.took = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
  return t;
}

// A server that sends a byte every few milliseconds never lets a read wait
// long; the deadline still ends the exchange, and the window was looked at
// all the while.
TEST(ServerExchange, AServerThatDripsEndsAtTheDeadline) {
  auto connection = std::make_shared<Connection>();
  std::atomic<bool> stop = false;
  std::thread server([&] {
    while (!stop && ::send(connection->server, "x", 1, MSG_NOSIGNAL) == 1)
      std::this_thread::sleep_for(milliseconds(5));
  });
  testing::CountingWait wait;
  const Timed t = timed_exchange(milliseconds(300), wait, [connection](ExchangeLine& line) {
    read_until_it_fails(line, connection->program);
  });
  stop = true;
  server.join();
  EXPECT_EQ(t.end, ExchangeEnd::TimedOut);
  EXPECT_GE(t.took, milliseconds(300));
  EXPECT_LT(t.took, kHung);
  EXPECT_GE(wait.calls(), 5) << "the window was not looked at while the server dripped";
}

TEST(ServerExchange, AUserWhoClosesTheWindowEndsItAtOnce) {
  auto connection = std::make_shared<Connection>();
  testing::CountingWait wait(3);
  const Timed t = timed_exchange(milliseconds(60000), wait, [connection](ExchangeLine& line) {
    read_until_it_fails(line, connection->program);
  });
  EXPECT_EQ(t.end, ExchangeEnd::Closed);
  EXPECT_EQ(wait.calls(), 3);
  EXPECT_LT(t.took, milliseconds(1000));
}

// A server that sends without end is cut off once it has sent more than a
// reply may hold, long before the deadline.
TEST(ServerExchange, AServerThatSendsWithoutEndIsCutOff) {
  auto connection = std::make_shared<Connection>();
  std::atomic<bool> stop = false;
  std::thread server([&] {
    const std::string block(16384, 'x');
    while (!stop && ::send(connection->server, block.data(), block.size(), MSG_NOSIGNAL) > 0) {
    }
  });
  testing::CountingWait wait;
  const Timed t = timed_exchange(milliseconds(60000), wait, [connection](ExchangeLine& line) {
    read_until_it_fails(line, connection->program);
  });
  stop = true;
  ::shutdown(connection->server, SHUT_RDWR);
  server.join();
  EXPECT_EQ(t.end, ExchangeEnd::TooLong);
  EXPECT_LT(t.took, kHung);
}

// Work that no cut reaches (a name lookup) is left to end by itself: the
// exchange ends at its deadline all the same, and the work, which owns what
// it touches, finishes later without harm.
TEST(ServerExchange, WorkThatCannotBeCutIsLeftBehindAtTheDeadline) {
  auto finished = std::make_shared<std::atomic<bool>>(false);
  testing::CountingWait wait;
  const Timed t = timed_exchange(milliseconds(200), wait, [finished](ExchangeLine&) {
    std::this_thread::sleep_for(milliseconds(1500));
    *finished = true;
  });
  EXPECT_EQ(t.end, ExchangeEnd::TimedOut);
  EXPECT_LT(t.took, milliseconds(1200)) << "waited for work that cannot be cut";
  EXPECT_FALSE(*finished);
  while (!*finished) std::this_thread::sleep_for(milliseconds(20));
}

// Work that ends in time is waited for and its result kept.
TEST(ServerExchange, WorkThatEndsInTimeIsDone) {
  auto result = std::make_shared<int>(0);
  testing::CountingWait wait;
  const Timed t =
      timed_exchange(milliseconds(5000), wait, [result](ExchangeLine&) { *result = 42; });
  EXPECT_EQ(t.end, ExchangeEnd::Done);
  EXPECT_EQ(*result, 42);
}

}  // namespace
}  // namespace corvalet::platform
