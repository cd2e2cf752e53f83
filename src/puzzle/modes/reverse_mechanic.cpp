/*
 * Runs a level whose full page is emptied sticker by sticker. A tap that matches an open card
 * records the sticker at once; the press, the peel and the reveal of the card then play out, and
 * only after them does the counter move, with a new deal or the win. The recorded list can
 * therefore run ahead of placedStickersCount. One member counts running sequences to stagger the
 * reveals, another counts the peels that hold back the next immediate deal.
 */
#include "puzzle/modes/reverse_mechanic.h"

#include "core/interaction/vibration_controller.h"
#include "core/player/user_data.h"
#include "engine/physics/polygon_collider.h"
#include "engine/tween/tweens.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/tray/sticker_ui.h"
#include "puzzle/board/background.h"
#include "puzzle/board/effects/peel_effect.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/flow/mission_reports.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/level_page.h"
#include "puzzle/level/level_progress.h"
#include "puzzle/level/level_restore.h"
#include "puzzle/play/peel_depth.h"
#include "puzzle/play/placement.h"
#include "puzzle/play/sticker_tray.h"
#include "puzzle/powerups/special_item_perks.h"
#include "shell/sound_controller.h"
#include "shell/tib_controller.h"
#include "tutorials/hands/hand_gesture_controller.h"

