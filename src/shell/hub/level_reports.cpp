/*
 * Sends level starts, completions, failures and restarts to analytics and writes a matching line
 * to the hub log. Only starts wait for analytics to be ready; the other reports go out at once. A
 * start is stored first and sent through OnAnalyticsReady, whether that happens immediately or
 * later.
 */
#include "shell/hub/level_reports.h"

#include <fmt/format.h>

#include "core/levels/level.h"
#include "platform/orvo_analytics.h"
#include "shell/hub/hub_log.h"

namespace peel {
namespace {

LevelReport ReportOf(int level, int attempt, int score) {
  return {level, attempt, score, "Level", "Level", {}};
}

std::string LogLine(std::string_view what, int64_t level, int attempt, int score) {
  return fmt::format("Level {}: {}, Attempt: {}, Score: {}", what, level, attempt, score);
}

}  // namespace

void LevelReports::TrackLevelStart(int level, int attemptNum, int score) {
  // The values are captured by copy because the call may run long after this method returns. A
  // second start before analytics is ready replaces the first.
  pendingLevelStart = [=] { OrvoAnalytics::LevelStart(ReportOf(level, attemptNum, score)); };
  if (isAnalyticsReady) OnAnalyticsReady();
  HubLog::VerboseLog(LogLine("Started", level, attemptNum, score));
}

void LevelReports::TrackLevelComplete(int level, int attemptNum, int score) {
  OrvoAnalytics::LevelComplete(ReportOf(level, attemptNum, score));
  HubLog::VerboseLog(LogLine("Complete", level, attemptNum, score));
}

void LevelReports::TrackLevelFail(int level, int attemptNum, int score) {
  OrvoAnalytics::LevelFail(ReportOf(level, attemptNum, score));
  HubLog::VerboseLog(LogLine("Failed", level, attemptNum, score));
}

void LevelReports::TrackLevelRetry(int level, int attemptNum, int score,
                                   const std::string& placementID) {
  OrvoAnalytics::LevelRestart({level, attemptNum, score, "", "", {{"placement_id", placementID}}});
  // The log line names the level selected now, while the report above carries the `level` passed
  // in.
  const int64_t selected = Level::GetSelected(Level::SelectedType());
  HubLog::VerboseLog(LogLine("Restart", selected, attemptNum, score) +
                     ", Placement: " + placementID);
}

void LevelReports::OnAnalyticsReady() {
  isAnalyticsReady = true;
  // The slot is emptied before sending, so calling this again, as every later start does, cannot
  // send the same start twice.
  if (const auto send = std::exchange(pendingLevelStart, nullptr)) send();
}

}  // namespace peel
