#pragma once

#include <vector>

#include "core/enums.h"
#include "core/framework/scene_singleton.h"
#include "engine/routine/routines.h"

namespace peel {

class EventBannerUI;
class EventController;
class MenuPage;
class TLEAnnouncementPopupUIController;

namespace ui {
class PopupFrame;
}

/// An event's banner and announcement in the event books window.
struct EventBannerAndAnnouncementData {
  LevelEventType levelEventType = LevelEventType::Normal;
  Ref<EventBannerUI> eventBannerUI;
  Ref<TLEAnnouncementPopupUIController> eventAnnouncementPopupUI;
};

/// The event books window: the books of past events that the player bought and, when asked, the
/// banner of each running event. The menu's floating event button opens it.
class TLEPopupUIController : public SceneSingleton<TLEPopupUIController> {
 public:
  struct Parts {
    Ref<ui::PopupFrame> popup;
    /// The books' list, which is shorter while banners show above it.
    Ref<Node> rectTLEBooks;
    Ref<Node> rectContent;
    Ref<MenuPage> menuPage;
    std::vector<EventBannerAndAnnouncementData> eventBannerAndAnnouncementDataList;
  };

  explicit TLEPopupUIController(Parts parts) : parts(std::move(parts)) {}

  /// Builds the window in the menu, with a book for each event and the events' announcements.
  static void AddTo(Node& menu);

  bool IsShowing() const { return isShowing; }
  /// Ignored while it shows. With banners, each event's shows once that event runs.
  void Show(bool withActiveEventBanner);
  void Hide();
  /// Opens that event's announcement, if it has one.
  void ShowTLEAnnouncement(LevelEventType type) const;

  const Parts& View() const { return parts; }

 private:
  void OnStart() override;

  Ref<EventBannerUI> BannerOf(LevelEventType type) const;
  void ShowBoughtBooks();
  Routine UpdateEventAvailabilityRoutine(Ref<EventController> event);

  Parts parts;
  bool isShowing = false;
  bool isInitializeBookUITLEs = false;
  std::vector<RoutineHandle> updateEventRoutines;
};

}  // namespace peel
