#include "platform/gtk/open_progress.h"

#include <cstdio>
#include <memory>

namespace pellmark {

namespace {

// Often enough to look alive, seldom enough to cost nothing.
constexpr gint64 kRefreshMicroseconds = 100 * 1000;
// The pending events are worked off in bounded rounds, so that a window
// that keeps producing events cannot hold the extraction up for good.
constexpr int kEventsPerRefresh = 200;

std::string Size(uint64_t bytes, bool megabytes) {
  char text[32];
  if (megabytes) {
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(bytes) / (1024.0 * 1024.0));
  } else {
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(bytes) / 1024.0);
  }
  return text;
}

}  // namespace

std::string ExtractProgressText(const ExtractProgress& progress) {
  bool megabytes = progress.bytesTotal >= 1024 * 1024;
  return "Extracting " + std::to_string(progress.entriesDone) + " of " +
         std::to_string(progress.entriesTotal) + " entries, " +
         Size(progress.bytesDone, megabytes) + " of " + Size(progress.bytesTotal, megabytes) +
         (megabytes ? " MB..." : " KB...");
}

ExtractProgressCallback MakeOpenProgressDisplay(GtkLabel* label) {
  auto lastRefresh = std::make_shared<gint64>(0);
  return [label, lastRefresh](const ExtractProgress& progress) {
    gint64 now = g_get_monotonic_time();
    if (now - *lastRefresh < kRefreshMicroseconds) return;
    *lastRefresh = now;
    gtk_label_set_text(label, ExtractProgressText(progress).c_str());
    for (int i = 0; i < kEventsPerRefresh && gtk_events_pending(); ++i) {
      gtk_main_iteration_do(FALSE);
    }
  };
}

}  // namespace pellmark
