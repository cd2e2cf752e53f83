/*
 * Builds the revive popup from the shared second chance layout, with a row of hearts and a shining
 * accept button. Show makes the offer and then times the decline button.
 */
#include "level_ui/popups/revive_ui_controller.h"

#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "level_ui/popups/staged_popup.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

using namespace ui;

Element ThreeHearts() {
  constexpr float Lean = 14;
  return Row{Icon("red-heart", IconSize::Large).Rotate(Lean), Icon("red-heart", IconSize::Hero),
             Icon("red-heart", IconSize::Large).Rotate(-Lean)}
      .Gap(0);
}

}  // namespace

void ReviveUIController::AddTo(Node& root) {
  const View view =
      Build(root, {.name = "RevivePopup",
                   .picture = ThreeHearts(),
                   .message = "Refill your hearts and keep all that you have found!",
                   .buttonAccept = VideoButton("buttonAccept", "Revive")
                                       .Add<ImageShineEffect>(ShineOptions{.playOnAwake = true}),
                   .buttonDecline = DeclineButton("buttonDecline", "No, thanks")});
  view.popup->GetNode().Add<ReviveUIController>(view);
}

void ReviveUIController::Show(Callback<> accept, Callback<> decline) {
  // A refused offer must stop here, or it would start the wait for the decline button again under
  // the first caller's offer.
  if (!Offer(std::move(accept), std::move(decline))) return;
  // Adds the window's 0.15 second delay and its pop to the configured delay, so that the latter
  // counts from when the window stands at full size.
  view.buttonDecline->GetNode().Get<DelayedButton>().RevealAfter(
      StagedWindowDelay + PopInSeconds + AppController::Instance()->NoThanksDelay());
}

}  // namespace peel
