#pragma once

#include <vector>

#include "events/popups/tle_announcement_popup_ui_controller.h"

namespace peel {

class Image;

/// The menu's announcement of the running advent calendar: how full the tree is, with a mark for
/// each of the calendar's milestone prizes, the time left, and Play, which opens the tree.
class AdventAnnouncementPopupController : public TLEAnnouncementPopupUIController {
 public:
  /// Ornaments that complete the tree.
  static constexpr int MaxPlacedStickers = 24;

  /// The marks along the bar, plain and reached, in the same order.
  struct Marks {
    std::vector<Ref<Node>> iconPoints;
    std::vector<Ref<Node>> iconPointsCheck;
  };

  AdventAnnouncementPopupController(Parts parts, Marks marks)
      : TLEAnnouncementPopupUIController(std::move(parts)), marks(std::move(marks)) {}

  /// Builds the popup in the menu.
  static Ref<AdventAnnouncementPopupController> AddTo(Node& menu);
  /// Forgets this run's decision, as a new run would.
  static void ResetHasRunOnStart() { hasRunOnStart = false; }

  void UpdateProgress() override;
  void Play() override;

 protected:
  Ref<EventController> Event() const override { return nullptr; }
  std::string GameSceneName() const override;
  const LevelMetadata& Metadata() const override;
  /// The advent has no board of its own to show here: the bar counts the tree's ornaments.
  std::optional<LevelInfo> CurrentLevelInfo() override;
  bool IsEventOngoing() const override;
  int64_t EventEndsSeconds() const override;
  int64_t SessionSinceEventStart() const override;
  bool HasRunOnStart() const override { return hasRunOnStart; }
  void SetHasRunOnStart(bool value) override { hasRunOnStart = value; }

 private:
  static inline bool hasRunOnStart = false;

  Marks marks;
};

}  // namespace peel
