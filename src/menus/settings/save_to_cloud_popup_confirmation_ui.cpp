/*
 * Runs the popup that offers a cloud save, from pausing the level to starting the save. Show and
 * Hide work as a pair around one flag, which makes repeated calls harmless to the level's pause.
 * Both answers close the popup, and Yes goes on to save under the loading overlay.
 */
#include "menus/settings/save_to_cloud_popup_confirmation_ui.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "menus/settings/cloud_actions.h"
#include "puzzle/game_controller.h"

namespace peel {

using namespace ui;

namespace {

constexpr const char* ConfirmationText = "Save your progress to Google Play\nto prevent any loss";
constexpr float OverlaySeconds = 0.15f;
/// Above the shop and the offers, in which the purchase was made.
constexpr int SortingOrder = 890;

}  // namespace

void SaveToCloudPopupConfirmationUI::AddTo(Node& scene) {
  View view;
  view.popup =
      Popup(scene, "SaveToCloudPopup",
            {.title = "Keep it safe", .tone = tone::Sky, .sortingOrder = SortingOrder},
            Column{
                Stack{Rays(IconSize::Hero * 1.3f, palette::Sky), Icon("cloud", IconSize::Hero)},
                Body(ConfirmationText).Name("textConfirmation"),
                Row{ColorButton("buttonNo", "No", tone::Red).Into(view.buttonNo),
                    ColorButton("buttonYes", "Yes", tone::Green).Into(view.buttonYes)},
            });
  view.popup->GetNode().Add<SaveToCloudPopupConfirmationUI>(view);
}

void SaveToCloudPopupConfirmationUI::OnWake() {
  view.buttonNo->onClick.Connect(this, &SaveToCloudPopupConfirmationUI::Hide);
  view.buttonYes->onClick.Connect(this, &SaveToCloudPopupConfirmationUI::ConfirmSaveToCloud);
}

void SaveToCloudPopupConfirmationUI::Show() {
  // A second Show stops here, before it could pause the level again; Hide mirrors this, so each
  // pause is met by one unpause.
  if (std::exchange(isShowing, true)) return;
  // The popup passes itself to both the pause and the unpause, so the two calls must name the same
  // object. Without a level there is nothing to pause.
  if (const auto level = GameController::Instance()) level->PauseGame(this);
  const Ref<PopupFrame> popup = view.popup;
  // The buttons take no touches until the window has popped in, so a tap meant for the screen
  // beneath can't answer the question.
  popup->group->SetInteractable(false);
  popup->overlay->SetActive(true);
  TweenShortcuts::FadeIn(popup->overlay, DimmerOpacity, OverlaySeconds);
  TweenShortcuts::ScaleIn(popup->window, PopInSeconds).OnComplete([popup] {
    popup->group->SetInteractable(true);
  });
}

void SaveToCloudPopupConfirmationUI::Hide() {
  if (!std::exchange(isShowing, false)) return;
  if (const auto level = GameController::Instance()) level->UnpauseGame(this);
  view.popup->group->SetInteractable(false);
  TweenShortcuts::FadeOutDeactivate(view.popup->overlay, OverlaySeconds);
  TweenShortcuts::ScaleOutDeactivate(view.popup->window, PopInSeconds);
}

void SaveToCloudPopupConfirmationUI::ConfirmSaveToCloud() {
  // The popup starts closing and the level is unpaused before the save puts up its own overlay.
  Hide();
  SaveToCloudUnderOverlay();
}

}  // namespace peel
