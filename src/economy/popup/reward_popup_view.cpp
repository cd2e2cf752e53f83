/*
 * Builds the reward popup's node tree and gathers references to the parts that the controller
 * changes. Prizes and Buttons describe two sections, and BuildRewardPopupView joins them with the
 * ribbon and detail text under one canvas. Texts, cell size and column count given here are
 * starting values, which the controller replaces as it shows rewards.
 */
#include "economy/popup/reward_popup_view.h"

#include "core/effects/image_shine_effect.h"
#include "core/effects/sparkles.h"
#include "core/kit/kit.h"
#include "economy/popup/popup_prize_ui.h"
#include "engine/ui/layout/grid_layout.h"

namespace peel {
namespace {

using namespace ui;

Element Prizes(RewardPopupView& view) {
  return Stack{Rays(1150, palette::Gold.WithAlpha(0.3f)), Twinkles(RewardPopupPrizeRoom, 50),
               Grid(3, PopupPrizeSize).Gap(space::Medium).Into(view.gridLayoutRewardList)}
      .Name("rewardListParent")
      .Size(RewardPopupPrizeRoom)
      .Into(view.rewardListParent);
}

// The collect and video buttons share one spot, since a show uses only one of them. The no-thanks
// button sits 165 units below.
Element Buttons(RewardPopupView& view) {
  return Stack{PrimaryButton("okButton", "COLLECT")
                   .Add<ImageShineEffect>()
                   .Into(view.okButton)
                   .Into(view.okText)
                   .Into(view.okImageShineEffect),
               VideoButton("doubleClaimButton", "DOUBLE 2X")
                   .Add<ImageShineEffect>()
                   .Into(view.doubleClaimButton)
                   .Into(view.claimButtonText)
                   .Into(view.doubleClaimImageShineEffect),
               QuietButton("noThanksButton", "", palette::Paper)
                   .CenteredAt(anchor::Center, {0, -165})
                   .Into(view.noThanksButton)
                   .Into(view.noThanksText)}
      .Name("buttons")
      .Into(view.rectButtonsParent);
}

}  // namespace

RewardPopupView BuildRewardPopupView(Node& parent, int sortingOrder) {
  RewardPopupView view;
  const Element content = Stack{
      Prizes(view),
      Ribbon("Reward!").CenteredAt(anchor::Center, {0, 620}).Into(view.rectRibbon),
      LightLabel("")
          .Name("textDetail")
          .Size(PopupWidth, 130)
          .CenteredAt(anchor::Center, {0, -525})
          .Into(view.textDetail),
      Buttons(view).CenteredAt(anchor::Bottom, {0, 400}),
  };
  // The dimmer is a sibling of the content, so it doesn't scale with it. Both start hidden until a
  // show.
  ScreenCanvas("RewardPopup", sortingOrder,
               {Dimmer().Hidden().Into(view.overlayUI),
                content.Name("content").Fill().Hidden().Into(view.content)})
      .Into(view.canvas)
      .Build(parent);
  return view;
}

}  // namespace peel
