/*
 * Carries a sticker from loose piece to finished slot, and pays for it. A played fill does its
 * bookkeeping at once: the slot is filled, money and stars are stored, and the next deal or the
 * win is set off. What the player sees and hears, from the mark to the reveals, waits in Land,
 * which runs straight away without animation, or as the callback of the peel. Money that is stored
 * but not yet shown is tracked by HoldBack, and the destructor clears what is left of it. The
 * set-up fill skips pay, mark and win.
 */
#include "puzzle/play/placement.h"

#include "collections/city/building_money_controller.h"
#include "core/effects/spawn_follow_curve_controller.h"
#include "core/interaction/vibration_controller.h"
#include "core/player/user_data.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "level_ui/gift/secret_gift_ui_controller.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/marks/mark_controller.h"
#include "puzzle/board/effects/interactable_sticker_animation.h"
#include "puzzle/board/effects/moving_sticker_controller.h"
#include "puzzle/board/effects/peel_effect.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/flow/level_win.h"
#include "puzzle/flow/mission_reports.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/first_time_level.h"
#include "puzzle/level/level_page.h"
#include "puzzle/level/level_progress.h"
#include "puzzle/level/spread_paint.h"
#include "puzzle/modes/tutorial_hooks.h"
#include "puzzle/modes/weekly_tournament.h"
#include "puzzle/play/nested_books.h"
#include "puzzle/play/peel_depth.h"
#include "puzzle/play/sticker_tray.h"
#include "puzzle/powerups/special_item_perks.h"
#include "shell/app_controller.h"
#include "shell/sound_controller.h"

