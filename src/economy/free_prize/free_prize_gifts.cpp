/*
 * Builds and animates the small gifts above the bar and the large gift of a claim. Both are a box
 * with a lid laid over it, made by Gift, and the builders hand the named parts to the components'
 * private fields. The small gift only switches its lid, badge and rays. The large one runs as a
 * chain of routines: Show resets it, ShowRoutine pops it in and waits for a press, and OpenRoutine
 * lifts the lid before the callback runs.
 */
#include "economy/free_prize/free_prize_gifts.h"

#include <fmt/format.h>

#include "core/animation/tween_sequences.h"
#include "core/animation/tween_shortcuts.h"
#include "core/effects/sparkles.h"
#include "core/kit/kit.h"
#include "economy/counters/key_currency_ui_controller.h"
#include "engine/input/input.h"
#include "shell/sound_controller.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr Vec2 SmallGiftSize{124};
constexpr Vec2 LargeGiftSize{640};
constexpr float GiftDimmerOpacity = 0.97f;

constexpr float PopInSeconds = 0.75f;
constexpr float PopInAmplitude = 0.25f;
constexpr float ShakeDelay = 0.75f;
constexpr float ShakeDegrees = 9;
constexpr float ShakeSeconds = 1.25f;
constexpr float ShakeRestSeconds = 1.2f;
// These three distances are measured from position 0, where Show puts the lid, the ribbon and the
// text. TextDrop is negated where it is used.
constexpr float LidRise = 135;
constexpr float RibbonRise = 900;
constexpr float TextDrop = 1200;
constexpr float OpenSeconds = 0.5f;
constexpr float OpenRestSeconds = 0.75f;

/// The box and the lid are drawn on the same square, so they fit when laid over one another.
SpritePtr GiftSprite(PrizeTier tier, std::string_view part) {
  // Files count from 1 and the enum from 0, so the lid of TIER_2 is free_prize/lid-2.
  return ui::ArtSprite(fmt::format("free_prize/{}-{}", part, IndexOf(tier) + 1));
}

ui::Element Gift(PrizeTier tier, Vec2 size) {
  return ui::Stack{
      ui::Picture(GiftSprite(tier, "box"), size).Name("bottomImage"),
      ui::Picture(GiftSprite(tier, "lid"), size).Name("topImage").At(ui::anchor::Center)};
}

}  // namespace

ui::Element ProgressBarGift(PrizeTier tier) {
  using namespace ui;
  return Gift(tier, SmallGiftSize)
      .Behind(
          Stack{Rays(2 * SmallGiftSize.x, palette::Orange)}.Name("shiningParticle").Fill().Hidden())
      .With(Badge("!").Name("notificationImage").Hidden())
      .Name("gift")
      .Do([](Node& node) {
        // The fields have no setters. Friendship lets this builder fill them, and SetBadge and
        // UpdateSprite use them without a check, so the part names here must match those given
        // above and in Gift.
        auto& gift = node.Add<FreePrizeProgressBarGiftUI>();
        gift.topGiftImage = PartOf(node, "topImage");
        gift.notificationImage = PartOf(node, "notificationImage");
        gift.shiningParticle = PartOf(node, "shiningParticle");
      });
}

void FreePrizeProgressBarGiftUI::SetBadge(bool isShown) {
  // The rays' active state doubles as the record of what is shown. The popup calls this at every
  // update, and without the early return the badge would pop in or out each time. The rays start
  // hidden, so a first call with false does nothing.
  if (shiningParticle->IsActive() == isShown) return;
  shiningParticle->SetActive(isShown);
  if (isShown) {
    TweenShortcuts::ScaleIn(notificationImage, ui::PopInSeconds);
  } else {
    TweenShortcuts::ScaleOutDeactivate(notificationImage, ui::PopOutSeconds);
  }
}