namespace peel {
namespace {

constexpr float PressScale = 1.1f;
constexpr float PressSeconds = 0.3f;
constexpr float PressOvershoot = 2;
constexpr int FromTheTop = 90;
/// Keeps the cards of peels that began together in the order of their taps.
constexpr float RevealStagger = 0.01f;

constexpr float FinaleCameraShare = 0.4f;
constexpr float FinaleRestSeconds = 0.5f;

InGameUIController& Hud() { return *InGameUIController::Instance(); }

}  // namespace

// ---- Set-up

void ReverseMechanic::SetupReverseGameMechanic() {
  level.state.mechanic = GameMechanicMode::Reverse;
  SetupReverseStickers();
  SetupReverseBackground();
  Hud().ShowHealthPointUI();
}

void ReverseMechanic::SetupReverseStickers() const {
  LevelPage& page = level.Page();
  LevelProgress& progress = level.Progress();
  if (auto record = UserData::FindLevel(level.CurrentLevelMode(), level.RecordNumber())) {
    progress.SetLoaded(std::move(record));
  }
  // Trimmed before the count is compared below, so that an index outside the page cannot make the
  // record look complete.
  progress.KeepLoadedStickers(
      [&page](int index) { return index >= 0 && index < page.StickerCount(); });

  const bool isRecordComplete = progress.LoadedPlacedCount() >= page.StickerCount();
  for (int index = 0; index < page.StickerCount(); ++index) {
    StickerSlot& slot = page.AddSlot();
    // Stickers still to be found are laid on the page. With 12 stickers and 5 on the record, 7 are
    // laid and 5 slots are emptied; a complete record empties all 12.
    if (!isRecordComplete && !progress.WasPlaced(index)) {
      level.Placing().PlaceDirectly(index);
      continue;
    }
    // A found sticker leaves a slot that shows nothing and takes no touch, yet counts as filled.
    slot.Collider().SetEnabled(false);
    slot.DisableRenderer();
    slot.FillStickerSlot();
    progress.RecordPlaced(index);
    ++progress.placedStickersCount;
  }
  if (isRecordComplete) page.SetStickerSlotsToColored(true);

  // Build stickers count here, unlike in LevelRestore::SetupStickers.
  progress.maxPlacedStickersCount = page.StickerCount();
  // The first test keeps a page without stickers from starting out finished.
  level.state.isFinished = progress.placedStickersCount > 0 && progress.IsComplete();
  LevelRestore::RestoreView(level, progress.Loaded());
}

void ReverseMechanic::SetupReverseBackground() const {
  for (const Ref<Background>& background : level.MainBook()->backgrounds) {
    background->Initialize(/*isMain=*/true);
    background->UpdateMaterial(1);
  }
}

// ---- The first time

void ReverseMechanic::OnFirstTimePlayReverseMechanic() const {
  HandGestureController::Instance()->AnimateTapSticker();
  Hud().ShowTapTheStickerInstruction(true);
}

void ReverseMechanic::OnPeelStickerBackToBoardUI() const {
  // The stored flag makes this a one-time step: the first peel puts the hand and the instruction
  // away, and later peels return here.
  if (UserData::HasPlayedReverseMechanic()) return;
  HandGestureController::Instance()->HideIconHand();
  UserData::SetHasPlayedReverseMechanic(true);
  Hud().ShowTapTheStickerInstruction(false);
}

// ---- Taps

void ReverseMechanic::HandleIncorrectPeelSticker(Vec2 worldPosition) const {
  level.SpawnMark(/*isCorrect=*/false, worldPosition, {});
  VibrationController::Vibrate();
  SoundController::PlayWrongSFX();
  level.onIncorrectPeel.Raise();
}

void ReverseMechanic::CheckIfPeeledStickerIsOnBoardUI(StickerPiece& piece, int stickerIndex) {
  const Ref<StickerUI> card = level.Tray().OpenCardOf(stickerIndex);
  // A sticker that no open card asks for stays put, and this path gives no mark for it.
  if (!card) return;
  card->SetIsFilled();
  PeelStickerBackToBoardUI(piece, stickerIndex, /*animate=*/true);
}

void ReverseMechanic::PeelStickerBackToBoardUI(StickerPiece& piece, int stickerIndex,
                                               bool animate) {
  StickerSlot& slot = level.Page().Slot(stickerIndex);
  // Comes first, so that the piece cannot be touched again while it peels.
  piece.SetIsColliderEnabled(false);
  level.Progress().RecordPlaced(stickerIndex);
  slot.FillStickerSlot();
  level.OnPowerupNextStep(stickerIndex);
  OnPeelStickerBackToBoardUI();
  UserData::AddStickerCount(1);

  // Without animation the whole course runs in this call: the piece goes, the slot is hidden and
  // the counter moves.
  if (!animate) {
    HandleCorrectPeelSticker(piece);
    slot.DisableRenderer();
    // Cleared before the next step, which then finds no running peel and deals at once.
    animateSpawnStickersUIImmediateCount = 0;
    return HandleReverseNextSticker(stickerIndex);
  }
  PeelDepth::UpdateStickersZPosition(level, stickerIndex);
  if (DealsImmediately()) ++animateSpawnStickersUIImmediateCount;
  HandleReversePlaceSequence(piece, stickerIndex);
  // Compares the record and not the counter, so input stops at the tap on the last sticker. With
  // 40 to find, the 40th tap locks it even if the counter still stands at 38.
  if (std::ssize(level.Progress().current.placedStickers) >= level.MaxPlacedStickersCount()) {
    TibController::Instance()->DisableInput();
  }
}

// ---- The peel

void ReverseMechanic::HandleReversePlaceSequence(StickerPiece& piece, int stickerIndex) {
  level.Perks().HandleApplyGetBooserPlacedStickerPerk(/*incrementStickerCount=*/true);
  Node& node = piece.GetNode();
  // Moves the piece out from under its former parent, with its place on screen kept.
  node.SetParent(level.GetNode(), Keep::WorldPose);
  const Vec2 scale = node.Scale();
  TweenScale(node, scale, PressSeconds).From(scale * PressScale).Ease(Ease::InBack, PressOvershoot);

  // The press and the peel come first, then 0.01 s for each sequence already running: three quick
  // taps add 0, 0.01 and 0.02 s.
  const float revealTime =
      PressSeconds + PeelEffect::Duration + RevealStagger * static_cast<float>(runningSequences++);
  const auto takeOut = [this, found = Ref(piece), stickerIndex] {
    AnimateStickerTakeOutEffect(*found, stickerIndex);
  };
  MakeSequence(&level)
      .InsertCallback(PressSeconds, takeOut)
      .InsertCallback(revealTime,
                      [this, stickerIndex] { HandleShowStickerUIAfterTapping(stickerIndex); })
      .OnComplete([this] { --runningSequences; });
}

void ReverseMechanic::AnimateStickerTakeOutEffect(StickerPiece& piece, int stickerIndex) const {
  const auto finish = [this, found = Ref(piece)] {
    HandleCorrectPeelSticker(*found);
    PeelDepth::Reset(level);
  };
  const auto hideSlot = [this, stickerIndex] { level.Page().Slot(stickerIndex).DisableRenderer(); };
  // The sprite is switched off so that the peel effect alone shows the sticker.
  piece.SetIsSpriteEnabled(false);
  piece.GetPeelEffect().SetPeelAngle(FromTheTop);
  piece.GetPeelEffect().AnimateTakeOut(Callback<>(&level, finish), Callback<>(&level, hideSlot));
}

void ReverseMechanic::HandleCorrectPeelSticker(StickerPiece& piece) const {
  // The position is read before the node is destroyed below.
  level.Placing().Celebrate(piece.GetNode().WorldPosition(), /*comboMultiplier=*/0);
  level.ResetIdle();
  piece.GetNode().Destroy();
}

void ReverseMechanic::HandleShowStickerUIAfterTapping(int stickerIndex) {
  for (const Ref<StickerUI>& card : level.Tray().StickerUIs()) {
    if (!card->ShownInBoardUI() || card->StickerIndex() != stickerIndex) continue;
    return card->RevealSprite({&level, [this, card, stickerIndex] {
                                 // The card may have been given another sticker during the reveal,
                                 // and must not show on behalf of this one. The count goes on in
                                 // either case.
                                 if (card->StickerIndex() == stickerIndex) card->Show();
                                 HandleReverseNextSticker(stickerIndex);
                               }});
  }
  // With no card to show it, the sticker must still count or the level could never be won.
  HandleReverseNextSticker(stickerIndex);
}

// ---- The level moves on

bool ReverseMechanic::DealsImmediately() const {
  return level.Tray().GetSpawnMode() == SpawnMode::Immediate;
}

void ReverseMechanic::HandleReverseNextSticker(int stickerIndex) {
  // Raised first, because the HUD below is given the new count.
  ++level.Progress().placedStickersCount;
  level.onPlacedStickersCountChanged.Raise(stickerIndex);
  level.Missions().TrackMissionStep();
  Hud().SetCurrentPlacedSticker(level.PlacedStickersCount());

  // A deal rearranges the cards, so it is left to the last of the running peels.
  if (IsPeeling()) --animateSpawnStickersUIImmediateCount;
  // With three peels waiting, the count falls to 2, 1 and 0, and the deal comes with the third.
  if (DealsImmediately() && !IsPeeling()) level.SpawnStickersUIImmediate(/*isFirstSpawn=*/false);

  if (level.Progress().IsComplete()) {
    level.OnWin();
  } else if (!DealsImmediately()) {
    level.HandleSpawnStickersUI();
  }
}

Routine ReverseMechanic::FinaleRoutine(float cameraDuration) const {
  CameraController::Instance()->SetFinishedCamera(cameraDuration, /*onlyHideBoard=*/false);
  // The wait does not last for the whole camera move: a duration of 2 s gives 2 * 0.4 + 0.5 = 1.3
  // s.
  co_await WaitSeconds(cameraDuration * FinaleCameraShare + FinaleRestSeconds);
}

}  // namespace peel
