/*
 * Binds the general announcement popup to one seasonal event, chosen by type. AddTo takes the
 * popup's name from the type and its title and picture from the event's metadata, then attaches
 * the controller to the popup's own node. The flag for having decided lives in a map outside the
 * component, so it outlasts the menu that holds the popup.
 */
#include "events/popups/seasonal_announcement_popup_controller.h"

#include <map>

#include "core/kit/popup.h"
#include "core/levels/level_metadata.h"
#include "engine/assets/assets.h"
#include "events/event_controller_helper.h"
#include "events/event_type.h"
#include "events/popups/announcement_view.h"
#include "events/seasonal/event_controller.h"

namespace peel {
namespace {

/// Each event decides once a run, whichever menu visit it was.
std::map<LevelEventType, bool>& HasRunOnStartOf() {
  static std::map<LevelEventType, bool> flags;
  return flags;
}

}  // namespace

Ref<SeasonalAnnouncementPopupController> SeasonalAnnouncementPopupController::AddTo(
    Node& menu, LevelEventType type) {
  // The helper and the event's controller must both exist by now, since the look is read from
  // them.
  const Ref<EventController> event = EventControllerHelper::Instance()->GetController(type);
  const LevelMetadata& book = event->EventMetadata();
  Parts parts =
      BuildAnnouncementView(menu, {.name = std::string(EventTypeName(type)) + "AnnouncementPopup",
                                   .title = book.title,
                                   .picture = Assets::Get().LoadSprite(book.thumbnailColored)});
  return parts.popup->GetNode().Add<SeasonalAnnouncementPopupController>(parts, type);
}

void SeasonalAnnouncementPopupController::ResetHasRunOnStart() { HasRunOnStartOf().clear(); }

Ref<EventController> SeasonalAnnouncementPopupController::Event() const {
  const Ref<EventControllerHelper> events = EventControllerHelper::Instance();
  return events ? events->GetController(type) : nullptr;
}

// Indexing adds a missing type as false, so a type not seen yet counts as undecided.
bool SeasonalAnnouncementPopupController::HasRunOnStart() const { return HasRunOnStartOf()[type]; }

void SeasonalAnnouncementPopupController::SetHasRunOnStart(bool value) {
  HasRunOnStartOf()[type] = value;
}

}  // namespace peel
