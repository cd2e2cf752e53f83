#pragma once

#include <functional>
#include <string>

namespace peel {

/// Plain level reports to the publisher's analytics.
class LevelReports {
 public:
  /// Until analytics is up, only the latest start is kept, and sent then.
  void TrackLevelStart(int level, int attemptNum, int score);
  static void TrackLevelComplete(int level, int attemptNum, int score);
  static void TrackLevelFail(int level, int attemptNum, int score);
  static void TrackLevelRetry(int level, int attemptNum, int score, const std::string& placementID);

  bool IsAnalyticsReady() const { return isAnalyticsReady; }

 protected:
  void OnAnalyticsReady();

 private:
  bool isAnalyticsReady = false;
  std::function<void()> pendingLevelStart;
};

}  // namespace peel
