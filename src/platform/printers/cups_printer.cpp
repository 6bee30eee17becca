// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printers/cups_printer.h"

#include "platform/printers/queue_status.h"

#if defined(CORVALET_HAVE_CUPS)

#include <cups/cups.h>

#include <array>
#include <cstring>

namespace corvalet::platform {
namespace {

constexpr int kConnectTimeout_ms = 5000;
constexpr double kReplyTimeout_s = 20.0;

struct HttpClose {
  void operator()(http_t* http) const { httpClose(http); }
};
using Http = std::unique_ptr<http_t, HttpClose>;
struct IppDelete {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDelete>;

// The program has no console to ask for a password on.
const char* no_password(const char*, http_t*, const char*, const char*, void*) {
  return nullptr;
}

Http connect_to_server() {
  cupsSetPasswordCB2(&no_password, nullptr);
  Http http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                         kConnectTimeout_ms, nullptr));
  // A server that accepts the connection but never answers must not hang
  // the menu: the request fails when the time-out callback is absent.
  if (http) httpSetTimeout(http.get(), kReplyTimeout_s, nullptr, nullptr);
  return http;
}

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

class CupsPrinter final : public Printer {
 public:
  explicit CupsPrinter(std::optional<std::string> queue) : queue_(std::move(queue)) {}

  std::uint8_t status() override {
    const Http http = connect_to_server();
    if (!http) return bios_status_from_queue(std::nullopt);
    checked_queue_ = queue_name(http.get());
    if (!checked_queue_) return bios_status_from_queue(std::nullopt);
    return bios_status_from_queue(query_queue(http.get(), *checked_queue_));
  }

  void begin_job() override { bytes_.clear(); }
  void write(std::string_view bytes) override { bytes_.append(bytes); }

  bool end_job() override {
    const std::string bytes = std::move(bytes_);
    bytes_.clear();
    const Http http = connect_to_server();
    if (!http) return false;
    // The job goes to the queue whose status let it through.
    const std::optional<std::string> queue =
        checked_queue_ ? checked_queue_ : queue_name(http.get());
    if (!queue) return false;
    return submit(http.get(), *queue, bytes);
  }

 private:
  // The default queue is asked for at every status read: the user may
  // change it while the program runs.
  std::optional<std::string> queue_name(http_t* http) const {
    if (queue_) return queue_;
    const char* name = cupsGetDefault2(http);
    if (!name || !*name) return std::nullopt;
    std::string queue(name);
    // "queue/instance": the instance's options are the client's business.
    if (const auto slash = queue.find('/'); slash != std::string::npos) queue.resize(slash);
    return queue;
  }

  static bool submit(http_t* http, const std::string& queue, const std::string& bytes) {
    const int job = cupsCreateJob(http, queue.c_str(), "Corvalet reading", 0, nullptr);
    if (job == 0) return false;
    const bool sent =
        cupsStartDocument(http, queue.c_str(), job, "reading", CUPS_FORMAT_TEXT, 1) ==
            HTTP_STATUS_CONTINUE &&
        cupsWriteRequestData(http, bytes.data(), bytes.size()) == HTTP_STATUS_CONTINUE &&
        request_ok(cupsFinishDocument(http, queue.c_str()));
    // A job left half sent would only wait in the queue for a document that
    // never comes.
    if (!sent) cupsCancelJob2(http, queue.c_str(), job, 0);
    return sent;
  }

  std::optional<std::string> queue_;
  std::optional<std::string> checked_queue_;
  std::string bytes_;
};

}  // namespace

std::unique_ptr<Printer> make_cups_printer(std::optional<std::string> queue) {
  return std::make_unique<CupsPrinter>(std::move(queue));
}

}  // namespace corvalet::platform

#else

namespace corvalet::platform {
namespace {

class NoPrintServer final : public Printer {
 public:
  std::uint8_t status() override { return bios_status_from_queue(std::nullopt); }
  void begin_job() override {}
  void write(std::string_view) override {}
  bool end_job() override { return false; }
};

}  // namespace

std::unique_ptr<Printer> make_cups_printer(std::optional<std::string>) {
  return std::make_unique<NoPrintServer>();
}

}  // namespace corvalet::platform

#endif
