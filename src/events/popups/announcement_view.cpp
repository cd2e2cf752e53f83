/*
 * Assembles the announcement popup as an element tree and hands back the references that its
 * controller drives. Fixed rows surround whatever extra rows the look brings, and Popup then puts
 * the whole column under the parent. A widget that the controller writes to must be bound here
 * with Into, or its entry in the returned parts stays empty.
 */
#include "events/popups/announcement_view.h"

#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"

namespace peel {

using namespace ui;

namespace {

/// Above the menu's own popups, below the reward popup.
constexpr int SortingOrder = 820;
constexpr Vec2 PictureSize{640, 480};
constexpr Vec2 BarSize{640, 72};
constexpr Vec2 PlaySize{560, 170};

}  // namespace

TLEAnnouncementPopupUIController::Parts BuildAnnouncementView(Node& parent,
                                                              const AnnouncementLook& look) {
  TLEAnnouncementPopupUIController::Parts parts;
  Elements content{
      PictureFrame(look.picture, PictureSize).Name("imageBook"),
      Body("Fill the book before the event ends!"),
      ProgressBar("imageFillBar", 0, tone::Green)
          .Size(BarSize)
          .Into(parts.imageFillBar)
          .Part("label", parts.stickerCountText),
  };
  // Extra rows go between the bar and the timer pill; the order of these push_backs is the order
  // on screen, from top to bottom.
  for (const Element& extra : look.extra) content.push_back(extra);
  content.push_back(
      Pill({Icon("stopwatch", IconSize::Small),
            Line("", style::Body.On(tone::Ink)).Name("textTimer").Into(parts.textTimer)})
          .Name("timerPill"));
  content.push_back(PrimaryButton("buttonPlay", "Play")
                        .Size(PlaySize)
                        .Add<ImageShineEffect>()
                        .Into(parts.buttonPlay)
                        .Into(parts.buttonPlayShineEffect));
  parts.popup = Popup(
      parent, look.name,
      {.title = look.title, .tone = look.tone, .closeButton = true, .sortingOrder = SortingOrder},
      Column(std::move(content)).Gap(space::Medium));
  return parts;
}

}  // namespace peel
