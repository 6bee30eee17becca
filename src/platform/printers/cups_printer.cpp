// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printers/cups_printer.h"

#include "platform/printers/failure_note.h"
#include "platform/printers/queue_status.h"
#include "platform/printers/server_exchange.h"
#include "platform/printers/socket_progress.h"

#if defined(CORVALET_HAVE_CUPS)

#include <cups/cups.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvalet::platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kConnectTimeout_ms = 5000;
// How long libcups waits for the server before it asks whether to go on.
constexpr std::chrono::milliseconds kSilenceSlice{50};
// What the server may send in one exchange, headers and replies together:
// many times what a status or a job's reply takes, and little enough memory
// for a server that sends attributes without end.
constexpr std::uint64_t kMaxReceived_bytes = 256 * 1024;
// Half an inch each side: the text filter otherwise starts at the very edge
// of the page on a printer that can print there.
constexpr const char* kMargin_pt = "36";
constexpr std::array<const char*, 4> kMarginOptions = {"page-left", "page-right", "page-top",
                                                       "page-bottom"};

struct HttpClose {
  void operator()(http_t* http) const { httpClose(http); }
};
using Http = std::unique_ptr<http_t, HttpClose>;
struct IppDelete {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDelete>;
struct DestFree {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestFree>;
struct AddrListFree {
  void operator()(http_addrlist_t* list) const { httpAddrFreeList(list); }
};
using AddrList = std::unique_ptr<http_addrlist_t, AddrListFree>;

// The program has no console to ask for a password on.
const char* no_password(const char*, http_t*, const char*, const char*, void*) {
  return nullptr;
}

std::string milliseconds_text(std::chrono::milliseconds time) {
  return std::to_string(time.count()) + " ms";
}

// The server as the user named it (CUPS_SERVER, client.conf), with its port.
std::string server_name() {
  const std::string server = cupsServer();
  if (server.starts_with('/')) return server;
  return server + ":" + std::to_string(ippPort());
}

// The worker's connection to the server: the lookup of its name, the
// connection, and the stall time, against which libcups asks after every
// slice the server stays silent. The exchange's whole time is the waiting
// thread's to keep.
class Connection {
 public:
  Connection(ExchangeLine& line, Clock::time_point end, std::chrono::milliseconds stall)
      : line_(line), stall_(stall) {
    // Each thread has the library's settings of its own.
    cupsSetPasswordCB2(&no_password, nullptr);
    const std::string server = cupsServer();
    const std::string port = std::to_string(ippPort());
    const AddrList addresses(httpAddrGetList(server.c_str(), AF_UNSPEC, port.c_str()));
    if (!addresses) {
      failure_ = "cannot find the print server " + server_name();
      return;
    }
    if (line_.abandoned()) return;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    const int connect_ms =
        static_cast<int>(std::clamp<std::int64_t>(left.count(), 1, kConnectTimeout_ms));
    const Clock::time_point connecting = Clock::now();
    http_.reset(httpConnect2(server.c_str(), ippPort(), addresses.get(), AF_UNSPEC,
                             cupsEncryption(), 1, connect_ms, nullptr));
    if (!http_) {
      // The library keeps no reliable reason of its own for a failed
      // connection; how long it took tells a server that is not there (or
      // turns connections away) from one that does not answer.
      const bool timed_out = Clock::now() - connecting >= std::chrono::milliseconds(connect_ms);
      failure_ = timed_out ? "the print server " + server_name() + " did not answer within " +
                                 std::to_string(connect_ms) + " ms"
                           : "cannot connect to the print server " + server_name() +
                                 " (is the print scheduler running?)";
      return;
    }
    line_.attach(httpGetFd(http_.get()));
    httpSetTimeout(http_.get(), std::chrono::duration<double>(kSilenceSlice).count(), &on_silence,
                   this);
  }
  ~Connection() {
    line_.detach();
    http_.reset();
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  http_t* http() const { return http_.get(); }
  bool abandoned() const { return line_.abandoned(); }

  // Why the exchange failed: no connection, a server gone silent, or what
  // the server or the library said of `what`.
  std::string failure(std::string_view what) const {
    if (!failure_.empty()) return failure_;
    if (stalled_)
      return "the print server " + server_name() + " sent nothing for " + milliseconds_text(stall_);
    // The library may have said nothing at all.
    const char* said = cupsLastErrorString();
    return std::string(what) + ": " + (said && *said ? said : "failed");
  }

 private:
  static int on_silence(http_t* http, void* self) {
    return static_cast<Connection*>(self)->go_on(*http);
  }

  int go_on(http_t& http) {
    const Clock::time_point now = Clock::now();
    const bool moved = spoke(http, now);
    if (!silent_since_ || moved) silent_since_ = now - kSilenceSlice;
    last_call_ = now;
    if (line_.abandoned()) return 0;
    if (now - *silent_since_ >= stall_) {
      stalled_ = true;
      return 0;
    }
    return 1;
  }

  // Whether the server sent or took anything since the last call. Over a
  // network the kernel's count of the connection's bytes says so exactly.
  // A local socket keeps no count: there, calls one slice apart are one
  // silence and a longer gap means the server spoke in between, and the
  // connection's last activity, which the library keeps in whole seconds
  // and only at the end of each line it reads, counts too.
  bool spoke(http_t& http, Clock::time_point now) {
    if (const std::optional<std::uint64_t> progress = socket_progress(httpGetFd(&http))) {
      const bool moved = progress != last_progress_;
      last_progress_ = progress;
      return moved;
    }
    const time_t activity = httpGetActivity(&http);
    const bool moved = activity != last_activity_ || now - last_call_ > 2 * kSilenceSlice;
    last_activity_ = activity;
    return moved;
  }

  ExchangeLine& line_;
  std::chrono::milliseconds stall_;
  Http http_;
  std::string failure_;
  std::optional<Clock::time_point> silent_since_;
  Clock::time_point last_call_{};
  std::optional<std::uint64_t> last_progress_;
  time_t last_activity_ = 0;
  bool stalled_ = false;
};

bool request_ok(ipp_status_t status) {
  return status <= IPP_STATUS_OK_CONFLICTING;
}

QueueState queue_state(int printer_state) {
  switch (printer_state) {
    case IPP_PSTATE_IDLE:
      return QueueState::Idle;
    case IPP_PSTATE_PROCESSING:
      return QueueState::Processing;
    default:
      return QueueState::Stopped;
  }
}

// A request of `operation` about `queue`, addressed as lp addresses it.
ipp_t* queue_request(ipp_op_t operation, const std::string& queue) {
  ipp_t* request = ippNewRequest(operation);
  std::array<char, HTTP_MAX_URI> uri{};
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri.data(), static_cast<int>(uri.size()), "ipp", nullptr,
                   "localhost", ippPort(), "/printers/%s", queue.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.data());
  return request;
}

std::optional<QueueReport> query_queue(http_t* http, const std::string& queue) {
  ipp_t* request = queue_request(IPP_OP_GET_PRINTER_ATTRIBUTES, queue);
  static const char* const kWanted[] = {"printer-state", "printer-state-reasons",
                                        "printer-is-accepting-jobs"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr,
                kWanted);
  const Ipp response(cupsDoRequest(http, request, "/"));
  if (!response || !request_ok(ippGetStatusCode(response.get()))) return std::nullopt;

  QueueReport report;
  if (ipp_attribute_t* a = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM)) {
    report.state = queue_state(ippGetInteger(a, 0));
  }
  if (ipp_attribute_t* a =
          ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN)) {
    report.accepting_jobs = ippGetBoolean(a, 0) != 0;
  }
  if (ipp_attribute_t* a =
          ippFindAttribute(response.get(), "printer-state-reasons", IPP_TAG_ZERO)) {
    for (int i = 0; i < ippGetCount(a); ++i) {
      if (const char* reason = ippGetString(a, i, nullptr)) report.reasons.emplace_back(reason);
    }
  }
  return report;
}

