#pragma once

#include <string>

#include "core/kit/element.h"
#include "engine/assets/sprite.h"
#include "events/popups/tle_announcement_popup_ui_controller.h"

namespace peel {

/// What tells one event's announcement from another's.
struct AnnouncementLook {
  /// Of the popup, which the driver finds it by: "SummerAnnouncementPopup".
  std::string name;
  /// On the ribbon.
  std::string title;
  /// The book's drawing.
  SpritePtr picture;
  ui::Tone tone = ui::tone::Orange;
  /// Under the bar, such as the marks of its milestones.
  ui::Elements extra{};
};

/// The popup, hidden, with its own canvas under `parent`: the book, the bar with "placed/total",
/// the time left, Play and a close button.
TLEAnnouncementPopupUIController::Parts BuildAnnouncementView(Node& parent,
                                                              const AnnouncementLook& look);

}  // namespace peel
