/*
 * Adds the library button with a hidden badge, and plays one short notice when a new book has been
 * completed. AddTo builds the nodes and hands them to the component. Update then polls each frame
 * until loading is over and a completed level is reported.
 */
#include "menus/library/library_floating_button.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "menus/library/library_ui_controller.h"
#include "shell/app_controller.h"
#include "shell/loading/loading_controller.h"

namespace peel {
namespace {

constexpr float WobbleDegrees = 5.5f;
constexpr float WobbleSeconds = 0.75f;
constexpr float WobbleDelay = 0.15f;
constexpr float BadgeDelay = 0.35f;
constexpr float BadgeSeconds = 2;
constexpr float BadgeOutSeconds = 0.35f;

}  // namespace

void LibraryFloatingButton::AddTo(Node& floatingButtons) {
  Ref<Button> button;
  Ref<Node> badge;
  Node& node = ui::IconButton("buttonLibrary", "books", ui::tone::Gold)
                   .With(ui::Badge("NEW")
                             .Name("newBookNotification")
                             .CenteredAt(ui::anchor::Bottom)
                             .Hidden()
                             .Into(badge))
                   .Into(button)
                   .Build(floatingButtons);
  // Added after Build, since Into fills the two Refs during it.
  node.Add<LibraryFloatingButton>(button, badge);
}

void LibraryFloatingButton::OnWake() {
  floatingButton->onClick.Connect(this, [] { LibraryUIController::Instance()->ShowPopup(); });
}

void LibraryFloatingButton::Update() {
  if (hasShowNotificationOnce || LoadingController::Instance()->IsLoading() ||
      !AppController::IsNewLevelCompleted()) {
    return;
  }
  // Set only past the test above, so a book finished during loading still gets its notice
  // afterwards.
  hasShowNotificationOnce = true;
  PunchRotation(floatingButton, WobbleDegrees, WobbleSeconds).Ease(Ease::Linear).Delay(WobbleDelay);
  TweenShortcuts::ScaleIn(newBookNotification, ui::PopInSeconds).Delay(BadgeDelay);
  // Not a routine, which would end and leave the badge on when another tab hides the button.
  DelayedCall(this, BadgeSeconds, [this] {
    // The 2 seconds run from the start of the notice, not from the badge's arrival. At normal
    // speed the badge begins to grow at 0.35 s and is gone at about 2.35 s.
    TweenShortcuts::ScaleOutDeactivate(newBookNotification, BadgeOutSeconds);
  }).Unscaled(false);
}

}  // namespace peel