// A queue and the options a job to it carries.
struct Destination {
  std::string queue;
  std::vector<std::pair<std::string, std::string>> options;
};

// The job options lp would send: the destination's own (the user's
// lpoptions among them), then the margins where the user set none.
class JobOptions {
 public:
  explicit JobOptions(const Destination& destination) {
    for (const auto& [name, value] : destination.options) add(name.c_str(), value.c_str());
    for (const char* margin : kMarginOptions) {
      if (!cupsGetOption(margin, count_, options_)) add(margin, kMargin_pt);
    }
  }
  ~JobOptions() { cupsFreeOptions(count_, options_); }
  JobOptions(const JobOptions&) = delete;
  JobOptions& operator=(const JobOptions&) = delete;
  int count() const { return count_; }
  cups_option_t* options() const { return options_; }

 private:
  void add(const char* name, const char* value) {
    count_ = cupsAddOption(name, value, count_, &options_);
  }
  int count_ = 0;
  cups_option_t* options_ = nullptr;
};

// The default queue is asked for at every status read: the user may
// change it while the program runs.
std::optional<Destination> destination(http_t* http, const std::optional<std::string>& queue) {
  if (queue) return Destination{*queue, {}};
  const Dest dest(cupsGetNamedDest(http, nullptr, nullptr));
  if (!dest || !dest->name || !*dest->name) return std::nullopt;
  Destination found{dest->name, {}};
  for (int i = 0; i < dest->num_options; ++i) {
    found.options.emplace_back(dest->options[i].name, dest->options[i].value);
  }
  return found;
}

