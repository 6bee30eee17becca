// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printers/queue_status.h"

#include <algorithm>
#include <string_view>

#include "platform/printer.h"

namespace corvalet::platform {
namespace {

// A reason keyword may carry a severity suffix ("media-empty-error").
bool has_reason(const QueueReport& report, std::string_view stem) {
  // What follows the stem must be empty or one of the three suffixes, so "media-empty-error"
  // matches "media-empty" but a longer keyword that merely begins the same way does not.
  return std::any_of(report.reasons.begin(), report.reasons.end(), [stem](const std::string& r) {
    if (!r.starts_with(stem)) return false;
    const std::string_view rest = std::string_view(r).substr(stem.size());
    return rest.empty() || rest == "-error" || rest == "-warning" || rest == "-report";
  });
}

}  // namespace

std::uint8_t bios_status_from_queue(const std::optional<QueueReport>& report) {
  if (!report) return kPrinterNotSelected;
  // Paper is looked at before the state: a queue that is stopped because its paper ran out reads
  // as out of paper, not as not selected.
  if (has_reason(*report, "media-empty") || has_reason(*report, "media-needed")) {
    return kPrinterOutOfPaper;
  }
  if (report->state == QueueState::Stopped || !report->accepting_jobs) return kPrinterNotSelected;
  if (has_reason(*report, "paused") || has_reason(*report, "offline")) return kPrinterNotSelected;
  return kPrinterReady;
}

std::string describe_queue(const QueueReport& report) {
  std::string text;
  switch (report.state) {
    case QueueState::Idle:
      text = "idle";
      break;
    case QueueState::Processing:
      text = "printing";
      break;
    case QueueState::Stopped:
      text = "stopped";
      break;
  }
  if (!report.accepting_jobs) text += ", not accepting jobs";
  std::string reasons;
  for (const std::string& reason : report.reasons) {
    // The keyword for no reason at all; left in, an idle queue would read "idle (none)".
    if (reason == "none") continue;
    reasons += (reasons.empty() ? "" : ", ") + reason;
  }
  // The brackets appear only when a real reason was collected, so two reasons give "stopped
  // (media-empty-error, paused)".
  if (!reasons.empty()) text += " (" + reasons + ")";
  return text;
}

}  // namespace corvalet::platform
