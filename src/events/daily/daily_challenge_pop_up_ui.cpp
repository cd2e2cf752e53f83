/*
 * Builds the introduction popup and handles its buttons. The layout writes its references into the
 * view as it is built, and the component is then added to the popup's own node. Ticking the box is
 * saved at once and does not depend on accepting, while accepting only closes the popup and calls
 * onAccept.
 */
#include "events/daily/daily_challenge_pop_up_ui.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "core/player/progress_flags.h"

namespace peel {
namespace {

using namespace ui;

constexpr Vec2 CheckBoxSize{144, 144};
constexpr float CheckMarkSize = 72;
constexpr float CheckMarkOutSeconds = 0.15f;

}  // namespace

void DailyChallengePopUpUI::AddTo(Node& parent) {
  DailyChallengePopUpView view;
  const Element checkBox =
      Row{ButtonWith("buttonCheckBox", tone::Sky, CheckBoxSize,
                     Symbol("check", CheckMarkSize).Name("goCheckMark").Into(view.goCheckMark))
              .Into(view.buttonCheckBox),
          Line("Don't show this again", style::Body)}
          .Gap(space::Small);
  view.popup =
      Popup(parent, "DailyChallengePopUp", {.title = "Daily Challenges", .closeButton = true},
            Column{Icon("tear-off-calendar", IconSize::Hero),
                   Body("A new picture every day! Today's is free, and a day you missed "
                        "can still be played for a video."),
                   checkBox, PrimaryButton("buttonAccept", "Let's play").Into(view.buttonAccept)});
  // Added after Popup has run, because the component takes its own copy of the view and OnWake
  // uses its references unchecked.
  view.popup->GetNode().Add<DailyChallengePopUpUI>(view);
}

void DailyChallengePopUpUI::OnWake() {
  view.buttonAccept->onClick.Connect(this, &DailyChallengePopUpUI::Accept);
  view.buttonCheckBox->onClick.Connect(this, &DailyChallengePopUpUI::ToggleCheckBox);
  view.popup->buttonClose->onClick.Connect(this, &DailyChallengePopUpUI::Hide);
  // Matches isChecked, which starts false.
  view.goCheckMark->SetActive(false);
}

bool DailyChallengePopUpUI::IsShowing() const { return view.popup->IsShowing(); }

void DailyChallengePopUpUI::Show() { view.popup->Show(); }

void DailyChallengePopUpUI::Hide() { view.popup->Hide(); }

void DailyChallengePopUpUI::Accept() {
  // Closes first, so whatever onAccept opens does not start under a popup that is still showing.
  // With no callback set, accepting just closes.
  Hide();
  if (onAccept) onAccept();
}

void DailyChallengePopUpUI::ToggleCheckBox() {
  isChecked = !isChecked;
  ProgressFlags::SetHasAcceptDailyChallengePopUp(isChecked);
  // A quick second tap can land while the last tween is running. Left alive, the scale-out would
  // still switch off a mark that has just been ticked again.
  KillTweens(view.goCheckMark);
  if (isChecked) {
    TweenShortcuts::ScaleIn(view.goCheckMark, PopInSeconds);
  } else {
    TweenShortcuts::ScaleOutDeactivate(view.goCheckMark, CheckMarkOutSeconds);
  }
}

}  // namespace peel
