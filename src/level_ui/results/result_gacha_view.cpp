/*
 * Describes a result screen as nested elements, builds it into a canvas and returns refs through
 * which a caller can drive it. BuildResultGachaView makes an empty view and passes it by reference
 * to Page, Reward and Buttons, which name the field that goes with an element. The Build calls
 * then create the nodes, so the view is ready to use after the last of them. The pieces start
 * hidden and no timing is set up here: showing them in turn is left to whoever holds the view.
 */
#include "level_ui/results/result_gacha_view.h"

#include "collections/unlock/gacha_collection_unlock_progress_ui.h"
#include "core/effects/image_shine_effect.h"
#include "core/effects/sparkles.h"
#include "core/kit/kit.h"
#include "core/kit/parts/scale_to_fit.h"
#include "economy/rows/reward_group_ui.h"
#include "level_ui/results/result_confetti.h"
#include "level_ui/results/tilted_frame.h"

namespace peel {
namespace {

using namespace ui;

constexpr Vec2 ThumbnailSize{704, 880};
/// The page stands between the ribbon and the display's own Next button.
constexpr Margins PageMargins{0, 300, 0, 616};
/// The frame with its ornaments, which takes whatever room the screen has.
constexpr Vec2 FrameRoom{960, 1120};
// At this limit the 960 by 1120 room covers 1200 by 1400 units.
constexpr float LargestFrameScale = 1.25f;
constexpr Vec2 PackSize{600, 800};
constexpr Vec2 BlockSize{1100, 440};
constexpr float RewardRowScale = 1.9f;
constexpr float RaysSize = 1300;

Element Page(ResultGachaView& view) {
  const Element completed =
      Pill({Symbol("check", 52),
            Line("", style::Body.Sized(48).On(tone::Green)).Into(view.textCompleted)},
           palette::Green)
          .Name("rectCompleted")
          .Gap(space::Tiny)
          .CenteredAt(anchor::Top, {0, -8})
          .Hidden()
          .Into(view.rectCompleted);
  // One tilted frame supplies the title, the picture and the frame's own look through separate
  // refs. The completed pill is its child and has its own hidden state, so it can appear later
  // than the frame.
  const Element frame =
      TiltedFrame(ThumbnailSize)
          .Part("label", view.textBookTitle)
          .Into(view.imageThumbnail)
          .Into(view.imageFrame)
          .Do([&view](Node& node) {
            // The callback captures `view` by reference, so it has to run while the local in
            // BuildResultGachaView is alive. That holds because the tree is built before that
            // function returns.
            view.thumbnailShine =
                PartOf(node, "picture").Add<ImageShineEffect>(ShineOptions{.interval = 2});
          })
          .With({Icon("party-popper", IconSize::Large).CenteredAt(anchor::TopLeft, {-10, -30}),
                 Icon("sparkles", IconSize::Large).CenteredAt(anchor::BottomRight, {10, 220}),
                 completed});
  const Element thumbnail =
      Stack{frame}.Name("rectThumbnail").Fill().Hidden().Into(view.rectThumbnail);
  const Element progress =
      Stack{GachaCollectionUnlockProgress().Into(view.gachaCollectionUnlockProgressUI)}
          .Size(GachaCollectionUnlockProgressSize)
          .Hidden()
          .Into(view.rectProgress);
  // A height of 0 with Grow gives the frame whatever the progress row and the gap leave over, and
  // Fitted scales the ornamented frame to that space.
  return Column{Fitted(FrameRoom, Stack{thumbnail}, LargestFrameScale).Height(0).Grow().Stretch(),
                progress}
      .Gap(space::Small)
      .Fill(PageMargins);
}

// These are siblings with separate hidden states, so one can be shown without another. The reward
// row has an inner Stack for its 1.9 scale, which keeps the rays behind it at their own size. The
// amount pill is centred 800 / 2 + 110 = 510 units from the middle, just past the pack's edge.
Elements Reward(ResultGachaView& view) {
  return {
      Stack{Rays(RaysSize), Twinkles(PackSize * 1.5f, 90)}
          .Name("particleSparkle")
          .Fill()
          .Hidden()
          .Into(view.particleSparkle),
      Stack{Rays(RaysSize), Stack{RewardGroup().Into(view.rewardGroup)}.Scale(RewardRowScale)}
          .Name("rectRewardLayout")
          .Hidden()
          .Into(view.rectRewardLayout),
      Element("rectRewardGacha").Size(PackSize).Hidden().Into(view.rectRewardGacha),
      Pill({Line("Card Pack x1", style::Heading.Colored(palette::White))}, tone::Ink.lip)
          .Name("rectFakeGachaTextAmount")
          .Padding({space::Large, space::Small})
          .CenteredAt(anchor::Center, {0, -PackSize.y / 2 - 110})
          .Hidden()
          .Into(view.rectFakeGachaTextAmount),
      LightLabel("Your reward", style::Title)
          .Name("rectInfoReward")
          .Size(BlockSize.x, 120)
          .CenteredAt(anchor::Top, {0, -620})
          .Hidden()
          .Into(view.rectInfoReward),
  };
}

Element Buttons(ResultGachaView& view) {
  // The text starts empty and the picture has no sprite, so both need filling through textBonusRV
  // and imageBonus before the offer is shown.
  const Element offer =
      Row{Symbol("video", 96),
          Line("", style::Heading.On(tone::Sky)).Name("textBonusRV").Into(view.textBonusRV),
          Picture(nullptr, Vec2(IconSize::Medium)).Name("imageBonus").Into(view.imageBonus)}
          .Gap(space::Small);
  return Stack{ButtonWith("buttonBonus", tone::Sky, {760, ButtonSize::Large.y}, offer)
                   .Add<ImageShineEffect>()
                   .CenteredAt(anchor::Center, {0, 120})
                   .Hidden()
                   .Into(view.buttonBonus)
                   .Into(view.shineEffectButtonBonus),
               PrimaryButton("buttonNext", "Next")
                   .Add<ImageShineEffect>()
                   .CenteredAt(anchor::Center, {0, -110})
                   .Hidden()
                   .Into(view.buttonNext)
                   .Into(view.shineEffectButtonNext)}
      .Name("rectBottom")
      .Size(BlockSize)
      .CenteredAt(anchor::Bottom, {0, 380})
      .Into(view.rectBottom);
}

}  // namespace

ResultGachaView BuildResultGachaView(Node& canvas) {
  ResultGachaView view;
  // rectTop stays active and just holds the place, as rectBottom does. The ribbon inside it is
  // what starts hidden, so that is the node to activate.
  const Element top = Stack{Ribbon("")
                                .CenteredAt(anchor::Center, {0, 160})
                                .Hidden()
                                .Into(view.imageRibbon)
                                .Into(view.textTitle)}
                          .Name("rectTop")
                          .Size(BlockSize)
                          .CenteredAt(anchor::Top, {0, -330})
                          .Into(view.rectTop);
  // Backdrop, content and confetti are added in this order, so a canvas that paints its children
  // in turn puts the dimmer below the page and the confetti above it. The first and last stay
  // outside the safe area.
  Backdrop(palette::Night).Name("imageOverlay").Hidden().Into(view.imageOverlay).Build(canvas);
  InSafeArea({Page(view)}).With(Reward(view)).With({top, Buttons(view)}).Build(canvas);
  PartyConfetti("particleConfettiBurst").Into(view.particleConfettiBurst).Build(canvas);
  return view;
}

}  // namespace peel