// One Print-Job request with the printout in it, all on this connection:
// the library's own job calls open connections of their own, which would
// wait for the server without the exchange's deadlines. A job refused or
// cut off on the way is dropped by the server; there is nothing to cancel.
bool submit(http_t* http, const Destination& to, std::string_view printout) {
  const JobOptions options(to);
  const std::string resource = "/printers/" + to.queue;
  ipp_t* request = queue_request(IPP_OP_PRINT_JOB, to.queue);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, "Corvalet reading");
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
               CUPS_FORMAT_TEXT);
  cupsEncodeOptions2(request, options.count(), options.options(), IPP_TAG_OPERATION);
  cupsEncodeOptions2(request, options.count(), options.options(), IPP_TAG_JOB);
  // The length is the whole body's: the request and the printout after it.
  http_status_t sent =
      cupsSendRequest(http, request, resource.c_str(), ippLength(request) + printout.size());
  if (sent == HTTP_STATUS_CONTINUE)
    sent = cupsWriteRequestData(http, printout.data(), printout.size());
  const Ipp response(sent == HTTP_STATUS_CONTINUE ? cupsGetResponse(http, resource.c_str())
                                                  : nullptr);
  ippDelete(request);
  return response && request_ok(ippGetStatusCode(response.get()));
}

// What the worker of a status read finds.
struct StatusFound {
  std::optional<Destination> destination;
  std::optional<QueueReport> report;
  std::string failure;
};

void read_status(ExchangeLine& line, const std::optional<std::string>& queue, Clock::time_point end,
                 std::chrono::milliseconds stall, StatusFound& found) {
  const Connection connection(line, end, stall);
  if (!connection.http()) {
    found.failure = connection.failure("");
    return;
  }
  found.destination = destination(connection.http(), queue);
  if (!found.destination) {
    found.failure = connection.failure("no default queue on " + server_name());
    return;
  }
  if (connection.abandoned()) return;
  found.report = query_queue(connection.http(), found.destination->queue);
  if (!found.report) {
    found.failure = connection.failure("queue " + found.destination->queue);
  } else if (bios_status_from_queue(found.report) != kPrinterReady) {
    found.failure = "queue " + found.destination->queue + " is " + describe_queue(*found.report);
  }
}

// What the worker of a job finds.
struct JobSent {
  bool taken = false;
  std::string failure;
};