ui::Element ResultGift() {
  using namespace ui;
  // The slot holds the place on the screen, and its content sits at the slot's centre. That makes
  // 0 the resting position of both the ribbon and the text, so Show can put them back without
  // knowing 680 or -560.
  const auto slot = [](Element content, float y) {
    return Stack{content.At(anchor::Center)}.Size(RibbonSize).CenteredAt(anchor::Center, {0, y});
  };
  const Element confetti = Particles(particle_presets::ConfettiBurst(LargeGiftSize.y * 1.4f))
                               .Name("particleConfetti")
                               .Hidden();
  return Stack{
      Backdrop(palette::Night.WithAlpha(GiftDimmerOpacity)), confetti,
      Gift(PrizeTier::TIER_1, LargeGiftSize).Behind(Rays(2 * LargeGiftSize.x)).Name("giftResultUI"),
      slot(Ribbon("Free Prize").Name("rectRibbon"), 680),
      slot(LightLabel("Tap to claim").Name("rectTextTapToClaim").Size(RibbonSize), -560)}
      .Name("resultGift")
      .Fill()
      .Hidden()
      .Do([](Node& node) {
        auto& gift = node.Add<FreePrizeResultGiftUI>();
        gift.giftResultUI = PartOf(node, "giftResultUI");
        gift.topImage = PartOf(node, "topImage").Get<Image>();
        gift.bottomImage = PartOf(node, "bottomImage").Get<Image>();
        gift.particleConfetti = PartOf(node, "particleConfetti");
        gift.rectRibbon = PartOf(node, "rectRibbon");
        gift.rectTextTapToClaim = PartOf(node, "rectTextTapToClaim");
      });
}

void FreePrizeResultGiftUI::Show(PrizeTier tier, Callback<> onOpened) {
  topImage->SetSprite(GiftSprite(tier, "lid"));
  bottomImage->SetSprite(GiftSprite(tier, "box"));
  // The node is reused for every claim, so the lid that the last opening raised and the confetti
  // it started are put back first.
  topImage->GetNode().SetAnchoredPosition(Vec2(0));
  particleConfetti->SetActive(false);
  SetActive(true);
  for (const Ref<Node>& words : {rectRibbon, rectTextTapToClaim}) {
    words->SetActive(false);
    words->SetAnchoredPosition(Vec2(0));
    // The ribbon and the text appear only while the linear FTUE is on. Otherwise they stay
    // inactive for the whole claim.
    if (KeyCurrencyUIController::IsLinearFtueEnabled())
      TweenShortcuts::ScaleIn(words, ui::PopInSeconds);
  }
  StartRoutine(ShowRoutine(std::move(onOpened)));
}

Routine FreePrizeResultGiftUI::ShowRoutine(Callback<> onOpened) {
  // The wait for a press begins only after this pop-in, so presses during its 0.75 seconds don't
  // open the gift.
  co_await TweenShortcuts::ScaleIn(giftResultUI, PopInSeconds)
      .Ease(Ease::OutElastic, PopInAmplitude);
  // A shake and its rest make a round of 2.45 seconds, which repeats until OpenRoutine kills the
  // sequence.
  TweenSequences::Loop(shakeGiftSequence, this)
      .Append(ShakeRotation(giftResultUI, ShakeDegrees, ShakeSeconds,
                            {.randomness = 120, .fadeOut = false})
                  .Ease(Ease::Linear))
      .AppendInterval(ShakeRestSeconds)
      .Delay(ShakeDelay);
  co_await WaitUntil([] { return Input::Get().PointerPressed(); });
  co_await OpenRoutine();
  // The parts go before the callback, so that whatever it opens isn't covered by the gift. The
  // root stays active, and with it the dimmer, until the owner calls Hide.
  for (const Ref<Node>& part : {giftResultUI, rectRibbon, rectTextTapToClaim})
    part->SetActive(false);
  onOpened();
}

Routine FreePrizeResultGiftUI::OpenRoutine() {
  TibController::PlayClickSound();
  // The shake has to end before the rotation is set to 0, or its next step would tilt the gift
  // again.
  shakeGiftSequence.Kill();
  giftResultUI->SetRotation(0);
  TweenAnchoredMoveY(rectRibbon, RibbonRise, OpenSeconds).HideOnComplete(rectRibbon);
  TweenAnchoredMoveY(rectTextTapToClaim, -TextDrop, OpenSeconds).HideOnComplete(rectTextTapToClaim);
  // Only the lid is waited for, as the ribbon and the text move for the same half second. With the
  // rest after the confetti, opening takes 1.25 seconds.
  co_await TweenAnchoredMoveY(topImage, LidRise, OpenSeconds);
  particleConfetti->SetActive(true);
  SoundController::PlayOpenChestSFX();
  co_await WaitSeconds(OpenRestSeconds);
}

}  // namespace peel
