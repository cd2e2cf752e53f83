/*
 * Builds and runs a popup that explains the free prize as a column of steps and arrows. AddTo
 * builds the nodes, hands them to a show sequence and adds this controller last, with its view
 * filled. Show plays that sequence and unlocks the Continue button when it ends; the button then
 * leads to Hide.
 */
#include "economy/free_prize/free_prize_tutorial_popup_info_ui_controller.h"

#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "tutorials/hands/tutorial_info_show_sequence.h"

namespace peel {
namespace {

constexpr float ContentScale = 0.9f;
constexpr float HideSeconds = 0.25f;

}  // namespace

void FreePrizeTutorialPopupInfoUIController::AddTo(Node& parent) {
  using namespace ui;
  View view;
  // Filled while Popup builds the column, so the sequence that receives this list can be added
  // only afterwards.
  std::vector<Ref<Node>> steps;
  const auto step = [&steps](std::string_view icon, std::string words) {
    return Column{Icon(icon, 240), LightLabel(std::move(words))}.Gap(space::Tiny).Into(steps);
  };
  const Element arrow = Symbol("down", IconSize::Medium, palette::Gold).Into(steps);
  view.popup = Popup(
      parent, "FreePrizeInfoPopup",
      {.title = "How it works", .paper = false, .sortingOrder = PopupSortingOrder + 1},
      Column{step("puzzle-piece", "Place stickers"), arrow, step("star", "Collect a star for each"),
             arrow, step("wrapped-gift", "Win three prizes every day"), Spacer(space::Small),
             PrimaryButton("continueButton", "Continue")
                 .Add<ImageShineEffect>()
                 .Into(view.continueButton)
                 .Into(view.imageShineEffectContinue)
                 .Into(steps)});
  view.showSequence = view.popup->GetNode().Add<TutorialInfoShowSequence>(steps);
  view.popup->GetNode().Add<FreePrizeTutorialPopupInfoUIController>(view);
}

void FreePrizeTutorialPopupInfoUIController::OnWake() {
  // Show and Hide both lock the button for a moment, and it should not look disabled then.
  view.continueButton->GetNode().Get<ui::ButtonLook>().SetGreysOut(false);
  view.continueButton->onClick.Connect(this, &FreePrizeTutorialPopupInfoUIController::Hide);
}

void FreePrizeTutorialPopupInfoUIController::Show() {
  view.imageShineEffectContinue->Play();
  view.continueButton->SetInteractable(false);
  view.popup->overlay->SetActive(true);
  view.popup->window->SetActive(true);
  // Hide scales the window out, so the scale has to be set again before the next showing.
  view.popup->window->SetScale(ContentScale);
  view.showSequence->PlaySequence().AppendCallback(
      [this] { view.continueButton->SetInteractable(true); });
}

void FreePrizeTutorialPopupInfoUIController::Hide() {
  // Locked first, so that a second click during the fade cannot start another one. The overlay
  // stays until the window is gone.
  view.continueButton->SetInteractable(false);
  TweenShortcuts::ScaleOutDeactivate(view.popup->window, HideSeconds).OnComplete([this] {
    view.imageShineEffectContinue->Stop();
    view.popup->overlay->SetActive(false);
  });
}

}  // namespace peel
