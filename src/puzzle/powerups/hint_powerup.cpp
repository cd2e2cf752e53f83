/*
 * Spends a hint on the slot of the first open card and shows the player where it is. PowerupHint
 * picks the target, charges for it and passes it to Present, which lights it at once if its book
 * is open, and otherwise goes to the sticker that opens the book and lights the target after that.
 * `targetPowerupHint` is the whole state of a hint: it is set before the charge, and
 * OnPowerupNextStep empties it when that sticker is placed. Whatever finishes later, such as a
 * glide or an opening book, has to check it again.
 */
#include "puzzle/powerups/hint_powerup.h"

#include "core/animation/tween_sequences.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "core/theme/theme.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/particles/particle_presets.h"
#include "engine/render/particles/particle_system.h"
#include "level_ui/tray/sticker_ui.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/level_parts.h"

namespace peel {
namespace {

constexpr float GlideSeconds = 1;
constexpr float SparksDepth = -1;
constexpr float PulseStepSeconds = 0.5f;
constexpr float PulseOvershoot = 2;

/// Around an empty slot, or along the edge of a sticker that is to be found.
ParticleSettings Sparks(const StickerSlot& slot, bool followsShape) {
  constexpr float SparkSize = 0.4f;
  constexpr float SparksPerSecond = 18;
  ParticleSettings sparks = particle_presets::Twinkle(slot.GetSize(), SparkSize);
  sparks.colors = {ui::palette::Gold, ui::palette::Orange};
  sparks.rate = SparksPerSecond;
  sparks.shape = EmitterShape::Ring;
  // A collider without outlines falls back to the ring, as front() needs at least one.
  if (const auto& outlines = slot.Collider().Outlines(); followsShape && !outlines.empty()) {
    sparks.shape = EmitterShape::Outline;
    sparks.outline = outlines.front();
  }
  return sparks;
}

}  // namespace

void HintPowerup::PowerupHint(bool decrementStack) {
  level.Bookmark().CancelPowerupBookmark();
  if (IsActive()) return;
  targetPowerupHint = GetNextTargetPowerupHint();
  if (!targetPowerupHint) return;

  level.Idle().OnHintUsed();
  level.Taps().IgnoreTapsFor(PageTaps::ButtonPressSeconds);
  // Runs for free hints too, so they count as used and feed the perk. If the perk pays out on this
  // hint, one is taken from the stock and one is given back.
  const auto use = [this] {
    UserData::SetPowerupHintUsed(SaturatingAdd(UserData::PowerupHintUsed(), 1));
    level.Perks().HandleExtraHintPerk(/*incrementHintUsedCount=*/true);
  };
  const auto report = [level = &level] { level->Missions().TrackPowerUpUsed("hint"); };
  if (decrementStack) {
    // One from the stock is taken with the perk that it feeds, in one save that the report
    // follows.
    Grant("hint")
        .Give([use] {
          UserData::AddPowerup(PowerupType::Hint, -1);
          use();
        })
        .Then(report)
        .Commit();
  } else {
    use();
    report();
  }
  Present(*targetPowerupHint);
}

Ref<StickerSlot> HintPowerup::GetNextTargetPowerupHint() const {
  // The tray decides the target, not the page. The slot may lie in a nested book, open or closed,
  // which Present sorts out.
  const Ref<StickerUI> card = level.Tray().FirstOpenCard();
  return card ? level.MainBook()->GetRelatedStickerSlot(card->StickerIndex()) : nullptr;
}

void HintPowerup::OnPowerupNextStep(int stickerIndex) {
  if (!IsActive() || targetPowerupHint->StickerIndex() != stickerIndex) return;
  // There are no sparks yet if the sticker is placed before the first highlight, for instance
  // while its book is still opening. Otherwise they are stopped and kept for the next hint.
  if (particleHintSparks) particleHintSparks->Stop();
  TweenSequences::Clear(sequenceReversePowerupHint);
  std::exchange(targetPowerupHint, nullptr)->DisableHighlighter();
}

void HintPowerup::Present(StickerSlot& target) {
  const Ref<Book> book = target.BookParent();
  if (book == level.MainBook()) {
    // The sparks start while the camera is still on its way, and nothing is left to do on arrival.
    Highlight(target, /*isNested=*/false);
    GlideTo(target, [] {});
  } else if (book == level.CurrentNestedBook()) {
    Highlight(target, /*isNested=*/true);
  } else {
    // The target is in a book that is not open. Another nested book may be in the way, so it is
    // closed first; page and tray are locked so that nothing is placed during the glide.
    level.CloseNestedBook();
    level.DisableTouchStickerInput();
    level.DisableStickerUIInput();
    // The finger that leaves the button switches taps back on.
    level.Taps().IgnoreTapsFor(GlideSeconds);
    const StickerSlot& trigger = *book->StickerTrigger();
    // Takes the index rather than the slot, since OpenNestedBook asks for the index of the sticker
    // that opens the book.
    GlideTo(trigger, [this, index = trigger.StickerIndex()] {
      level.StartRoutine(OpenTargetBookRoutine(index));
    });
  }
}

void HintPowerup::GlideTo(const StickerSlot& slot, std::function<void()> onArrival) const {
  const auto arrive = [this, onArrival = std::move(onArrival)] {
    // The end of a glide frees the camera, which these go on holding.
    if (level.Nested().IsOpen() || level.IsGamePaused() || level.HasSimulationCompleted()) {
      CameraController::Instance()->SetInputEnabled(false);
    }
    onArrival();
  };
  CameraController::Instance()->MoveCameraToTarget(slot.GetNode().WorldPosition(), GlideSeconds,
                                                   Ease::OutQuint, {&level, arrive},
                                                   /*isTargetClamped=*/true);
}

Routine HintPowerup::OpenTargetBookRoutine(int triggerIndex) {
  // No book opens under a popup, and this hint has been paid for.
  while (level.IsShowingInGameUI()) co_await NextFrame();
  // The hint may have ended while the book was opening, and the target would then be empty. Touch
  // on the page is given back either way, or the lock set in Present would stay.
  const auto onOpened = [this] {
    if (IsActive()) Highlight(*targetPowerupHint, /*isNested=*/true);
    level.EnableTouchStickerInput();
  };
  level.Nested().OpenNestedBook(triggerIndex, {&level, onOpened});
}

void HintPowerup::Highlight(StickerSlot& target, bool isNested) {
  PlayHintSparkParticle(target, isNested);
  if (level.IsReverse()) PlayHintReverseAnimation(target);
  target.ActivateHighlighter();
}

void HintPowerup::PlayHintSparkParticle(const StickerSlot& target, bool isNested) {
  // One particle system serves all hints. It is made at the first one, then moved and set up again
  // for each target.
  if (!particleHintSparks) {
    particleHintSparks = level.GetNode().AddChild("particleHintSparks").Add<ParticleSystem>();
  }
  Node& node = particleHintSparks->GetNode();
  const Node& slot = target.GetNode();
  // The change of parent keeps the local pose, which moves the node in the world. Rotation and
  // position are therefore set after it, in world terms.
  node.SetParent(isNested ? target.BookParent()->GetNode() : level.GetNode(), Keep::LocalPose);
  node.SetScale(slot.Scale());
  node.SetWorldRotation(slot.WorldRotation());
  node.SetWorldPosition(slot.WorldPosition());
  node.SetDepth(SparksDepth);

  particleHintSparks->Settings() = Sparks(target, level.IsReverse());
  particleHintSparks->SetSortingLayer(isNested ? SortingLayer::NestedBook : SortingLayer::Default);
  // One above the slot in the same layer, so that the slot does not cover the sparks.
  particleHintSparks->SetSortingOrder(target.GetSortingOrder() + 1);
  particleHintSparks->Restart();
}

void HintPowerup::PlayHintReverseAnimation(const StickerSlot& target) {
  StickerPiece* piece = level.Page().PieceOn(target.StickerIndex());
  // Without a piece there is nothing to pulse; the sparks and the highlighter still show the slot.
  if (!piece) return;
  piece->PlayShineEffect();
  const auto step = [piece](float scale, Ease ease) {
    return TweenScale(piece, scale, PulseStepSeconds).Ease(ease, PulseOvershoot);
  };
  // Scales to 0.9, then 1.1, then back to 1, at half a second a step, so one round takes 1.5
  // seconds. The last step ends at the normal size, which lets the loop begin again without a
  // jump. OnPowerupNextStep clears it.
  TweenSequences::Loop(sequenceReversePowerupHint, piece)
      .Append(step(0.9f, Ease::InBack))
      .Append(step(1.1f, Ease::OutBack))
      .Append(step(1, Ease::InBack));
}

}  // namespace peel
