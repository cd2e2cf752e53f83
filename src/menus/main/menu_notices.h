#pragma once

#include <map>

#include "core/enums.h"
#include "engine/base/ref.h"
#include "engine/routine/routines.h"
#include "menus/main/menu_part.h"

namespace peel {

class EventBannerUI;
class EventController;
class Node;

/// Points to what is new: the banners of running events, the news button, and the dots on tabs.
class MenuNotices : private MenuPart {
 public:
  /// Shows or hides a dot on the next frame.
  void SetNotification(Ref<Node> goNotification, bool isActive) const;
  /// Follows a change of the offline event rotation.
  void ReinitializeUpdateEventAvailability();
  static void AdventFloating_OnClick();

 protected:
  MenuNotices(MainMenuUIController& menu, const MenuView& view) : MenuPart(menu, view) {}

  void ListenToNotices();
  void ShowSwitchDots() const;
  void ShowTabBadges() const;
  void StartWatchers();

 private:
  Ref<EventBannerUI> FindBanner(LevelEventType type) const;
  void WatchEvent(Ref<EventController> event);
  Routine AdventRoutine() const;
  Routine EventRoutine(Ref<EventController> event) const;
  Routine NewsRoutine() const;

  std::map<LevelEventType, RoutineHandle> eventWatchers;
};

}  // namespace peel
