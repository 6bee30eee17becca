// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printers/cups_printer.h"

#include "platform/printers/queue_status.h"
#include "platform/printers/socket_progress.h"

#if defined(CORVALET_HAVE_CUPS)

#include <cups/cups.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace corvalet::platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kConnectTimeout_ms = 5000;
// How long libcups waits for the server before it asks whether to go on.
constexpr std::chrono::milliseconds kSilenceSlice{50};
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

// The program has no console to ask for a password on.
const char* no_password(const char*, http_t*, const char*, const char*, void*) {
  return nullptr;
}

// One exchange with the server (a status read, or a job) against its own
// deadlines: libcups asks after every slice the server stays silent, which
// also keeps the window answering meanwhile. A server that dribbles its
// replies cannot stretch the exchange past its whole time.
class Exchange {
 public:
  Exchange(std::chrono::milliseconds whole, std::chrono::milliseconds stall, WaitHook& wait)
      : end_(Clock::now() + whole), stall_(stall), wait_(wait) {}
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;

  Http connect() {
    cupsSetPasswordCB2(&no_password, nullptr);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end_ - Clock::now());
    const int connect_ms =
        static_cast<int>(std::clamp<std::int64_t>(left.count(), 1, kConnectTimeout_ms));
    Http http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                           connect_ms, nullptr));
    if (http) {
      httpSetTimeout(http.get(), std::chrono::duration<double>(kSilenceSlice).count(), &on_silence,
                     this);
    }
    return http;
  }

  bool gave_up() const { return gave_up_; }

 private:
  static int on_silence(http_t* http, void* self) {
    return static_cast<Exchange*>(self)->go_on(*http);
  }

  int go_on(http_t& http) {
    const Clock::time_point now = Clock::now();
    const bool moved = spoke(http, now);
    if (!silent_since_ || moved) silent_since_ = now - kSilenceSlice;
    const bool keep = wait_.keep_waiting();
    last_call_ = Clock::now();
    if (!keep || now >= end_ || now - *silent_since_ >= stall_) {
      gave_up_ = true;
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

  Clock::time_point end_;
  std::chrono::milliseconds stall_;
  WaitHook& wait_;
  std::optional<Clock::time_point> silent_since_;
  Clock::time_point last_call_{};
  std::optional<std::uint64_t> last_progress_;
  time_t last_activity_ = 0;
  bool gave_up_ = false;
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

std::optional<QueueReport> query_queue(http_t* http, const std::string& queue) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  std::array<char, HTTP_MAX_URI> uri{};
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri.data(), static_cast<int>(uri.size()), "ipp", nullptr,
                   "localhost", ippPort(), "/printers/%s", queue.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.data());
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

class CupsPrinter final : public Printer {
 public:
  CupsPrinter(std::optional<std::string> queue, PrintDeadlines deadlines)
      : queue_(std::move(queue)), deadlines_(deadlines) {}

  std::uint8_t status(WaitHook& wait) override {
    Exchange exchange(stall(), stall(), wait);
    const Http http = exchange.connect();
    if (!http) return bios_status_from_queue(std::nullopt);
    checked_ = destination(http.get());
    if (!checked_) return bios_status_from_queue(std::nullopt);
    return bios_status_from_queue(query_queue(http.get(), checked_->queue));
  }

  bool print(std::string_view printout, WaitHook& wait) override {
    Exchange exchange(std::chrono::milliseconds(deadlines_.job_ms), stall(), wait);
    const Http http = exchange.connect();
    if (!http) return false;
    // The job goes to the queue whose status let it through.
    const std::optional<Destination> to = checked_ ? checked_ : destination(http.get());
    if (!to) return false;
    return submit(http.get(), *to, printout);
  }

 private:
  std::chrono::milliseconds stall() const { return std::chrono::milliseconds(deadlines_.stall_ms); }

  // The default queue is asked for at every status read: the user may
  // change it while the program runs.
  std::optional<Destination> destination(http_t* http) const {
    if (queue_) return Destination{*queue_, {}};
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
  static bool submit(http_t* http, const Destination& to, std::string_view printout) {
    const JobOptions options(to);
    const std::string resource = "/printers/" + to.queue;
    ipp_t* request = ippNewRequest(IPP_OP_PRINT_JOB);
    std::array<char, HTTP_MAX_URI> uri{};
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri.data(), static_cast<int>(uri.size()), "ipp", nullptr,
                     "localhost", ippPort(), "%s", resource.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.data());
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

  std::optional<std::string> queue_;
  PrintDeadlines deadlines_;
  std::optional<Destination> checked_;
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
  std::uint8_t status(WaitHook&) override { return bios_status_from_queue(std::nullopt); }
  bool print(std::string_view, WaitHook&) override { return false; }
};

}  // namespace

std::unique_ptr<Printer> make_cups_printer(std::optional<std::string>, PrintDeadlines) {
  return std::make_unique<NoPrintServer>();
}

}  // namespace corvalet::platform

#endif
