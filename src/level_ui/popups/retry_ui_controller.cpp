/*
 * Builds the retry popup from the shared second chance layout and keeps hold of the icon inside
 * its accept button, which each offer shows or hides.
 */
#include "level_ui/popups/retry_ui_controller.h"

#include "core/kit/kit.h"

namespace peel {

void RetryUIController::AddTo(Node& root) {
  Ref<Node> iconAds;
  const View view =
      Build(root, {.name = "RetryPopup",
                   .picture = ui::Icon("broken-heart", ui::IconSize::Hero),
                   .message = "So close! Start this page again?",
                   .buttonAccept = ui::VideoButton("buttonAccept", "Retry").Part("icon", iconAds),
                   .buttonDecline = ui::QuietButton("buttonDecline", "No, thanks")});
  view.popup->GetNode().Add<RetryUIController>(view, iconAds);
}

void RetryUIController::Show(Callback<> accept, Callback<> decline, bool isShowingAds) {
  // The icon changes only if the offer was taken up, so a refused call leaves the popup on screen
  // as it was.
  if (Offer(std::move(accept), std::move(decline))) iconAds->SetActive(isShowingAds);
}

}  // namespace peel