namespace peel {
namespace {

constexpr int RadioMultiplier = 2;
constexpr float PitchPerCombo = 0.05f;

/// Pays the money of one sticker, and answers how much.
BigInteger PayMoney(const GameController& level) {
  const Ref<BuildingMoneyController> money = BuildingMoneyController::Instance();
  const bool hasMoney =
      GameController::IsLinearFTUEEnabledOnStart() || AppController::IsCityEnabled();
  // Zero means that no money is stored. The stars are not affected, as PayForSticker adds them
  // separately.
  if (!hasMoney || !BuildingMoneyController::IsMoneyLevelMode(level.CurrentLevelMode())) return 0;

  // A first play and a replay have their own rates. The perk adjusts the rate before it is stored,
  // so the amount returned is the amount that was added to the balance.
  const BigInteger amount = level.Perks().HandleReduceCashPerStickerPerk(
      level.IsFirstTimePlayLevel() ? money->GetCurrentMoney() : money->GetCurrentReplayMoney());
  UserData::AddMoney(amount);
  UserData::GetAccumulatedProducts(/*isFlush=*/true);
  return amount;
}

}  // namespace

// The counter's field is static and outlives this object, so the share that HoldBack added has to
// come out again. With two peels of 30 running, moneyStillPeeling is 60 and exactly 60 is
// subtracted.
Placement::~Placement() {
  // A level left during a peel: its coins will never fly, and the balance already holds them.
  MoneyCurrencyUIController::moneyBeforeTakeOff -= moneyStillPeeling;
}

StickerPiece& Placement::SpawnStickerPiece(int stickerIndex, bool playSound) const {
  if (playSound) SoundController::PlayPickupSFX();
  return StickerPiece::Create(level.GetNode(), level.Page().Set(stickerIndex).outline,
                              stickerIndex);
}

// ---- The two fills

void Placement::SetStickerSlotToFilled(StickerPiece& piece, int stickerIndex, bool animate) {
  const StickerSet& set = level.Page().Set(stickerIndex);
  level.Progress().RecordPlaced(stickerIndex);
  Attach(piece, stickerIndex);
  set.stickerSlot->FillStickerSlot(piece);
  level.Nested().CheckIfPlacedStickerIsInteractable(stickerIndex);
  level.Perks().HandleApplyGetBooserPlacedStickerPerk(/*incrementStickerCount=*/true);
  level.Perks().HandleBonusMoneyPerk(/*incrementStickerCount=*/true);

  // Paid now, since the count below may save; the counters take it when the mark flies.
  const StickerPay pay = level.PayForSticker(MarkMultiplier());
  // With animation, the lines below run while the piece still bends, ahead of Land. The pay is
  // therefore handed over by value and not worked out again at the landing.
  if (animate) {
    AnimateStickerPeelEffect(piece, stickerIndex, pay);
  } else {
    Land(piece, stickerIndex, level.Weekly().ComboMultiplier(), /*wasPeeled=*/false, pay);
  }

  // A build sticker fills its slot and is paid like the others, but adds nothing to the count, the
  // weekly score or the missions.
  if (!set.isBuildSticker) Count(stickerIndex);
  level.Nested().SetNestedBookOnFilled();
  level.OnPowerupNextStep(stickerIndex);
  InGameUIController::Instance()->SetCurrentPlacedSticker(
      level.PlacedStickersCount() - level.FirstTime().PreplacedStickersCount());
  // Comes last because it reads the progress that the steps above have changed, and may start the
  // win.
  DealOrWin();
}

void Placement::SetStickerSlotToFilledDirectly(StickerPiece& piece, int stickerIndex) {
  const StickerSet& set = level.Page().Set(stickerIndex);
  // In Reverse nothing is recorded, filled or counted, and the slot stays open. A build sticker is
  // filled, but neither recorded nor counted.
  const bool isPlayed = !set.isBuildSticker && !level.IsReverse();
  if (isPlayed) level.Progress().RecordPlaced(stickerIndex);
  Attach(piece, stickerIndex);
  if (!level.IsReverse()) set.stickerSlot->FillStickerSlot(piece);

  HandleMovingSticker(stickerIndex, /*withDelay=*/false);
  if (RevealsBySticker()) Reveal(stickerIndex, /*animate=*/false);
  Settle(piece, stickerIndex);
  if (!set.nestedBook) set.stickerSlot->PlayAnimation();
  SpreadPaint::HandlePaintSticker(level, piece, /*isInstant=*/true);
  level.OnPowerupNextStep(stickerIndex);

  // In the weekly mode a nested sticker is recorded as placed and yet left out of the count. The
  // count is raised here without Count(), so a set-up fill brings no score, event or mission step.
  const bool isOutOfPlay =
      level.IsWeeklyLeaderboardEnabled() && level.Nested().IsNestedSticker(stickerIndex);
  if (isPlayed && !isOutOfPlay) ++level.Progress().placedStickersCount;
}

void Placement::PlaceDirectly(int stickerIndex) {
  // Goes through the level and not straight to the method above, so that a level which fills
  // otherwise keeps its own way.
  level.SetStickerSlotToFilledDirectly(SpawnStickerPiece(stickerIndex, /*playSound=*/false),
                                       stickerIndex);
}

// ---- The piece

void Placement::Attach(StickerPiece& piece, int slotIndex) const {
  const StickerSlot& slot = level.Page().Slot(slotIndex);
  Node& node = piece.GetNode();
  node.SetParent(slot.GetNode(), Keep::LocalPose);
  // A piece that was dragged in still has the scale and depth it had in the hand. Under the slot
  // as parent, scale 1 gives it the slot's own size and depth 0 lays it level with the slot.
  node.SetLocalPosition(Vec2(0));
  node.SetScale(1);
  node.SetDepth(0);
  // The flat sprite stays off until Settle, so that it is not seen together with the bending mesh.
  piece.SetIsSpriteEnabled(false);
  piece.SetSortingOrder(slot.GetSortingOrder());
  // The colour follows the piece's own sticker and not slotIndex, since the two arguments need not
  // match.
  piece.SetStickerPieceOnFilled(level.Page().Set(piece.StickerIndex()).color);
}

void Placement::Settle(StickerPiece& piece, int slotIndex) const {
  const StickerSet& set = level.Page().Set(slotIndex);
  set.stickerSlot->DisableRenderer();
  piece.SetIsSpriteEnabled(true);
  piece.SetIsMeshEnabled(false);
  // Once flat, a piece keeps its collider only if it has a nested book. In Reverse, StickerTray
  // switches the collider on later for the pieces in play.
  piece.SetIsColliderEnabled(static_cast<bool>(set.nestedBook));
}

void Placement::AnimateStickerPeelEffect(StickerPiece& piece, int slotIndex, StickerPay pay) {
  // The page has to be parted before the sheet starts to bend. Land brings it back to rest.
  PeelDepth::UpdateStickersZPosition(level, slotIndex);
  HoldBack(pay.money, +1);
  // The Ref holds the piece for the callback. The combo is read now, so a change during the peel
  // does not alter the pitch of this sticker's sound.
  const auto land = [this, placed = Ref(piece), slotIndex, combo = level.Weekly().ComboMultiplier(),
                     pay] {
    // Let go before Land spawns the mark, whose coins then carry the amount. Two peels of 30 hold
    // back 60, and the first landing lowers that to 30.
    HoldBack(pay.money, -1);
    Land(*placed, slotIndex, combo, /*wasPeeled=*/true, pay);
  };
  const auto hideSlot = [this, slotIndex] { level.Page().Slot(slotIndex).DisableRenderer(); };
  piece.GetPeelEffect().AnimatePut(Callback<>(&level, land), Callback<>(&level, hideSlot));
}

// ---- What follows when it lies flat

void Placement::HoldBack(const BigInteger& money, int sign) {
  // A fill without money, such as one with the default pay, leaves both totals alone.
  if (money <= 0) return;
  const BigInteger change = sign > 0 ? money : -money;
  // Both totals move by the same change, which is what lets the destructor take exactly this
  // level's share out of the static one.
  moneyStillPeeling += change;
  MoneyCurrencyUIController::moneyBeforeTakeOff += change;
}

void Placement::Land(StickerPiece& piece, int slotIndex, int comboMultiplier, bool wasPeeled,
                     const StickerPay& pay) {
  Settle(piece, slotIndex);
  Celebrate(piece.GetNode().WorldPosition(), comboMultiplier, pay);
  StartLoopOrInvitation(slotIndex);
  HandleMovingSticker(slotIndex, /*withDelay=*/true);
  // Without a peel the page was not parted, so there is nothing to bring back.
  if (wasPeeled) {
    PeelDepth::Reset(level);
    if (level.Nested().IsOpen()) level.Tutorial().EndNestedTutorial();
  }

  // A level reveals by sticker or by first-time steps, not both. With a reveal distance of 3, a
  // landing with 2 stickers placed shows nothing, and with 3 or more it takes one step. A weekly
  // level without a reveal list does neither.
  if (RevealsBySticker()) {
    Reveal(slotIndex, wasPeeled);
  } else if (level.HasFTUERevealList() &&
             level.PlacedStickersCount() >= level.FirstTime().FtueLevelRevealDistance()) {
    level.FirstTime().NextFTUERevealStep(wasPeeled);
  }
  level.HandleSecretGift(slotIndex);
  SpreadPaint::HandlePaintSticker(level, piece, /*isInstant=*/false);
}

int Placement::MarkMultiplier() {
  // The multiplier is for stars alone: 2 while the radio's audio ad plays, otherwise 1. The
  // sticker's money does not change with it.
  const bool isRadioOn =
      AppController::Instance()->PlayingPlacement() == AudioAdPlacement::FlyingRadio;
  return isRadioOn ? RadioMultiplier : 1;
}

void Placement::Celebrate(Vec2 worldPosition, int comboMultiplier) const {
  // Pays first and then shows it, for moves that do not go through SetStickerSlotToFilled. Called
  // after that method, it would pay a second time.
  Celebrate(worldPosition, comboMultiplier, level.PayForSticker(MarkMultiplier()));
}

void Placement::Celebrate(Vec2 worldPosition, int comboMultiplier, const StickerPay& pay) const {
  level.SpawnMark(/*isCorrect=*/true, worldPosition, pay);

  SoundController& sound = *SoundController::Instance();
  const bool isWeekly = level.IsWeeklyLeaderboardEnabled();
  // Each combo step adds 0.05, so a combo of 4 plays at 1.2. The pitch must be set before the
  // sound starts; other modes leave it as it is.
  if (isWeekly) sound.SetAudioSourcePitch(1 + PitchPerCombo * static_cast<float>(comboMultiplier));
  sound.PlayCorrectSFX(isWeekly);
  VibrationController::Haptic();
}

StickerPay Placement::PayForSticker(int multiplier) const {
  StickerPay pay{.multiplier = multiplier, .money = PayMoney(level)};
  // Stored silently, since the callback in SpawnMark makes the announcement. A payment therefore
  // needs its correct mark to follow.
  UserData::AddStarsCount(multiplier, /*silent=*/true);
  return pay;
}

void Placement::SpawnMark(bool isCorrect, Vec2 worldPosition, const StickerPay& pay) const {
  MarkController& marks = *MarkController::Instance();
  if (!isCorrect) return marks.SpawnIncorrect(worldPosition);

  // Without the new UI the mark is given no money to show, although the sum has been stored all
  // the same.
  const bool showsMoney = InGameUIController::Instance()->IsUsingNewUI();
  // The stars are stored already: the counters learn of them as they land.
  marks.SpawnCorrect(worldPosition, pay.multiplier, showsMoney ? pay.money : BigInteger(),
                     Callback<>::Unowned([] { UserData::onChangedStarsCount.Raise(); }));
}

void Placement::StartLoopOrInvitation(int stickerIndex) const {
  const StickerSet& set = level.Page().Set(stickerIndex);
  StickerSlot& slot = *set.stickerSlot;
  // A plain sticker starts its slot's animation. One with a nested book gets the interactable
  // animation instead, and its final sprite at once if that book is already complete.
  if (!set.nestedBook) return slot.PlayAnimation();
  slot.GetNode().Add<InteractableStickerAnimation>();
  if (set.nestedBook->IsCompleted()) slot.ChangeToFinalSpriteAfterPlacedSticker();
}

void Placement::HandleMovingSticker(int stickerIndex, bool withDelay) const {
  auto* moving = level.Page().Slot(stickerIndex).GetNode().Find<MovingStickerController>();
  if (!moving) return;
  // A played landing moves the slot after a delay, while the set-up moves it directly.
  withDelay ? moving->MoveToAnotherPlaceWithDelay() : moving->MoveToAnotherPlaceDirectly();
}

bool Placement::RevealsBySticker() const {
  return !level.HasFTUERevealList() && !level.IsWeeklyLeaderboardEnabled();
}

void Placement::Reveal(int stickerIndex, bool animate) const {
  const StickerSet& set = level.Page().Set(stickerIndex);
  int order = 0;
  for (const Ref<StickerSlot>& slot : set.stickersToReveal) {
    if (!animate) {
      slot->RevealSticker();
      continue;
    }
    // The slot is not revealed here: RevealSticker is handed to the flight as its callback. The
    // flights are numbered 1, 2, 3 and so on.
    SpawnFollowCurveController::Instance()->SpawnAndMove(
        slot->GetSpriteRenderer().GetSprite(), set.stickerSlot->GetNode().WorldPosition(),
        slot->GetNode().WorldPosition(), ++order, {slot.Get(), &StickerSlot::RevealSticker});
  }
}

void Placement::HandleSecretGift(int stickerIndex) const {
  const Ref<SecretGiftUIController> gift = SecretGiftUIController::Instance();
  if (!gift || AppController::Instance()->HideSecretGift()) return;
  const StickerSlot& slot = level.Page().Slot(stickerIndex);
  if (slot.HasSecretGift()) {
    gift->ShowSecretGift(slot.GetNode().WorldPosition(), level.PlacedStickersCount());
  }
  // Runs whether or not this slot held the gift.
  gift->CheckSecretGift(level.PlacedStickersCount());
}

// ---- The level moves on

void Placement::Count(int stickerIndex) {
  // Raised first, so that the weekly score and the listeners below find the new count.
  ++level.Progress().placedStickersCount;
  // Scored with the count: the step below may save, and the win follows.
  if (level.IsWeeklyLeaderboardEnabled()) level.Weekly().OnStickerPlacedWeeklyTournament();
  level.onPlacedStickersCountChanged.Raise(stickerIndex);
  level.Missions().TrackMissionStep([] { UserData::AddStickerCount(1); });
}

void Placement::DealOrWin() {
  const bool isImmediate = level.Tray().GetSpawnMode() == SpawnMode::Immediate;
  // Immediate dealing refills before the win is checked, even after the last sticker, when there
  // is nothing left to deal. Group dealing goes on only while the level is incomplete, and then
  // waits until the whole row is done.
  if (isImmediate) level.SpawnStickersUIImmediate(/*isFirstSpawn=*/false);
  if (level.Progress().IsComplete()) {
    level.Win().WinWhenNestedBookIsDone();
  } else if (!isImmediate) {
    level.HandleSpawnStickersUI();
  }
}

}  // namespace peel
