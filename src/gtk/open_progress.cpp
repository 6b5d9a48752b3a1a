#include "gtk/open_progress.h"

#include <cstdio>
#include <memory>
#include <utility>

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

ExtractProgressCallback MakeOpenProgressDisplay(
    GtkWidget* window, std::function<void(const std::string&)> showText,
    std::function<void(bool)> showCancel, std::function<bool()> cancelled) {
  struct Ticker {
    ExtractProgress last{-1, -1, 0, 0};
    gint64 lastRefresh = 0;
  };
  auto ticker = std::make_shared<Ticker>();
  return [window, showText = std::move(showText), showCancel = std::move(showCancel),
          cancelled = std::move(cancelled), ticker](const ExtractProgress& progress) {
    gint64 now = g_get_monotonic_time();
    // A small package is done before the first refresh is due and so
    // never shows progress at all.
    bool anotherExtraction = progress.entriesDone < ticker->last.entriesDone ||
                             progress.entriesTotal != ticker->last.entriesTotal ||
                             progress.bytesTotal != ticker->last.bytesTotal;
    ticker->last = progress;
    if (anotherExtraction) ticker->lastRefresh = now;
    if (now - ticker->lastRefresh < kRefreshMicroseconds) return !cancelled();
    ticker->lastRefresh = now;
    if (!gtk_widget_get_visible(window)) gtk_widget_show(window);
    showText(ExtractProgressText(progress));
    showCancel(true);
    for (int i = 0; i < kEventsPerRefresh && gtk_events_pending(); ++i) {
      gtk_main_iteration_do(FALSE);
    }
    return !cancelled();
  };
}

}  // namespace pellmark
