/*
 * Plays one prize from pop-in to closing without input. Show fills the reward row, picks the
 * object that stands for the prize, pops it in while the overlay fades up, and starts a timed
 * sequence. That sequence shakes and opens the object, reveals what is inside, then hides the
 * popup and calls back. The same nodes serve every show, so each show must first undo what the
 * last one left: hidden parts, a lifted lid, an open envelope, old prize cells.
 */
#include "events/advent/advent_reward_pop_up_ui.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "economy/popup/popup_prize_ui.h"
#include "economy/reward_so_extensions.h"
#include "engine/render/particles/particle_presets.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_particles.h"
#include "shell/sound_controller.h"

namespace peel {
namespace {

using namespace ui;
using Prize = AdventRewardPopUpUI::Prize;

constexpr float PrizeSize = 560;
constexpr float StickerSize = 520;
constexpr float ConfettiHeight = 1100;
constexpr float PrizeRowBelow = 520;

// ShakeAt has the same value, so the shake starts just as the prize reaches full size.
constexpr float PopInSecondsOfPrize = 0.65f;
constexpr float PopInAmplitude = 0.25f;
constexpr float ShakeDegrees = 17;
constexpr float ShakeSeconds = 1;
constexpr Punch ShakePunch{.vibrato = 9, .elasticity = 1};
constexpr float BurstScale = 0.5f;
constexpr float BurstSeconds = 0.2f;
constexpr Punch BurstPunch{.vibrato = 5, .elasticity = 1};
constexpr float LidRise = 135;

// The claim timeline, in seconds from its start.
constexpr float ShakeAt = 0.65f;
constexpr float BurstAt = 1.4f;
constexpr float SockOpensAt = 1.5f;
constexpr float LidOpensAt = 1.65f;
constexpr float StickerShowsAt = 1.75f;
constexpr float GiftRowShowsAt = 2.05f;
// A tenth of a second after the row begins to appear, so the box is still there while the row
// starts to grow.
constexpr float GiftHidesAt = 2.15f;
constexpr float GiftEndsAt = 3.4f;
constexpr float EndsAt = 3.0f;

Element Envelope(AdventRewardPopUpUI::View& view) {
  return Stack{Icon("envelope", PrizeSize).Name("goEnvelopeClosed").Into(view.goEnvelopeClosed),
               Icon("incoming-envelope", PrizeSize)
                   .Name("goEnvelopeOpen")
                   .Hidden()
                   .Into(view.goEnvelopeOpen)}
      .Name("goEnvelopeParent")
      .Size(Vec2(PrizeSize))
      .Hidden()
      .Into(view.goEnvelopeParent);
}

// The lid is a node of its own so that it can rise apart from the box, while both shake and scale
// through the parent.
Element GiftBox(AdventRewardPopUpUI::View& view) {
  return Stack{Icon("wrapped-gift", PrizeSize).Name("giftBox"),
               Icon("ribbon", PrizeSize / 2)
                   .Name("giftBoxTop")
                   .CenteredAt(anchor::Top, {0, -PrizeSize / 8})
                   .Into(view.giftBoxTop)}
      .Name("giftBoxParent")
      .Size(Vec2(PrizeSize))
      .Hidden()
      .Into(view.giftBoxParent);
}

Element Confetti(AdventRewardPopUpUI::View& view) {
  // The lambda holds a reference to the caller's view, so the element must be built while that
  // view still exists, as AddTo does.
  return Element("goConfetti").Size(Vec2(0)).Hidden().Into(view.goConfetti).Do([&view](Node& node) {
    view.confettiParticle =
        UiParticles::AddTo(node, particle_presets::ConfettiBurst(ConfettiHeight));
  });
}

}  // namespace

AdventRewardPopUpUI& AdventRewardPopUpUI::AddTo(Node& parent) {
  View view;
  const Element content =
      Stack{
          Rays(PrizeSize * 2).Name("goRay").Hidden().Into(view.goRay),
          Envelope(view),
          GiftBox(view),
          Picture(IconSprite("socks"), Vec2(PrizeSize))
              .Name("imagePrize")
              .Hidden()
              .Into(view.imagePrize),
          Picture(nullptr, Vec2(StickerSize)).Name("imageSticker").Hidden().Into(view.imageSticker),
          Confetti(view),
          Row{}
              .Name("rewardListParent")
              .Gap(space::Medium)
              .CenteredAt(anchor::Center, {0, -PrizeRowBelow})
              .Hidden()
              .Into(view.rewardListParent)}
          .Name("content")
          .Add<CanvasGroup>()
          .Into(view.canvasGroup);
  const Element canvas = ScreenCanvas("AdventRewardPopUp", SortingOrder,
                                      {Dimmer().Name("overlay").Hidden().Into(view.overlay),
                                       InSafeArea({content.Hidden()})})
                             .Into(view.canvas);
  // Must come before the next line, which copies the view into the component: the parts have to be
  // filled in by then. The component sits on the canvas, which is not hidden itself; only the
  // overlay and the content are switched off between shows.
  canvas.Build(parent);
  return view.canvas->Add<AdventRewardPopUpUI>(view);
}

void AdventRewardPopUpUI::OnWake() {
  // Read before any fade has changed it, as the target for each later fade-in.
  overlayOpacity = view.overlay->GetColor().a;
  view.canvasGroup->SetInteractable(false);
  view.canvasGroup->SetActive(false);
  view.rewardListParent->SetActive(false);
  // The lid's resting place, taken before the first gift box lifts it.
  giftTopInitPos = view.giftBoxTop->AnchoredPosition();
  // The picture boxes are square, so a sprite of another shape would be stretched without this.
  view.imagePrize->SetPreserveAspect(true);
  view.imageSticker->SetPreserveAspect(true);
}

void AdventRewardPopUpUI::Show(SpritePtr spritePrize, Prize prize, RewardList newRewards,
                               Callback<> claimed) {
  // Set before anything else, so that a fade-out still running from the last prize leaves the
  // content on when it completes.
  isShowing = true;
  onClaimed = std::move(claimed);
  // Must be set before AnimatedObject and PlayClaimAnimation, which both choose their case by it.
  prizeType = prize;
  view.goConfetti->SetActive(false);
  view.goRay->SetActive(false);
  InitializePrizeItems(newRewards);

  const Ref<Node> animated = AnimatedObject(std::move(spritePrize));
  // AnimatedObject returns a node that is still switched off. It is shrunk to nothing first and
  // shown when the tween starts, so it never flashes at full size.
  animated->SetScale(0);
  TweenScale(animated, 1.0f, PopInSecondsOfPrize)
      .Ease(Ease::OutElastic, PopInAmplitude)
      .ShowOnStart(animated)
      .Unscaled();
  view.overlay->SetActive(true);
  TweenShortcuts::FadeIn(view.overlay, overlayOpacity, ui::PopInSeconds).OnStart([this] {
    view.canvasGroup->SetActive(true);
    view.canvasGroup->SetInteractable(true);
  });
  // Starts together with the pop-in and the fade, so the times of the timeline count from the call
  // to Show.
  PlayClaimAnimation();
}

// Every show starts from an empty list, so a prize never shows what the one before it paid.
void AdventRewardPopUpUI::InitializePrizeItems(const RewardList& newRewards) {
  prizeCells.Clear();
  rewards = newRewards;
  RewardSOExtensions::ForEach(rewards, [this](const RewardSO& reward, int) {
    prizeCells.Add(*view.rewardListParent).Show(reward, {});
  });
  // The cells are ready from the start, but the row stays hidden until ShowPrizeRow reveals it.
  view.rewardListParent->SetActive(false);
}

// Switches off all four prize objects, then prepares and returns the one to pop in. For an
// ornament that is the closed envelope; its sprite is set now but stays hidden until
// StickerShowsAt.
Ref<Node> AdventRewardPopUpUI::AnimatedObject(SpritePtr spritePrize) {
  view.imageSticker->SetActive(false);
  view.imagePrize->SetActive(false);
  view.giftBoxParent->SetActive(false);
  view.goEnvelopeParent->SetActive(false);
  switch (prizeType) {
    case Prize::GiftBox:
      return view.giftBoxParent;
    case Prize::Sticker:
      view.imageSticker->SetSprite(std::move(spritePrize));
      view.goEnvelopeClosed->SetActive(true);
      view.goEnvelopeOpen->SetActive(false);
      return view.goEnvelopeParent;
    case Prize::Sock:
      // With no sprite given the picture keeps the one it has, which is the socks icon until
      // another is set.
      if (spritePrize) view.imagePrize->SetSprite(std::move(spritePrize));
      view.imagePrize->SetColor(view.imagePrize->GetColor().WithAlpha(1));
      return view.imagePrize->GetNode();
  }
  // Reached only by a value outside the enum, so that every path returns a node.
  return view.imagePrize->GetNode();
}

void AdventRewardPopUpUI::PlayClaimAnimation() {
  // Stops the timeline of an earlier show, whose last step would otherwise close the new prize and
  // call its callback too early.
  sequenceShowReward.Kill();
  Sequence sequence = MakeSequence(this).Unscaled();
  // Captured by value below, because the callbacks run long after this method has returned.
  const auto shake = [](Ref<Node> node) {
    return PunchRotation(node, ShakeDegrees, ShakeSeconds, ShakePunch).Unscaled();
  };
  switch (prizeType) {
    case Prize::GiftBox:
      // Opening leaves the lid 135 units up and nothing lowers it afterwards, so a second gift box
      // would otherwise start open.
      view.giftBoxTop->SetAnchoredPosition(giftTopInitPos);
      sequence.InsertCallback(ShakeAt, [this, shake] { shake(view.giftBoxParent); })
          .InsertCallback(
              BurstAt,
              [this] { PunchScale(view.giftBoxParent, BurstScale, BurstSeconds, BurstPunch); })
          .InsertCallback(LidOpensAt,
                          [this] {
                            view.giftBoxTop->SetAnchoredPosition(giftTopInitPos + Vec2(0, LidRise));
                            view.goConfetti->SetActive(true);
                            view.confettiParticle->Play();
                            SoundController::PlayOpenChestSFX();
                          })
          .InsertCallback(GiftRowShowsAt, [this] { ShowPrizeRow(); })
          .InsertCallback(GiftHidesAt, [this] { view.giftBoxParent->SetActive(false); })
          .InsertCallback(GiftEndsAt, [] {});
      break;
    case Prize::Sock:
      sequence.InsertCallback(ShakeAt, [this, shake] { shake(view.imagePrize->GetNode()); })
          .InsertCallback(BurstAt, [this] { ShowPrizeRow(); })
          .InsertCallback(SockOpensAt,
                          [this] {
                            view.imagePrize->SetActive(false);
                            SoundController::PlayOpenChestSFX();
                          })
          .InsertCallback(EndsAt, [] {});
      break;
    case Prize::Sticker:
      sequence
          .InsertCallback(ShakeAt,
                          [this, shake] {
                            // Ends at 1.65, shortly after the burst, which is done at 1.6 and has
                            // opened the envelope already. Opening it again changes nothing; the
                            // confetti and the sound are what this step adds.
                            shake(view.goEnvelopeParent).OnComplete([this] {
                              OpenEnvelope();
                              view.goConfetti->SetActive(true);
                              view.confettiParticle->Play();
                              SoundController::PlayOpenChestSFX();
                            });
                          })
          .InsertCallback(BurstAt,
                          [this] {
                            PunchScale(view.goEnvelopeParent, BurstScale, BurstSeconds, BurstPunch)
                                .OnComplete([this] { OpenEnvelope(); });
                          })
          .InsertCallback(StickerShowsAt,
                          [this] {
                            TweenShortcuts::ScaleIn(view.imageSticker->GetNode(), ui::PopInSeconds);
                            TweenShortcuts::ScaleIn(view.goRay, ui::PopInSeconds);
                            // The envelope goes at once, while the sticker grows from its place.
                            view.goEnvelopeParent->SetActive(false);
                          })
          .InsertCallback(EndsAt, [] {});
      break;
  }
  // Appended after the last inserted step. The empty callbacks at GiftEndsAt and EndsAt hold the
  // sequence open until then: without its own, the gift box would close at 2.15 instead of 3.4,
  // with its row barely shown.
  sequenceShowReward = sequence.AppendCallback([this] {
    Hide();
    // Hide has only started the fade, so this runs while the overlay is still visible. IsShowing
    // is already false by then.
    onClaimed.CallOnce();
  });
}

void AdventRewardPopUpUI::ShowPrizeRow() const {
  // With nothing to pay the row stays hidden.
  if (prizeCells.Empty()) return;
  TweenShortcuts::ScaleIn(view.rewardListParent, ui::PopInSeconds);
}

void AdventRewardPopUpUI::OpenEnvelope() const {
  view.goEnvelopeClosed->SetActive(false);
  view.goEnvelopeOpen->SetActive(true);
}

void AdventRewardPopUpUI::Hide() {
  isShowing = false;
  view.canvasGroup->SetInteractable(false);
  TweenShortcuts::FadeOutDeactivate(view.overlay, ui::PopInSeconds).OnComplete([this] {
    // A new Show during the fade sets the flag again, and the content must then stay on. Without
    // the check the old fade would switch off the prize that has just opened.
    if (!isShowing) view.canvasGroup->SetActive(false);
  });
}

}  // namespace peel
