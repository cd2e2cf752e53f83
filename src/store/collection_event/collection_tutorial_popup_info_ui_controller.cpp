/*
 * Builds the popup that explains photo collections and runs its reveal. AddTo gathers the parts
 * into a view and the revealed nodes into a list, which feeds the sequence. Show plays that
 * sequence and unlocks Continue at its end; Continue calls Hide, which scales the window out and
 * then resets the rest.
 */
#include "store/collection_event/collection_tutorial_popup_info_ui_controller.h"

#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "tutorials/hands/tutorial_info_show_sequence.h"

namespace peel {
namespace {

constexpr float ContentScale = 0.9f;
constexpr float HideSeconds = 0.25f;
constexpr float StepIconSize = 240;

}  // namespace

void CollectionTutorialPopupInfoUIController::AddTo(Node& parent) {
  using namespace ui;
  View view;
  std::vector<Ref<Node>> steps;
  // Each step is an icon over its words, added to the list as one node so that the two are
  // revealed together.
  const auto step = [&steps](std::string_view icon, std::string words) {
    return Column{Icon(icon, StepIconSize), LightLabel(std::move(words))}
        .Gap(space::Tiny)
        .Into(steps);
  };
  const Element arrow = Symbol("down", IconSize::Medium, palette::Gold).Into(steps);
  view.popup =
      Popup(parent, "CollectionInfoPopup",
            {.title = "Photo collections", .paper = false, .sortingOrder = PopupSortingOrder + 1},
            Column{step("framed-picture", "Play the books"), arrow,
                   step("puzzle-piece", "Finish their pictures"), arrow,
                   step("star", "Complete the whole collection"), Spacer(space::Small),
                   PrimaryButton("continueButton", "Continue")
                       .Add<ImageShineEffect>()
                       .Into(view.continueButton)
                       .Into(view.imageShineEffectContinue)
                       .Into(steps)});
  view.sequence = view.popup->GetNode().Add<TutorialInfoShowSequence>(steps);
  // The component takes its own copy of the view, so this comes last, after the popup and the
  // sequence are set in it.
  view.popup->GetNode().Add<CollectionTutorialPopupInfoUIController>(view);
}

void CollectionTutorialPopupInfoUIController::OnWake() {
  // Show and Hide both switch the button off for a while, and it should keep its normal look then.
  view.continueButton->GetNode().Get<ui::ButtonLook>().SetGreysOut(false);
  view.continueButton->onClick.Connect(
      this, &CollectionTutorialPopupInfoUIController::ContinueButton_OnClicked);
}

void CollectionTutorialPopupInfoUIController::Show() {
  view.imageShineEffectContinue->Play();
  view.continueButton->SetInteractable(false);
  view.popup->overlay->SetActive(true);
  view.popup->window->SetActive(true);
  // Hide scales the window out, so its scale has to be set again at each showing.
  view.popup->window->SetScale(ContentScale);
  view.sequence->PlaySequence().AppendCallback(
      [this] { view.continueButton->SetInteractable(true); });
}

void CollectionTutorialPopupInfoUIController::Hide() {
  // A second press during the scaling out would start Hide again.
  view.continueButton->SetInteractable(false);
  TweenShortcuts::ScaleOutDeactivate(view.popup->window, HideSeconds).OnComplete([this] {
    view.imageShineEffectContinue->Stop();
    // The overlay stays until the window is gone, so the two do not come apart during the
    // animation.
    view.popup->overlay->SetActive(false);
    view.sequence->KillSequence();
  });
}

}  // namespace peel
