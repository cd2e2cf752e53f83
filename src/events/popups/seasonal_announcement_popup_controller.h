#pragma once

#include "core/enums.h"
#include "events/popups/tle_announcement_popup_ui_controller.h"

namespace peel {

/// The announcement of one seasonal event, as the registry knows it.
class SeasonalAnnouncementPopupController : public TLEAnnouncementPopupUIController {
 public:
  SeasonalAnnouncementPopupController(Parts parts, LevelEventType type)
      : TLEAnnouncementPopupUIController(std::move(parts)), type(type) {}

  /// Builds that event's popup in the menu.
  static Ref<SeasonalAnnouncementPopupController> AddTo(Node& menu, LevelEventType type);

  LevelEventType Type() const { return type; }
  /// Forgets every kind's decision, as a new run would.
  static void ResetHasRunOnStart();

 protected:
  Ref<EventController> Event() const override;
  bool HasRunOnStart() const override;
  void SetHasRunOnStart(bool value) override;

 private:
  LevelEventType type;
};

}  // namespace peel