void send_job(ExchangeLine& line, const std::optional<Destination>& checked,
              const std::optional<std::string>& queue, const std::string& printout,
              Clock::time_point end, std::chrono::milliseconds stall, JobSent& sent) {
  const Connection connection(line, end, stall);
  if (!connection.http()) {
    sent.failure = connection.failure("");
    return;
  }
  // The job goes to the queue whose status let it through.
  const std::optional<Destination> to = checked ? checked : destination(connection.http(), queue);
  if (!to) {
    sent.failure = connection.failure("no default queue on " + server_name());
    return;
  }
  if (connection.abandoned()) return;
  sent.taken = submit(connection.http(), *to, printout);
  if (!sent.taken) sent.failure = connection.failure("the job to queue " + to->queue);
}

class CupsPrinter final : public Printer {
 public:
  CupsPrinter(std::optional<std::string> queue, PrintDeadlines deadlines)
      : queue_(std::move(queue)),
        deadlines_(deadlines),
        note_(queue_ ? "cups:" + *queue_ : "cups") {}

  std::uint8_t status(WaitHook& wait) override {
    auto found = std::make_shared<StatusFound>();
    checked_.reset();
    const bool done = exchange(
        stall(), wait,
        [queue = queue_, stall = stall(), found](ExchangeLine& line, Clock::time_point end) {
          read_status(line, queue, end, stall, *found);
        });
    if (!done) return bios_status_from_queue(std::nullopt);
    checked_ = found->destination;
    const std::uint8_t status = bios_status_from_queue(found->report);
    note_.result(status == kPrinterReady, found->failure);
    return status;
  }

  bool print(std::string_view printout, WaitHook& wait) override {
    auto sent = std::make_shared<JobSent>();
    const bool done =
        exchange(std::chrono::milliseconds(deadlines_.job_ms), wait,
                 [checked = checked_, queue = queue_, printout = std::string(printout),
                  stall = stall(), sent](ExchangeLine& line, Clock::time_point end) {
                   send_job(line, checked, queue, printout, end, stall, *sent);
                 });
    if (!done) return false;
    note_.result(sent->taken, sent->failure);
    return sent->taken;
  }

 private:
  std::chrono::milliseconds stall() const { return std::chrono::milliseconds(deadlines_.stall_ms); }

  // Runs `work` (given the line and the exchange's end) as one exchange of
  // `whole` from now; false, with the reason said, when it did not end by
  // itself.
  template <typename Work>
  bool exchange(std::chrono::milliseconds whole, WaitHook& wait, Work work) {
    const Clock::time_point end = Clock::now() + whole;
    const ExchangeEnd how =
        run_exchange({.end = end, .max_received_bytes = kMaxReceived_bytes}, wait,
                     [work = std::move(work), end](ExchangeLine& line) { work(line, end); });
    said_early_end(how, whole);
    return how == ExchangeEnd::Done;
  }

  void said_early_end(ExchangeEnd how, std::chrono::milliseconds whole) {
    switch (how) {
      case ExchangeEnd::TimedOut:
        note_.failed("the print server " + server_name() + " did not finish within " +
                     milliseconds_text(whole));
        return;
      case ExchangeEnd::TooLong:
        note_.failed("the print server " + server_name() + " sent more than " +
                     std::to_string(kMaxReceived_bytes / 1024) + " KiB in one exchange");
        return;
      case ExchangeEnd::Closed:
      case ExchangeEnd::Done:
        return;
    }
  }

  std::optional<std::string> queue_;
  PrintDeadlines deadlines_;
  std::optional<Destination> checked_;
  FailureNote note_;
};

}  // namespace

std::unique_ptr<Printer> make_cups_printer(std::optional<std::string> queue,
                                           PrintDeadlines deadlines) {
  return std::make_unique<CupsPrinter>(std::move(queue), deadlines);
}

}  // namespace corvalet::platform

#else

namespace corvalet::platform {
namespace {

class NoPrintServer final : public Printer {
 public:
  std::uint8_t status(WaitHook&) override {
    note_.failed("this build of the program has no print queues");
    return bios_status_from_queue(std::nullopt);
  }
  bool print(std::string_view, WaitHook&) override { return false; }

 private:
  FailureNote note_{"cups"};
};

}  // namespace

std::unique_ptr<Printer> make_cups_printer(std::optional<std::string>, PrintDeadlines) {
  return std::make_unique<NoPrintServer>();
}

}  // namespace corvalet::platform

#endif
