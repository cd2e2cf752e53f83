/*
 * Takes a sticker from its tray card, moves it with the finger and judges the drop. A click makes
 * the piece and stores its indexes and lift, a drag places it anew from the finger's position, and
 * a release tests it and empties the hand. The piece field tells the states apart: while it is
 * empty, drags and releases are ignored, and while it is set, no other card can be picked up. Some
 * steps are called through the level, so that a level may judge or fill in its own way.
 */
#include "puzzle/play/sticker_drag.h"

#include "core/interaction/vibration_controller.h"
#include "core/player/user_data.h"
#include "core/util/math_utils.h"
#include "core/util/screen_utils.h"
#include "engine/physics/physics.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/tray/sticker_ui.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/level_page.h"
#include "puzzle/modes/weekly_tournament.h"
#include "puzzle/play/page_taps.h"
#include "puzzle/play/placement.h"
#include "puzzle/play/sticker_tray.h"
#include "puzzle/powerups/compass_powerup.h"
#include "shell/application/feature_flags.h"
#include "shell/sound_controller.h"

namespace peel {
namespace {

constexpr float HeldDepth = -1;
constexpr float NestedLiftShare = 0.5f;

// In piece heights above its centre.
constexpr float ProbeHeight = 0.3f;
// The lower edge of the piece. For a piece 2 units high centred at y = 0, the foot is at -1 and
// the probe at 0.6.
constexpr float FootHeight = -0.5f;

/// A member who has begun a premium book keeps it.
void KeepPremiumBook(const GameController& level) {
  if (FeatureFlags::IsSubscriptionEnabled() && level.CurrentLevelMode() == LevelMode::Premium &&
      !UserData::IsPremiumLevelUnlocked(level.CurrentLevel())) {
    UserData::UnlockPremiumLevel(level.CurrentLevel());
  }
}

}  // namespace

float StickerDrag::LiftOnMainPage(float pieceHeight, float orthoSize) {
  constexpr float HeightPerOrthoSize = 0.05f;
  constexpr float Low = 1, Tall = 5;
  constexpr float LowShare = 1.25f, TallShare = 0.3f;
  // The view size scales the height first; at an orthoSize of 20 it stays as it is. The share then
  // falls as the height grows: 1 gets a lift of 1.25, 3 gets 3 * 0.775 = 2.325, and 5 gets 1.5, so
  // a tall piece does not ride far from the finger.
  const float height = pieceHeight * orthoSize * HeightPerOrthoSize;
  return height * MathUtils::Map(height, Low, Tall, LowShare, TallShare);
}

StickerSlot& StickerDrag::CurrentSlot() const { return level.Page().Slot(stickerIndex); }

void StickerDrag::OnStickerClicked(int index, int uiIndex, Vec2 position) {
  const StickerSlot& slot = level.Page().Slot(index);
  if (!CanPickUp(uiIndex) || slot.IsFilled()) return;
  // The target's collider is switched on for this drag, and OnStickerReleased switches it off
  // again.
  if (rules.snapMode == SnapMode::Collision) slot.Collider().SetEnabled(true);

  const float height = slot.OutlineSprite()->Size().y;
  // In a nested book the outline's height is scaled with the book: 4 units at a scale of 0.5 give
  // a lift of 1.
  PickUp(index, uiIndex, position,
         level.Page().IsOnMainPage(index)
             ? LiftOnMainPage(height, CameraController::Instance()->OrthoSize())
             : height * slot.BookParent()->GetNode().Scale().y * NestedLiftShare);
}

void StickerDrag::OnStickerDragged(int index, Vec2 position) {
  if (!level.IsStickerUIInputEnabled() || index != stickerIndex || !piece) return;
  Follow(position);
  level.Taps().CancelTap();
}

void StickerDrag::OnStickerReleased(int index, int uiIndex, Vec2 position) {
  // Unlike a drag, a release is accepted while input is disabled. Otherwise the piece would stay
  // in the hand and block the next pick-up.
  if (index != stickerIndex || !piece) return;
  // The final position and its contacts must be known before the tests below. The collider and the
  // snap state are reset only after those tests have read them.
  LetGo(position);

  StickerSlot& slot = CurrentSlot();
  const Ref<Book> openBook = level.CurrentNestedBook();
  // While a nested book is open, a slot outside it is refused even if the piece lies right on it.
  const bool isWrongBook = openBook && slot.BookParent() != openBook;
  const bool isCorrect = !isWrongBook && IsOnTarget(slot) && IsClearOfBoard(slot);
  slot.Collider().SetEnabled(false);
  slot.ResetSnap();

  if (isCorrect) {
    HandleCorrectStickerPlacement(index, uiIndex);
  } else {
    level.HandleIncorrectStickerPlacement(uiIndex);
  }
}

void StickerDrag::ReleaseInPlace() {
  if (piece) level.OnStickerReleased(stickerIndex, stickerUIIndex, lastPosition);
}

bool StickerDrag::CanPickUp(int uiIndex) const {
  return level.IsStickerUIInputEnabled() && !piece && level.Tray().Card(uiIndex).IsInteractable();
}

void StickerDrag::PickUp(int index, int uiIndex, Vec2 position, float liftHeight) {
  // The indexes and the lift come first, because CurrentSlot and Follow below read them.
  stickerIndex = index;
  stickerUIIndex = uiIndex;
  lift = liftHeight;
  piece = level.Placing().SpawnStickerPiece(index, /*playSound=*/true);
  piece->GetNode().SetScale(CurrentSlot().GetNode().Scale());
  piece->GetNode().SetDepth(HeldDepth);
  piece->SetSortingOrder(InGameUIController::DragSortingIndex);
  Follow(position);

  level.Tray().Card(uiIndex).Hide();
  level.onStickerUIClicked.Raise();
}

void StickerDrag::Follow(Vec2 position) {
  // This is the finger's position without the lift, so ReleaseInPlace can send it through Follow
  // again without raising the piece twice.
  lastPosition = position;
  Node& node = piece->GetNode();
  node.SetWorldPosition(VectorUtils::ToWorldPoint(position) + Vec2(0, lift));
  if (const Ref<Book> book = level.CurrentNestedBook();
      book && CurrentSlot().BookParent() == book) {
    // Inside its own open book the piece takes the book's scale at each move, in place of the
    // slot's scale from PickUp.
    node.SetScale(book->GetNode().Scale());
  }
}

void StickerDrag::LetGo(Vec2 position) {
  level.onStickerUIReleased.Raise();
  Follow(position);
  Physics::Get().SyncContacts();
}

bool StickerDrag::IsOnTarget(const StickerSlot& slot) const {
  if (rules.snapMode == SnapMode::Collision) return slot.IsSnapped();
  // Measured from centre to centre, and strictly less: with a limit of 1, a piece exactly 1 away
  // misses.
  return Distance(piece->GetNode().WorldPosition(), slot.GetNode().WorldPosition()) <
         rules.minimumSnapDistance;
}

bool StickerDrag::IsClearOfBoard(const StickerSlot& slot) const {
  // The slot's top must be above the board, and so must a point a little above the piece's centre.
  // A piece whose lower part still overlaps the tray can therefore pass.
  return slot.GetTopYPosition() > InGameUIController::Instance()->GetTopBoardYPosition() &&
         !IsOverBoard(ProbeHeight);
}

bool StickerDrag::IsOverBoard(float heights) const {
  const Vec2 point = piece->GetNode().WorldPosition() + Vec2(0, heights * piece->GetSize().y);
  return InputUtils::IsCustomPointerOverLayer(BoardLayerName, VectorUtils::ToScreenPoint(point));
}

void StickerDrag::HandleCorrectStickerPlacement(int slotIndex, int uiIndex) {
  // The hand is emptied before the fill, so whatever runs during it finds no held piece. The card
  // is marked filled beforehand as well, because the deal at the end of the fill looks for such
  // cards.
  StickerPiece& placed = *std::exchange(piece, nullptr);
  level.Tray().Card(uiIndex).SetIsFilled();
  // Ahead of the fill, so that the save which the fill makes has it.
  KeepPremiumBook(level);
  level.SetStickerSlotToFilled(placed, slotIndex, /*animate=*/true);

  level.onStickerUIPlaced.Raise();
  level.ResetIdle();
  level.Compass().ResumeAudioAd();
}

void StickerDrag::HandleIncorrectStickerPlacement(int uiIndex) {
  level.Tray().Card(uiIndex).Show();
  // Tested while the piece is still held, since IsOverBoard reads it. A foot over the tray counts
  // as putting the sticker back, which brings no mark, sound or weekly miss.
  const bool isPutBack = IsOverBoard(FootHeight);
  Node& dropped = std::exchange(piece, nullptr)->GetNode();
  dropped.Destroy();
  if (isPutBack) return;

  level.SpawnMark(/*isCorrect=*/false, dropped.WorldPosition(), {});
  VibrationController::Vibrate();
  SoundController::PlayWrongSFX();
  if (level.IsWeeklyLeaderboardEnabled()) level.Weekly().OnMiss();
}

}  // namespace peel
