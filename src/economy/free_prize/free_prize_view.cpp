/*
 * Builds the node tree of the free prize popup and returns references to the parts that change
 * later. Helper functions describe the progress track and the claim buttons as elements, and each
 * takes the view so that Into can record its parts there. The popup starts in its unclaimable
 * state: the ticks, the claim row and the star button are hidden.
 */
#include "economy/free_prize/free_prize_view.h"

#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "economy/free_prize/free_prize_bars.h"
#include "economy/free_prize/free_prize_gifts.h"

namespace peel {
namespace {

using namespace ui;

// Applied to the whole bar, so the sizes and offsets inside it are in unscaled units: a height of
// 44 shows as about 55.
constexpr float BarScale = 1.26f;
constexpr float BarHeight = 44;
// Shared by the star button and the stack around it, so that the stack keeps its room while the
// button inside is hidden.
constexpr Vec2 StarButtonSize{720, 144};

// The gift, the checkpoint and the milestone number share one x, so they stay in line when
// CheckpointX changes. The y offsets of 112 and -64 put the gift and the number on opposite sides
// of the bar.
Elements Checkpoint(PrizeTier tier, FreePrizeView& view) {
  const float x = FreePrizeBars::CheckpointX(tier);
  const Element tick = Shape(palette::Green, radius::Pill).Fill().With(Symbol("check", 40));
  return {
      ProgressBarGift(tier).CenteredAt(anchor::Left, {x, 112}).Into(view.gifts),
      Stack{Shape(palette::Ink, radius::Pill).Fill(), Icon("star", 48),
            tick.Name("tick").Hidden().Into(view.checkpointTicks)}
          .Name("checkpoint")
          .Size(Vec2(FreePrizeBars::CheckpointSize))
          .CenteredAt(anchor::Left, {x, 0}),
      Line(std::to_string(FreePrizeController::Milestones[IndexOf(tier)]),
           style::Caption.Colored(palette::Ink))
          .Name("textCheckpoint")
          .Size(120, 52)
          .CenteredAt(anchor::Left, {x, -64}),
  };
}

Element Track(FreePrizeView& view) {
  Element bar =
      Stack{ProgressBar("progressBarFiller", 0, tone::Gold).Fill().Into(view.progressBarFiller)};
  // The order of PrizeTiers becomes the order of the gifts and ticks in the view, so code that
  // indexes those lists depends on it.
  for (const PrizeTier tier : PrizeTiers) bar = bar.With(Checkpoint(tier, view));
  return Stack{Shape(palette::Tray).Fill(), bar.Size(FreePrizeBars::Width, BarHeight)
                                                .Scale(BarScale)
                                                .CenteredAt(anchor::Center, {-28, -56})}
      .Height(420)
      .Stretch();
}

// The grey button and the claim row lie in one stack, and one is meant to show in place of the
// other. One element can fill several references, as the grey button does for itself and its
// label.
Element ClaimButtons(FreePrizeView& view) {
  return Stack{
      ColorButton("popUpCannotClaimButton", "Collect", tone::Grey)
          .Into(view.popUpCannotClaimButton)
          .Into(view.cannotClaimText),
      Row{ColorButton("popUpClaimButton", "Collect", tone::Green).Into(view.popUpClaimButton),
          VideoButton("popUpClaimX2Button", "Collect x2")
              .Size(ButtonSize::Medium)
              .Add<ImageShineEffect>()
              .Into(view.popUpClaimX2Button)
              .Into(view.claimX2Shine)}
          .Hidden()
          .Into(view.claimButtons)};
}

}  // namespace

FreePrizeView BuildFreePrizeView(Node& parent, bool showStarMultiplierButton) {
  FreePrizeView view;
  const Element status =
      Row{Counter("stars", "star").Part("label", view.textStars),
          Counter("countdown", "alarm-clock").Width(400).Part("label", view.countdownTimePopupText),
          SymbolButton("buttonInfo", "info").Size(Vec2(110)).Into(view.buttonInfo)};
  const Element starMultiplier =
      Stack{ColorButton("popupStarMultiplierButton", "Listen for 2x stars", tone::Plum, "radio")
                .Size(StarButtonSize)
                .Add<ImageShineEffect>()
                .Hidden()
                .Into(view.popupStarMultiplierButton)
                .Into(view.starMultiplierShine)}
          .Size(StarButtonSize)
          .Hidden(!showStarMultiplierButton);
  view.popup = Popup(parent, "FreePrizePopup", {.title = "Free Prize", .closeButton = true},
                     Column{Body("Place stickers to collect stars!"), status, Track(view),
                            ClaimButtons(view), starMultiplier}
                         .Gap(space::Medium));
  // Built straight under the popup's node and not in the column, so the column's layout does not
  // place it.
  ResultGift().Into(view.resultGift).Build(view.popup->GetNode());
  return view;
}

}  // namespace peel
