/*
 * Builds the collection event's explanation and words it for keys or gems at each showing. AddTo
 * makes the key version and stores the gem sprites beside it, OnWake saves the built sprites, and
 * Show picks between the two sets before it plays the reveal. Continue stays locked until the
 * sequence ends, then leads to Hide, which scales the window out and clears up behind it.
 */
#include "store/collection_event/dad_eduvodi_tutorial_popup_info.h"

#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/theme/art.h"
#include "menus/main/menu_snapshots.h"
#include "puzzle/game_controller.h"
#include "tutorials/hands/tutorial_info_show_sequence.h"

namespace peel {
namespace {

constexpr float HideSeconds = 0.25f;
constexpr float StepIconSize = 200;

}  // namespace

void DadEduvodiTutorialPopupInfo::AddTo(Node& parent) {
  using namespace ui;
  View view;
  std::vector<Ref<Node>> steps;
  // The arrows go into the same list as the steps, so they take part in the reveal too.
  const Element arrow = Symbol("down", IconSize::Medium, palette::Gold).Into(steps);
  view.popup = Popup(
      parent, "DadEduvodiInfoPopup",
      {.title = "Dad EDUVODI", .paper = false, .sortingOrder = PopupSortingOrder + 2},
      Column{Column{Icon("key", StepIconSize).Name("imageTutorial1").Into(view.imageTutorial1),
                    LightLabel("Spend Keys").Name("textTutorial1").Into(view.textTutorial1)}
                 .Gap(space::Tiny)
                 .Into(steps),
             arrow,
             Column{Icon("key", StepIconSize).Name("imageTutorial2").Into(view.imageTutorial2),
                    LightLabel("Fill the bar")}
                 .Gap(space::Tiny)
                 .Into(steps),
             arrow,
             Column{Icon("wrapped-gift", StepIconSize), LightLabel("Open every chest")}
                 .Gap(space::Tiny)
                 .Into(steps),
             Spacer(space::Small),
             PrimaryButton("continueButton", "Continue")
                 .Add<ImageShineEffect>()
                 .Into(view.continueButton)
                 .Into(view.imageShineEffectContinue)
                 .Into(steps)});
  view.textTitle = view.popup->title;
  view.imageTutorial1Replacement = IconSprite("gem-stone");
  // Both steps show the same gem, as both show the same key in the other wording.
  view.imageTutorial2Replacement = view.imageTutorial1Replacement;
  view.sequence = view.popup->GetNode().Add<TutorialInfoShowSequence>(steps);
  // The view is moved into the component, so everything must be set in it before this line, and
  // nothing may be read from it after.
  view.popup->GetNode().Add<DadEduvodiTutorialPopupInfo>(std::move(view));
}

void DadEduvodiTutorialPopupInfo::OnWake() {
  // Show overwrites these sprites, so the key versions have to be saved before its first call;
  // otherwise a gem showing could not be undone.
  imageTutorial1Original = view.imageTutorial1->GetSprite();
  imageTutorial2Original = view.imageTutorial2->GetSprite();
  view.continueButton->GetNode().Get<ui::ButtonLook>().SetGreysOut(false);
  view.continueButton->onClick.Connect(this, &DadEduvodiTutorialPopupInfo::Hide);
}

bool DadEduvodiTutorialPopupInfo::IsLinearFtueEnabled() {
  // The instance only tells whether a level is running; the answer itself comes from a static
  // snapshot on either side.
  if (GameController::Instance()) return GameController::IsLinearFTUEEnabledOnStart();
  return MenuSnapshots::IsLinearFTUEEnabledOnStart();
}

void DadEduvodiTutorialPopupInfo::Show() {
  // Asked anew at each showing, and both wordings are written out in full, so one popup can serve
  // gems in one showing and keys in the next.
  const bool isGems = IsLinearFtueEnabled();
  view.textTitle->SetText(isGems ? "ZUV OVAVEVO" : "Dad EDUVODI");
  view.textTutorial1->SetText(isGems ? "Spend Gems" : "Spend Keys");
  view.imageTutorial1->SetSprite(isGems ? view.imageTutorial1Replacement : imageTutorial1Original);
  view.imageTutorial2->SetSprite(isGems ? view.imageTutorial2Replacement : imageTutorial2Original);
  view.imageShineEffectContinue->Play();
  // Locked until the callback at the end of the sequence, so the popup cannot be dismissed halfway
  // through the reveal.
  view.continueButton->SetInteractable(false);
  view.popup->overlay->SetActive(true);
  view.popup->window->SetActive(true);
  // Undoes the scaling out of an earlier Hide.
  view.popup->window->SetScale(1);
  view.sequence->PlaySequence().AppendCallback(
      [this] { view.continueButton->SetInteractable(true); });
}

void DadEduvodiTutorialPopupInfo::Hide() {
  view.continueButton->SetInteractable(false);
  // The shine, overlay and sequence are dealt with only when the window has finished scaling out.
  // Until then the button is off, so Hide cannot be started twice.
  TweenShortcuts::ScaleOutDeactivate(view.popup->window, HideSeconds).OnComplete([this] {
    view.imageShineEffectContinue->Stop();
    view.popup->overlay->SetActive(false);
    view.sequence->KillSequence();
  });
}

}  // namespace peel
