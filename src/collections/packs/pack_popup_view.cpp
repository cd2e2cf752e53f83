/*
 * Builds the popup's node tree and returns references to the parts that the controller drives.
 * Into fills a field of the view as its element is built. The window stacks the three stages, of
 * which only the closed pack is not hidden itself; the window and the canvas around it stay hidden
 * until the popup is used.
 */
#include "collections/packs/pack_popup_view.h"

#include "collections/packs/closed_pack.h"
#include "collections/packs/pack_presentation.h"
#include "collections/packs/pack_reward_grid.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"

namespace peel {
namespace {

using namespace ui;

Element RewardPanel(PackPopupView& view) {
  // The pair is centered with a gap of 40 between the buttons: Open Again spans -520 to 80 and
  // Collect 120 to 520.
  const Element offer = Stack{VideoButton("buttonOpenAgain", "Open Again")
                                  .Size(600, 170)
                                  .CenteredAt(anchor::Center, {-220, 0})
                                  .Add<ImageShineEffect>()
                                  .Into(view.buttonOpenAgain)
                                  .Into(view.buttonOpenAgainShineEffect),
                              PrimaryButton("buttonCollect2", "Collect")
                                  .Size(400, 170)
                                  .CenteredAt(anchor::Center, {320, 0})
                                  .Into(view.buttonCollect2)};
  // The single Collect and the offer share one spot, and ShowGridRoutine turns on at most one of
  // them.
  const Element buttons = Stack{PrimaryButton("buttonCollect", "Collect")
                                    .Add<ImageShineEffect>()
                                    .Into(view.buttonCollect)
                                    .Into(view.buttonCollectShineEffect),
                                offer.Name("layoutButtonsRVBonus")
                                    .CenteredAt(anchor::Center)
                                    .Into(view.layoutButtonsRVBonus)};
  return Stack{Rays(1500, palette::Gold.WithAlpha(0.18f)),
               Ribbon("Rewards").CenteredAt(anchor::Center, {0, 870}),
               PackRewardGrid::View().CenteredAt(anchor::Center).Into(view.grid),
               buttons.CenteredAt(anchor::Center, {0, -800})}
      .Name("rectGachaRewardPanel")
      .Fill()
      .Hidden()
      .Into(view.rectGachaRewardPanel);
}

}  // namespace

PackPopupView BuildPackPopupView(Node& parent, int sortingOrder) {
  PackPopupView view;
  const Element window =
      Stack{ClosedPack::View().Into(view.closedPack),
            PackPresentation::View().Hidden().Into(view.presentation), RewardPanel(view)};
  // The dimmer is a sibling of the window, not its parent, so it stays behind when MoveParent
  // lends the window to the result screen.
  ScreenCanvas("GachaRewardPopup", sortingOrder,
               {Dimmer().Into(view.imageOverlay),
                InSafeArea({window.Name("rectWindow").Fill().Hidden().Into(view.rectWindow)})
                    .Into(view.safeArea)})
      .Hidden()
      .Into(view.canvas)
      .Build(parent);
  return view;
}

}  // namespace peel
