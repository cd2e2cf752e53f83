/*
 * Builds the offline popup and plays its opening and closing animations. BuildOfflineWallView
 * fills the references that Show and Hide use, so it has to run first. Choosing which of the two
 * messages is active is left to the caller.
 */
#include "shell/offline/offline_wall_view.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "shell/sorting_orders.h"

namespace peel {
namespace {

constexpr float DimSeconds = 0.15f;
constexpr float ScaleSeconds = 0.25f;

}  // namespace

void OfflineWallView::Show() const {
  // The closing fade leaves the overlay inactive, so it is switched on again before it fades in.
  warningPopup->overlay->SetActive(true);
  TweenShortcuts::FadeIn(warningPopup->overlay, ui::DimmerOpacity, DimSeconds);
  TweenShortcuts::ScaleIn(warningPopup->window, ScaleSeconds);
}

void OfflineWallView::Hide(Callback<> onHidden) const {
  TweenShortcuts::FadeOutDeactivate(warningPopup->overlay, DimSeconds);
  // The callback hangs on the window's 0.25 seconds, the longer of the two animations; the dimmer
  // is done after 0.15.
  TweenShortcuts::ScaleOutDeactivate(warningPopup->window, ScaleSeconds)
      .OnComplete(std::move(onHidden));
}

OfflineWallView BuildOfflineWallView(Node& parent) {
  using namespace ui;
  // Declared before the popup is built, because the Into calls write to its fields during the
  // building.
  OfflineWallView view;
  view.warningPopup =
      Popup(parent, "OfflineWall",
            {.title = "No internet", .tone = tone::Sky, .sortingOrder = sorting::OfflineWall},
            Column{
                Icon("satellite-antenna", IconSize::Hero),
                Heading("You are offline"),
                Body("Check your connection to carry on sticking.")
                    .Name("goNoAdsOfflinePlayInactive")
                    .Into(view.goNoAdsOfflinePlayInactive),
                Panel({Symbol("no-ads", IconSize::Large),
                       Body("Reconnect to carry on.\nWith No Ads you can play offline!")})
                    .Stretch()
                    .Name("goNoAdsOfflinePlayActive")
                    .Into(view.goNoAdsOfflinePlayActive),
            });
  return view;
}

}  // namespace peel
