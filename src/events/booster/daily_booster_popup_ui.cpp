/*
 * Puts a title and a dimmer behind the shared reward popup and ties their life to that popup. The
 * canvas is built switched off, one sorting order below the popup, so the rewards draw over the
 * dimmer. ShowInTurn and its routine both end in Show, which turns the canvas on and hands the
 * rewards over together with the callbacks that take it away again.
 */
#include "events/booster/daily_booster_popup_ui.h"

#include "collections/collection_event_popup_ui_helper.h"
#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "economy/popup/reward_popup_controller.h"
#include "menus/main/main_menu_ui_controller.h"

namespace peel {
namespace {

constexpr Vec2 ButtonsPosition{0, 415};
constexpr Vec2 ContentOffset{0, -100};

}  // namespace

void DailyBoosterPopupUI::AddTo(Node& root) {
  using namespace ui;
  Ref<Node> title;
  Node& canvas =
      ScreenCanvas(
          "DailyBoosterPopupUI", RewardPopupController::SortingOrder - 1,
          {Dimmer(),
           InSafeArea({Column{Ribbon("Members' daily booster", tone::Gold),
                              LightLabel("Your gift for every day as a member", style::Body)}
                           .Name("rectTitle")
                           .At(anchor::Top, {0, -260})
                           .Into(title)})})
          .Build(root);
  canvas.SetActive(false);
  root.AddChild("DailyBoosterPopupUIController").Add<DailyBoosterPopupUI>(canvas, title);
}

void DailyBoosterPopupUI::ShowInTurn(RewardList rewards) {
  if (!MainMenuUIController::Instance()) return Show(std::move(rewards));
  StartRoutine(ShowInTurnRoutine(std::move(rewards)));
}

Routine DailyBoosterPopupUI::ShowInTurnRoutine(RewardList rewards) {
  co_await CollectionEventPopupUIHelper::WaitForTurn(*this, [this] { return IsShowing(); });
  Show(std::move(rewards));
}

bool DailyBoosterPopupUI::IsShowing() const { return canvas->IsActive(); }

void DailyBoosterPopupUI::Show(RewardList rewards) {
  const Ref<RewardPopupController> popup = RewardPopupController::Instance();
  // This check comes before the canvas is switched on, because only the popup's OnHideComplete
  // switches it off. Without a popup the dimmer would stay up.
  if (!popup) return;
  canvas->SetActive(true);
  RewardPopupOptions options(std::move(rewards));
  // The controller has paid them already.
  options.isAutoClaim = false;
  // The canvas has its own Dimmer, so the popup brings no overlay.
  options.withOverlay = false;
  options.buttonParentPos = ButtonsPosition;
  options.contentOffset = ContentOffset;
  // The title shrinks while the popup is closing, but the canvas stays until OnHideComplete, so
  // the dimmer lasts as long as the popup.
  options.OnHide = {this, [this] { TweenShortcuts::ScaleOut(rectTitle, ui::PopInSeconds); }};
  options.OnHideComplete = {this, [this](bool) {
                              rectTitle->SetActive(false);
                              canvas->SetActive(false);
                            }};
  TweenShortcuts::ScaleIn(rectTitle, ui::PopInSeconds);
  popup->Show(options);
}

}  // namespace peel
