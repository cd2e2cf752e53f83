/*
 * Turns pointer input into slashes and plays the opening of a pack. Seal must come first: it sets
 * how many gestures the pack takes, resets the state and activates the node. Update then sorts
 * input into Swipe and Tap, which share currentSwipeCount; both go through Slash until the last
 * gesture, which calls Open instead. Open runs one sequence that tears the top off, raises the
 * cards and ends with onOpened.
 */
#include "collections/packs/closed_pack.h"

#include "collections/packs/gacha_pack_so.h"
#include "core/animation/tween_sequences.h"
#include "core/animation/tween_shortcuts.h"
#include "core/effects/sparkles.h"
#include "core/interaction/vibration_controller.h"
#include "core/kit/kit.h"
#include "core/kit/parts/scale_to_fit.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "shell/sound_controller.h"

namespace peel {
namespace {

using namespace ui;

constexpr Vec2 PackSize{600, 830};
constexpr float LargestPackScale = 1.2f;
constexpr Vec2 TopSize{600, 210};
// The pieces are 890 tall together against a pack of 830, so they overlap by 60.
constexpr Vec2 BottomSize{600, 680};
// (830 - 210) / 2 = 310 puts the piece's upper edge at 415, level with the top of the pack.
constexpr Vec2 TopAtRest{0, (PackSize.y - TopSize.y) / 2};
constexpr Vec2 TopTornOff{170, TopAtRest.y + 330};
constexpr float TopTornOffDegrees = -24;
// The middle of the overlap, which runs from 205, the top piece's lower edge, to 265, the bottom
// piece's upper edge.
constexpr float TearHeight = 235;
constexpr float HandReach = 300;
constexpr float HandSeconds = 0.9f;
constexpr float CardsRise = 350;

constexpr float SwipeWobbleDegrees = 3.5f;
constexpr float TapWobbleDegrees = 10;
constexpr float WobbleSeconds = 0.35f;
constexpr float RestAfterTapSeconds = 0.1f;
constexpr float WindUpSeconds = 0.3f;
constexpr float TearSeconds = 0.25f;
constexpr float LingerSeconds = 0.5f;
constexpr float GlideSeconds = 0.35f;

/// The cards that rise out of the pack.
Element CardBacks() {
  return Stack(Repeat(3, [](int index) {
    // Gives -1, 1 and 0 for the three cards: two gold ones tilted outwards at either side, then
    // the paper one upright in the middle.
    const auto side = static_cast<float>(index == 2 ? 0 : index * 2 - 1);
    return Card({Icon("star", 130)}, index == 2 ? tone::Paper : tone::Gold)
        .Size(250, 340)
        .CenteredAt(anchor::Center, {side * 105, -std::abs(side) * 30})
        .Rotate(-side * 11);
  }));
}

Element Scratch(std::string name, float height, float degrees) {
  return Picture(ArtSprite("cards/slash"), {700, 100})
      .Name(std::move(name))
      .CenteredAt(anchor::Center, {0, height})
      .Rotate(degrees);
}

Element SwipeHint() {
  const Element hand = Icon("backhand-index-pointing-up", 190)
                           .Name("hand")
                           .CenteredAt(anchor::Center, {0, TearHeight - 30});
  return Stack{hand, LightLabel("Swipe to open!", style::Title)
                         .Name("textSwipeToOpen")
                         .CenteredAt(anchor::Center, {0, -660})}
      .Name("swipeHint")
      .Fill();
}

}  // namespace

Element ClosedPack::View() {
  const Element pack =
      Stack{CardBacks().Name("cards").CenteredAt(anchor::Center),
            Picture(nullptr, BottomSize).Name("iconCardBottom").At(anchor::Bottom),
            Picture(nullptr, TopSize).Name("iconCardTop").CenteredAt(anchor::Center, TopAtRest),
            Scratch("rectScratchA", TearHeight, 7), Scratch("rectScratchB", TearHeight - 10, -11)}
          .Name("buttonCard")
          .Fill()
          .Add<Touchable>()
          .Add<Button>();
  const Element light = Stack{Rays(1500), Symbol("glow", 900, palette::White)}.Name("light");
  const Element body =
      Stack{Symbol("glow", 1150, palette::Gold.WithAlpha(0.35f)).CenteredAt(anchor::Center),
            light.CenteredAt(anchor::Center, {0, TearHeight}), pack, Twinkles(PackSize * 1.15f, 55),
            Stack{Particles(particle_presets::ConfettiBurst(900)), SparkleBurst(480)}
                .Name("particleOpenPack")
                .CenteredAt(anchor::Center, {0, TearHeight})};
  return Stack{Fitted(PackSize, body, LargestPackScale).Name("glider").Fill(), SwipeHint(),
               Particles(particle_presets::Trail(64)).Name("particleTrail")}
      .Name("rectGachaPackPanel")
      .Fill()
      .Do([](Node& node) {
        // Parts are found by the names given above, so a renamed part has to change in both
        // places.
        ClosedPack& self = node.Add<ClosedPack>();
        self.glider = PartOf(node, "glider");
        self.buttonCard = PartOf(node, "buttonCard");
        self.iconCardTop = PartOf(node, "iconCardTop").Get<Image>();
        self.iconCardBottom = PartOf(node, "iconCardBottom").Get<Image>();
        self.rectScratchA = PartOf(node, "rectScratchA");
        self.rectScratchB = PartOf(node, "rectScratchB");
        self.cards = PartOf(node, "cards");
        self.light = PartOf(node, "light");
        self.hand = PartOf(node, "hand");
        self.swipeHint = PartOf(node, "swipeHint");
        self.particleOpenPack = PartOf(node, "particleOpenPack");
        self.particleTrail = PartOf(node, "particleTrail").Get<ParticleSystem>();
      });
}

// Makes the same node ready for another pack. The swipe hint keeps its state: Open hides it, and
// SetHintShown has to bring it back.
void ClosedPack::Seal(const GachaPack& pack) {
  // Anything still running from the last opening has to stop first, or it would go on moving the
  // parts reset below.
  TweenSequences::Clear(sequence);
  KillTweens(buttonCard);
  // The last gesture opens the pack without leaving a mark, so a large pack shows two scratches
  // and the others one; two scratch nodes are enough.
  slashesToOpen = pack == GachaPack::Large ? 3 : 2;
  currentSwipeCount = 0;
  // Taps are off again after every call, so the owner has to set takesTaps once the window has
  // arrived.
  takesTaps = isPressed = hasDetectedSwipe = hasOpenPack = false;
  canShakeCard = true;

  const GachaPackSO& look = GachaPackSO::Of(pack);
  iconCardTop->SetSprite(Assets::Get().LoadSprite(look.iconPackTop));
  iconCardBottom->SetSprite(Assets::Get().LoadSprite(look.iconPackBottom));
  iconCardTop->GetNode().SetAnchoredPosition(TopAtRest);
  iconCardTop->GetNode().SetRotation(0);
  buttonCard->SetRotation(0);
  buttonCard->SetScale(1);
  cards->SetAnchoredPosition(Vec2(0));
  for (const Ref<Node>& part : {rectScratchA, rectScratchB, cards, light, particleOpenPack}) {
    part->SetActive(false);
  }
  particleTrail->SetActive(false);
  SetActive(true);
}

Rect ClosedPack::ScreenRect() const {
  // Measured on the body inside the glider, so the result includes both the fitting scale and any
  // glide in progress.
  const Node& body = glider->Child(0);
  const Vec2 low = LocalToScreen(body, -PackSize / 2.0f);
  return Rect::FromCorner(low, LocalToScreen(body, PackSize / 2.0f) - low);
}

void ClosedPack::GlideFrom(const Rect& screenRect) {
  // A glide still under way is finished first, so that the size measured next is the one at home.
  CompleteAndKillTweens(glider);
  const float homeHeight = ScreenRect().Size().y;
  if (homeHeight <= 0) return;
  glider->SetLocalPosition(ScreenToLocal(GetNode(), screenRect.Center()));
  // A pack 200 pixels tall on the screen that is 800 at home starts at a scale of 0.25.
  glider->SetScale(screenRect.Size().y / homeHeight);
  TweenAnchoredMove(glider, Vec2(0), GlideSeconds).Ease(Ease::OutCubic).Unscaled();
  TweenScale(glider, 1, GlideSeconds).Ease(Ease::OutBack).Unscaled();
}

void ClosedPack::OnEnable() {
  TweenAnchoredMoveX(hand, HandReach, HandSeconds)
      .From(-HandReach)
      .Ease(Ease::InOutCubic)
      .Loops(Forever, LoopType::Yoyo)
      .Unscaled();
}

void ClosedPack::OnDisable() {
  // The hand's tween loops forever, so it has to be killed here; OnEnable starts a new one.
  if (hand) KillTweens(hand);
}

void ClosedPack::Update() {
  if (hasOpenPack) return;
  const Input& input = Input::Get();
  const Vec2 pointer = input.PointerPosition();
  if (input.PointerPressed()) {
    isPressed = true;
    hasDetectedSwipe = false;
    startSwipePos = pointer;
    MoveTrail(pointer);
    particleTrail->SetActive(true);
    particleTrail->Restart();
  }
  // A pointer already down when the pack appeared has no press recorded here, so holding or
  // releasing it does nothing.
  if (!isPressed) return;

  if (input.PointerHeld() && areGesturesEnabled) {
    MoveTrail(pointer);
    if (Distance(pointer, startSwipePos) > SwipeThreshold) {
      // Travel is measured afresh from here, so one long drag can slash repeatedly: after a slash
      // at 110 pixels, the next needs more than 100 pixels from that point.
      startSwipePos = pointer;
      Swipe();
    }
  }
  if (input.PointerReleased()) {
    isPressed = false;
    if (!hasDetectedSwipe && takesTaps && areGesturesEnabled) Tap();
  }
}

void ClosedPack::MoveTrail(Vec2 pointer) const {
  particleTrail->GetNode().SetLocalPosition(ScreenToLocal(GetNode(), pointer));
}

void ClosedPack::Swipe() {
  hasDetectedSwipe = true;
  onSwiped.Raise();
  if (currentSwipeCount + 1 >= slashesToOpen) return Open();
  Slash(SwipeWobbleDegrees);
}

void ClosedPack::Tap() {
  // A tap during a wobble is ignored, whereas a swipe finishes the wobble and counts.
  if (IsTweening(buttonCard)) return;
  // Tested before canShakeCard, so the rest after a tap delays another shake but not the opening.
  if (currentSwipeCount + 1 >= slashesToOpen) return Open();
  if (!canShakeCard) return;
  onShaken.Raise();
  canShakeCard = false;
  Slash(TapWobbleDegrees).OnComplete([this] {
    DelayedCall(this, RestAfterTapSeconds, [this] { canShakeCard = true; });
  });
}

Tween ClosedPack::Slash(float wobbleDegrees) {
  Node& mark = ++currentSwipeCount == 1 ? *rectScratchA : *rectScratchB;
  mark.SetActive(true);
  TweenScaleX(mark, 1, 0.1f).From(0).Unscaled();
  VibrationController::Haptic();
  SoundController::PlaySlashCardPack();
  // Brings the pack back to rest before the new wobble, which would otherwise start from a tilted
  // angle.
  CompleteTweens(buttonCard);
  return PunchRotation(buttonCard, wobbleDegrees, WobbleSeconds, {.vibrato = 12}).Unscaled();
}

void ClosedPack::Open() {
  // Stops Update from reading further gestures, so the sequence cannot be started twice.
  hasOpenPack = true;
  VibrationController::HapticBigger();
  onOpening.Raise();
  CompleteTweens(buttonCard);
  SetHintShown(false);
  // Squashes the pack for 0.3 seconds, tears for 0.25 with the joined tweens running together,
  // then lifts the cards for 0.5, so onOpened comes about 1.05 seconds after the last gesture.
  TweenSequences::Initialize(sequence, this)
      .Append(TweenScale(buttonCard, Vec2(1.08f, 0.9f), WindUpSeconds))
      .AppendCallback([this] { TearTopOff(); })
      .Append(TweenAnchoredMove(iconCardTop, TopTornOff, TearSeconds))
      .Join(TweenRotation(iconCardTop, TopTornOffDegrees, TearSeconds))
      .Join(TweenScale(buttonCard, 1, TearSeconds).Ease(Ease::OutBack, 3))
      .AppendCallback([this] {
        SoundController::PlayOpenGachaPack();
        particleOpenPack->SetActive(true);
      })
      .Append(TweenAnchoredMoveY(cards, CardsRise, LingerSeconds).Ease(Ease::OutExpo))
      .AppendCallback([this] { onOpened.Raise(); });
}

void ClosedPack::TearTopOff() {
  rectScratchA->SetActive(false);
  rectScratchB->SetActive(false);
  // The cards appear just before the top starts to move, so they are in place when the gap opens.
  cards->SetActive(true);
  TweenShortcuts::ScaleIn(light, TearSeconds * 2);
}

}  // namespace peel
