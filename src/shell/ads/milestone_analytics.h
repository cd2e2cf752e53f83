#pragma once

#include <map>
#include <string>

namespace peel {

class JsonReader;

/// Tells analytics and attribution when one of the player's lifetime counts reaches a round number.
class MilestoneAnalytics {
 public:
  void TrackMilestoneLevelComplete() const;
  void TrackMilestoneStickerPlaced(int count) const;
  void TrackMilestoneWatchInterstitial(int count) const;
  void TrackMilestoneWatchRewarded(int count) const;
  /// For the first completion of a book outside the main line.
  static void TrackAnalyticsMissionComplete();

 protected:
  explicit MilestoneAnalytics(const JsonReader& app);

  /// Once, on the application's first frame: follows the count of placed stickers.
  void AttachMilestoneTracking() const;

 private:
  /// Some milestones go by a token of the attribution account rather than by their name.
  std::string TokenOrName(const std::string& name) const;

  std::map<std::string, std::string> trackTokenDictionary;
};

}  // namespace peel
