/*
 * Plays the greeting of a city as one timed sequence: title, ribbon, optionally the board card,
 * then a fade-out. The choice made through ShowBoardUnlocked or HideBoardUnlocked has to be in
 * place before Show, which builds a longer or shorter sequence from it. The city's upgrade buttons
 * are switched off for the duration and faded back in at the end.
 */
#include "collections/city/ui/building_welcome_panel_controller.h"

#include "collections/city/book_building.h"
#include "collections/city/building_controller.h"
#include "core/widgets/text/text_character_scale.h"
#include "core/widgets/text/warp_text.h"
#include "engine/base/screen.h"
#include "engine/tween/tween_graphics.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace peel {
namespace {

constexpr float SlideFrom = 150;

}  // namespace

// Keeps the resting places of the three parts, because the exit moves them off towards the
// screen's edges and a later greeting has to start from the layout again.
void BuildingWelcomePanelController::OnStart() {
  initPosRibbon = view.rectRibbon->AnchoredPosition();
  initPosUnlockedBoard = view.rectUnlockedBoard->AnchoredPosition();
  initPosTextWelcome = view.rectText->AnchoredPosition();
}

// Does nothing while there is no city or no book. Hiding switches off every upgrade button, but
// showing brings back only those whose own IsShown holds, so buttons that were not due do not
// appear after the greeting.
void BuildingWelcomePanelController::SetUpgradeButtonsShown(bool shown, bool fade) const {
  const auto city = BuildingController::Instance();
  if (!city || !city->Book()) return;
  // Inactive buttons must be included, or the ones hidden here could not be found again to be
  // shown.
  for (const Ref<UpgradeStickerUIBuilding>& button :
       city->Book()->GetNode().FindAllInChildren<UpgradeStickerUIBuilding>(
           Search::IncludeInactive)) {
    if (!shown) {
      button->GetNode().SetActive(false);
      continue;
    }
    if (!button->IsShown()) continue;
    button->GetNode().SetActive(true);
    if (fade) TweenFade(button->GetNode().GetOrAdd<CanvasGroup>(), 1, 0.35f).From(0).Unscaled();
  }
}

void BuildingWelcomePanelController::Show(const std::string& title) {
  view.textTitle->SetText(title);
  // All three parts are made transparent before the window is activated, so none of them flashes
  // up ahead of its turn.
  view.canvasGroupRibbon->SetAlpha(0);
  view.canvasGroupUnlockedBoard->SetAlpha(0);
  view.canvasGroupText->SetAlpha(0);
  SetUpgradeButtonsShown(false, false);
  isShowing = true;
  view.rectWindow->SetActive(true);
  view.rectUnlockedBoard->SetActive(!isHideBoardUnlocked);
  view.rectText->SetAnchoredPosition(initPosTextWelcome);
  view.textWarp->Warp();

  // Half the screen's height in canvas units, the distance the parts travel on exit: 1920 pixels
  // at a scale factor of 1.5 give 640.
  const float halfScreen = Screen::Get().Size().y / Canvas::ScaleFactor() * 0.5f;
  // The callbacks below copy this lambda, since they run after Show has returned and its locals
  // are gone.
  const auto slideIn = [](Ref<Node> node, Ref<CanvasGroup> group, Vec2 to) {
    node->SetAnchoredPosition(to - Vec2(0, SlideFrom));
    TweenFade(group, 1, 0.5f).Unscaled();
    TweenAnchoredMove(node, to, 0.35f).Ease(Ease::OutQuad).Unscaled();
  };
  sequence = MakeSequence(this).Unscaled();
  // The title's letters start scaling at 0.45 seconds, but the title is made visible 0.035 later,
  // once the scaling has begun. The ribbon follows at 1.235.
  sequence.AppendInterval(0.45f)
      .AppendCallback([this] { StartRoutine(view.textCharacterScale->StartScale()); })
      .AppendInterval(0.035f)
      .AppendCallback([this] { view.canvasGroupText->SetAlpha(1); })
      .AppendInterval(0.75f)
      .AppendCallback(
          [this, slideIn] { slideIn(view.rectRibbon, view.canvasGroupRibbon, initPosRibbon); })
      .AppendInterval(1);
  // The card and the exit slide belong together. Without a board the ribbon and title fade where
  // they stand, and the window closes at 2.785 seconds instead of 4.285.
  if (!isHideBoardUnlocked) {
    sequence
        .AppendCallback([this, slideIn] {
          slideIn(view.rectUnlockedBoard, view.canvasGroupUnlockedBoard, initPosUnlockedBoard);
        })
        .AppendInterval(1.5f)
        .AppendCallback([this, halfScreen] {
          for (const Ref<Node>& up : {view.rectRibbon, view.rectText}) {
            TweenAnchoredMoveY(up, halfScreen, 0.4f).Ease(Ease::InBack, 1).Unscaled();
          }
          TweenAnchoredMoveY(view.rectUnlockedBoard, -halfScreen, 0.4f)
              .Ease(Ease::InBack, 1)
              .Unscaled();
        });
  }
  sequence.AppendInterval(0.2f)
      .AppendCallback([this] {
        for (const Ref<CanvasGroup>& group :
             {view.canvasGroupRibbon, view.canvasGroupUnlockedBoard, view.canvasGroupText}) {
          TweenFade(group, 0, 0.35f).Unscaled();
        }
      })
      .AppendInterval(0.35f)
      .AppendCallback([this] {
        SetUpgradeButtonsShown(true, true);
        view.rectWindow->SetActive(false);
      })
      .AppendInterval(0.35f)
      .AppendCallback([this] { isShowing = false; });
}

}  // namespace peel
