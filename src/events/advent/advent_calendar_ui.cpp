/*
 * Runs the calendar window: builds a cell for each day, works out its state from the server date
 * and the stored claims, and turns presses into ornaments. UserData holds the claims and the cells
 * mirror them, so states are recomputed once a second while the window is open. A claim follows a
 * fixed chain: the cell's state picks the path, an ornament is drawn, a Grant records it, the
 * popup presents it, and the popup's callback updates the cell, the offer and Collect.
 */
#include "events/advent/advent_calendar_ui.h"

#include <algorithm>

#include "core/animation/tween_shortcuts.h"
#include "core/effects/grayscale_modifier.h"
#include "core/levels/level_mode.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "core/widgets/bubbles/bubble_ui.h"
#include "core/widgets/windows/window_manager.h"
#include "engine/routine/waits.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "events/advent/advent_controller.h"
#include "events/advent/advent_floating_ui.h"
#include "events/advent/advent_reward_pop_up_ui.h"
#include "events/advent/milestones/milestone_ui.h"
#include "puzzle/board/book.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

using State = AdventDateUI::State;
using Prize = AdventRewardPopUpUI::Prize;

/// Ornaments that complete the tree; the last of them is the star.
constexpr int TreeOrnaments = 24;
constexpr float PanelDelay = 0.15f;
constexpr int FramesBeforeVideoReport = 3;
constexpr const char* VideoPlacement = "advent_calendar";

AdventController& Advent() { return *AdventController::Instance(); }

// Counts ornaments claimed, whether or not they hang on the tree yet; PlacedOrnaments counts those
// that do.
int ClaimedCount() { return static_cast<int>(UserData::GetClaimedAdventOrnaments().size()); }

// The milestone bar starts from this count. Without stored level info nothing has been placed, so
// the tree is not loaded and the answer is 0.
int PlacedOrnaments() {
  if (!UserData::HasLevelInfo(LevelMode::Custom, Advent().LevelNumber())) return 0;
  return static_cast<int>(UserData::LoadLevelTree().placedStickers.size());
}

// Stays above this window and above the highest one the manager knows: with nothing higher than
// 11010 it gives 11012, with a window at 12000 it gives 12002.
int HighlightOrder() {
  return std::max(WindowManager::GetHighestSortOrder(), AdventCalendarUI::SortingOrder) + 2;
}

// Takes the day's number and not the cell, so the report does not depend on the cell after the
// wait.
Routine ReportLater(int day) {
  co_await WaitFrames(FramesBeforeVideoReport);
  Advent().TrackClaimCompleted(day, /*isByVideo=*/true);
}

}  // namespace

void AdventCalendarUI::OnWake() {
  // Read before anything fades the overlay, because Show fades it in to this value.
  overlayOpacity = view.imageOverlay->GetColor().a;
  view.imageOverlay->SetActive(false);
  view.buttonClose->SetActive(false);
  view.goWholePanel->SetActive(false);
  view.buttonClose->onClick.Connect(this, &AdventCalendarUI::Hide);
  view.buttonCollect->onClick.Connect(this, &AdventCalendarUI::ButtonCollect_OnClicked);
  for (const Ref<MilestoneCheckPointUI>& checkpoint : view.milestoneUI->MilestoneCheckPoints()) {
    checkpoint->onClaim.Connect(this, &AdventCalendarUI::MilestoneCheckpoint_OnClaim);
  }
}

void AdventCalendarUI::OnStart() {
  // The bar follows ornaments placed, not claims: BuildCells sets the starting value and each
  // placement adds 1.
  if (const Ref<GameController> level = GameController::Instance()) {
    level->onStickerUIPlaced.Connect(this, [this] { view.milestoneUI->AddProgress(1); });
  }
  BuildCells();
}

// The order matters. Opening every cell overrides the states by date, so it follows the loop; Show
// reads adventDateToCollect and isHideButtonClose, so it does too. Setting isInitialized near the
// end lets UpdateUI begin.
void AdventCalendarUI::BuildCells() {
  const AdventController& advent = Advent();
  // Both ends count: December 1 and December 24 are 23 days apart, which gives 24 cells.
  totalDays = (advent.EndDate() - advent.StartDate()).Days() + 1;
  view.milestoneUI->SetTargetPoint(static_cast<float>(totalDays));
  view.milestoneUI->SetProgress(static_cast<float>(PlacedOrnaments()));

  const DateTime today = AdventController::ServerDate().Date();
  bool isTodayUnclaimed = false;
  for (int i = 0; i < totalDays; ++i) {
    const DateTime day = advent.StartDate().AddDays(i);
    Node& node =
        ui::AdventDate("adventDate" + std::to_string(day.Day())).Build(*view.calendarPanel);
    AdventDateUI& cell = node.Get<AdventDateUI>();
    cell.TimeStamp = day.WholeSeconds();
    cell.SetDayNumber(day.Day());
    cell.SetState(StateByDate(cell));
    cell.onClick.Connect(this, &AdventCalendarUI::AdventDate_OnClick);
    adventDatesUI.emplace_back(cell);
    // Today's cell becomes the one to collect, and while it is Active the window has no close
    // button. If today lies outside the calendar, no cell matches and adventDateToCollect stays
    // null.
    if (day == today) {
      adventDateToCollect = cell;
      isHideButtonClose = cell.CurrentState() == State::Active;
      isTodayUnclaimed = !UserData::IsAdventClaimed(cell.TimeStamp);
    }
  }
  if (AdventController::IsAdventAllOrnamentsUnlocked()) {
    OpenEveryCell();
    view.adventFloatingInCalendar->SetState(AdventFloatingUI::State::Ending);
  }
  if (isTodayUnclaimed) Show();
  if (ClaimedCount() >= TreeOrnaments) SetEnding();
  isInitialized = true;
  UpdateButtonCollectColor();
}

// A stored claim wins over the date. Otherwise, when today is December 10, the 9th is Skipped, the
// 10th Active and the 11th Locked. The unlock-all purchase plays no part here; OpenEveryCell
// applies it on top.
AdventDateUI::State AdventCalendarUI::StateByDate(const AdventDateUI& cell) const {
  if (UserData::IsAdventClaimed(cell.TimeStamp)) return State::Claimed;
  const DateTime today = AdventController::ServerDate().Date();
  const DateTime day = AdventController::ConvertToDateTime(cell.TimeStamp);
  if (day == today) return State::Active;
  return day < today ? State::Skipped : State::Locked;
}

// Claimed and already Active cells are left alone, so only newly opened ones lose their rays.
// HideRay is set before SetState because SetState reads it.
void AdventCalendarUI::OpenEveryCell() {
  for (const Ref<AdventDateUI>& cell : adventDatesUI) {
    if (cell->CurrentState() != State::Locked && cell->CurrentState() != State::Skipped) continue;
    cell->HideRay = true;
    cell->SetState(State::Active);
  }
}

void AdventCalendarUI::SetEnding() const {
  view.adventFloatingInCalendar->SetState(AdventFloatingUI::State::Ending);
  if (adventFloatingUI) adventFloatingUI->SetState(AdventFloatingUI::State::Ending);
}

// ---- Opening and closing

void AdventCalendarUI::Show() {
  // A second call while the window is open must not restart the tweens or the highlight.
  if (isShowing) return;
  isShowing = true;
  const int claimed = ClaimedCount();
  bool isOfferInfo = false;
  if (claimed < TreeOrnaments && !AdventController::IsAdventAllOrnamentsUnlocked()) {
    isOfferInfo = !CheckIfLastDayRewardIsLastClaimed();
  }
  if (adventDateToCollect) RestartRoutine(highlightRoutine, HighlightDate(adventDateToCollect));
  view.goSectionPurchase->SetActive(claimed < TreeOrnaments);
  view.goInfo->SetActive(isOfferInfo);
  // With 23 of 24 claimed the card can stay, but its button goes. The flag is kept because
  // RefreshAdvent and CheckIfLastDayRewardIsLastClaimed read it later.
  isButtonPurchasedActive = isOfferInfo && claimed != TreeOrnaments - 1;
  view.buttonPurchase->SetActive(isButtonPurchasedActive);

  view.imageOverlay->SetActive(true);
  TweenShortcuts::FadeIn(view.imageOverlay, overlayOpacity, ui::PopInSeconds);
  TweenShortcuts::ScaleIn(view.goWholePanel, ui::PopInSeconds).Delay(PanelDelay);
  // While today's gift waits the button stays hidden, and claiming closes the window through
  // OnOrnamentClaimed. Otherwise presses count once the button has finished scaling in.
  if (!isHideButtonClose) {
    view.buttonClose->SetInteractable(false);
    const Ref<Button> close = view.buttonClose;
    TweenShortcuts::ScaleIn(close, ui::PopInSeconds).Delay(PanelDelay).OnComplete([close] {
      close->SetInteractable(true);
    });
  }
  if (!updateUIRoutine.IsRunning()) updateUIRoutine = StartRoutine(UpdateUI());
  UpdateButtonCollectColor();
}

// The lifted cell is lowered first, or it would stay above the dimmer while the panel shrinks. The
// refresh loop stops as well, so cells keep their states until the window is open again.
void AdventCalendarUI::Hide() {
  if (!isShowing) return;
  isShowing = false;
  DestroyHighlight();
  view.buttonClose->SetInteractable(false);
  TweenShortcuts::ScaleOutDeactivate(view.buttonClose, ui::PopInSeconds);
  TweenShortcuts::ScaleOutDeactivate(view.goWholePanel, ui::PopInSeconds).Delay(PanelDelay);
  TweenShortcuts::FadeOutDeactivate(view.imageOverlay, ui::PopInSeconds).Delay(PanelDelay);
  updateUIRoutine.Stop();
}

// BuildCells can call Show before it has finished, hence the wait for isInitialized. The loop has
// no end of its own; Hide stops it.
Routine AdventCalendarUI::UpdateUI() {
  co_await WaitUntil([this] { return isInitialized; });
  for (;;) {
    co_await WaitSeconds(1);
    RefreshAdvent();
  }
}

// Fresh states let cells change at midnight: an unclaimed today turns Skipped and the next day
// Active. The dates come first, since they put bought cells back to Locked or Skipped and
// OpenEveryCell then opens them again.
void AdventCalendarUI::RefreshAdvent() {
  for (const Ref<AdventDateUI>& cell : adventDatesUI) cell->SetState(StateByDate(*cell));
  if (AdventController::IsAdventAllOrnamentsUnlocked()) {
    OpenEveryCell();
    view.adventFloatingInCalendar->SetState(AdventFloatingUI::State::Ending);
  }
  if (ClaimedCount() >= TreeOrnaments) SetEnding();
  if (isButtonPurchasedActive) HandleIfLastDayRewardIsLastClaimed();
}

// UnlockAllAdvent stores the purchase before calling this, and UpdateButtonCollectColor relies on
// that flag. The card stays while the tree is incomplete, but without its caption and button.
void AdventCalendarUI::RefreshUnlockAdvent() {
  OpenEveryCell();
  view.goSectionPurchase->SetActive(ClaimedCount() < TreeOrnaments);
  view.goInfo->SetActive(false);
  HidePurchaseButton();
  view.adventFloatingInCalendar->SetState(AdventFloatingUI::State::Ending);
  UpdateButtonCollectColor();
}

// ---- Collect

void AdventCalendarUI::UpdateButtonCollectColor() const {
  // After the purchase any unclaimed cell will do; before it, only adventDateToCollect while it is
  // Active. A null ref, as after today's claim, disables the button.
  const bool isEnabled =
      AdventController::IsAdventAllOrnamentsUnlocked()
          ? GetUnclaimedDate() != nullptr
          : adventDateToCollect && adventDateToCollect->CurrentState() == State::Active;
  view.buttonCollect->SetInteractable(isEnabled);
  auto& grey = view.buttonCollect->GetNode().GetOrAdd<GrayscaleModifier>();
  if (isEnabled) {
    grey.Revoke();
  } else {
    grey.Apply();
  }
}

// With everything unlocked, each press takes the first unclaimed cell, so repeated presses work
// through the calendar in date order. With none left the ref is null and the press does nothing.
void AdventCalendarUI::ButtonCollect_OnClicked() {
  if (AdventController::IsAdventAllOrnamentsUnlocked()) adventDateToCollect = GetUnclaimedDate();
  if (adventDateToCollect) AdventDate_OnClick(adventDateToCollect);
}

Ref<AdventDateUI> AdventCalendarUI::GetUnclaimedDate() const {
  const auto found = std::ranges::find_if(adventDatesUI, [](const Ref<AdventDateUI>& cell) {
    return cell->CurrentState() != State::Claimed;
  });
  return found == adventDatesUI.end() ? nullptr : *found;
}

// ---- Claims

void AdventCalendarUI::AdventDate_OnClick(Ref<AdventDateUI> cell) {
  // One prize at a time: a second press while the popup runs would draw a second ornament.
  if (adventRewardPopUpUI->IsShowing()) return;
  // A bought cell is Active whatever its date, so missed and future days then go through
  // ClaimToday and need no video.
  switch (cell->CurrentState()) {
    case State::Active:
      return ClaimToday(cell);
    case State::Skipped:
      return ClaimSkipped(cell);
    case State::Locked:
      return ShowLockedBubble(*cell);
    case State::Claimed:
      return;
  }
}

// Call this before recording the claim, because it counts the claim to come: with 24 days and 23
// claimed, 24 == 23 + 1 and the star is asked for.
int AdventCalendarUI::DrawOrnament() const {
  return Advent().GetRandomUnclaimedStickerIndex(totalDays == ClaimedCount() + 1);
}

// The claim is already stored by now, so a missing picture does not stop the popup: without a
// level, a main book or a set at that index it is shown with a null picture.
void AdventCalendarUI::PresentOrnament(int index, Callback<> onClaimed) {
  SpritePtr picture;
  if (const Ref<GameController> level = GameController::Instance(); level && level->MainBook()) {
    const Book& book = *level->MainBook();
    if (index < static_cast<int>(book.stickerSets.size())) picture = book.SetAt(index).color;
  }
  DestroyHighlight();
  adventRewardPopUpUI->Show(std::move(picture), Prize::Sticker, {}, std::move(onClaimed));
}

// Asks the stored claims and not the cell, whose state can lag behind them until the next refresh.
// The index is drawn once and captured, so the record and the popup agree. ClaimSkipped, unlike
// this path, does not call SaveClaimedDate.
void AdventCalendarUI::ClaimToday(Ref<AdventDateUI> cell) {
  const int64_t day = cell->TimeStamp;
  if (UserData::IsAdventClaimed(day)) return;
  const int index = DrawOrnament();
  Grant("the advent day's ornament")
      .Give([index, day] {
        Advent().SaveClaimedDate();
        UserData::AddClaimedAdventOrnament(index, day);
      })
      .Then([this, index, cell] {
        // The cell may be gone when the popup reports back, so the callback tests it again.
        PresentOrnament(index, {this, [this, cell] {
                                  if (cell) OnOrnamentClaimed(*cell, /*isByVideo=*/false);
                                }});
      })
      .Commit();
}

// The start is reported before the video, so it can stand without a completion if the video does
// not pay.
void AdventCalendarUI::ClaimSkipped(Ref<AdventDateUI> cell) {
  Advent().TrackClaimStarted(cell->DayNumber(), /*isByVideo=*/true);
  // The ornament is the video's pay, so it is recorded as soon as the video has paid.
  AppController::Instance()->PayAfterRewardedAd(
      VideoPlacement, {this, [this, cell] {
                         // Time has passed during the video, so the cell and the claim are checked
                         // again, and the ornament is drawn from the claims as they now stand.
                         if (!cell || UserData::IsAdventClaimed(cell->TimeStamp)) return;
                         const int64_t day = cell->TimeStamp;
                         const int index = DrawOrnament();
                         Grant("the advent day's ornament for a video")
                             .Give([index, day] { UserData::AddClaimedAdventOrnament(index, day); })
                             .Then([this, index, cell] {
                               PresentOrnament(index, {this, [this, cell] {
                                                         if (cell) OnOrnamentClaimed(*cell, true);
                                                       }});
                             })
                             .Commit();
                       }});
}

// Runs from the popup's callback, after the claim was stored, so the counts read here already
// include it.
void AdventCalendarUI::OnOrnamentClaimed(AdventDateUI& cell, bool isByVideo) {
  cell.SetState(State::Claimed);
  HandleClaimedCount();
  HandleIfLastDayRewardIsLastClaimed();
  const int day = cell.DayNumber();
  if (isByVideo) {
    StartRoutine(ReportLater(day));
    UpdateButtonCollectColor();
    // PresentOrnament lowered the highlight while today's gift may still be waiting, so that cell
    // is lifted again.
    if (adventDateToCollect) RestartRoutine(highlightRoutine, HighlightDate(adventDateToCollect));
    return;
  }
  Advent().TrackClaimStarted(day, false);
  Advent().TrackClaimCompleted(day, false);
  UpdateButtonCollectColor();
  // The flag is cleared as it is read, so the window closes itself once and the next Show brings
  // the close button.
  if (std::exchange(isHideButtonClose, false)) Hide();
  adventDateToCollect = nullptr;
  // Asked again now that adventDateToCollect is null: without the purchase this disables Collect.
  UpdateButtonCollectColor();
}

void AdventCalendarUI::ShowLockedBubble(const AdventDateUI& cell) const {
  const DateTime day = AdventController::ConvertToDateTime(cell.TimeStamp);
  // The part of a day that is left counts as one: from December 3 at 15:00 to December 5 at 00:00
  // is one whole day and 9 hours, so the bubble says 2.
  const int days = (day - AdventController::ServerDate()).Days() + 1;
  view.bubbleUI->SetPosition(cell.BubbleAnchor()->WorldPosition());
  // Above the cell to collect, which is lifted above the dimmer.
  Canvas::Lift(view.bubbleUI->GetNode(), HighlightOrder() + 1);
  view.bubbleUI->Show("Unlock in " + std::to_string(days) + " days!");
}

void AdventCalendarUI::HandleClaimedCount() {
  const int claimed = ClaimedCount();
  if (claimed >= TreeOrnaments) {
    SetEnding();
    view.goSectionPurchase->SetActive(false);
    view.goInfo->SetActive(false);
    HidePurchaseButton();
  } else if (claimed == TreeOrnaments - 1) {
    HidePurchaseButton();
  }
}

// True when the one ornament still missing belongs to the last day and that day is open: 24 cells,
// 23 claims, last cell Active. It is false once the purchase button is hidden, so the card is not
// adjusted again every second.
bool AdventCalendarUI::CheckIfLastDayRewardIsLastClaimed() const {
  return isButtonPurchasedActive && Advent().IsOneDayBeforeEventEnd() && !adventDatesUI.empty() &&
         adventDatesUI.back()->CurrentState() == State::Active &&
         std::ssize(adventDatesUI) == ClaimedCount() + 1;
}

void AdventCalendarUI::HandleIfLastDayRewardIsLastClaimed() {
  if (!CheckIfLastDayRewardIsLastClaimed()) return;
  view.goSectionPurchase->SetActive(ClaimedCount() < TreeOrnaments);
  view.goInfo->SetActive(false);
  HidePurchaseButton();
}

void AdventCalendarUI::HidePurchaseButton() {
  isButtonPurchasedActive = false;
  view.buttonPurchase->SetActive(false);
}

// ---- Milestone prizes

void AdventCalendarUI::MilestoneCheckpoint_OnClaim(Ref<MilestoneCheckPointUI> checkpoint) {
  const std::string id = checkpoint->ID();
  // One prize at a time, and each once: a press while the popup runs, or on a claimed prize, pays
  // nothing.
  if (adventRewardPopUpUI->IsShowing() || UserData::IsAdventMilestoneCheckPointClaimed(id)) {
    checkpoint->CancelClaim();
    return;
  }
  // Flag, rewards and file in one step, so that a kill keeps both or neither.
  const RewardList rewards = checkpoint->Rewards();
  Grant("the advent prize " + id)
      .Give([id, rewards] {
        UserData::SetAdventMilestoneCheckPointClaimed(id, true);
        for (const RewardPtr& reward : rewards) {
          if (reward) reward->Claim();
        }
      })
      .Then([this, checkpoint, id, rewards] {
        const SpritePtr picture = checkpoint ? checkpoint->SpritePrize() : nullptr;
        // A checkpoint with a picture opens as a sock, one without as a gift box.
        adventRewardPopUpUI->Show(
            picture, picture ? Prize::Sock : Prize::GiftBox, rewards,
            {this, [this, checkpoint, id] {
               if (checkpoint) {
                 // The mark follows the stored flag, and the signal below is raised even if the
                 // checkpoint is gone.
                 checkpoint->SetComplete(UserData::IsAdventMilestoneCheckPointClaimed(id));
               }
               onCheckpointClaimed.Raise();
             }});
      })
      .Commit();
}

// ---- Lifting the cell to collect above the dimmer

Routine AdventCalendarUI::HighlightDate(Ref<AdventDateUI> cell) {
  DestroyHighlight();
  co_await NextFrame();
  if (!cell) co_return;
  // The cell is lifted a frame after the request, and the canvas is kept so that DestroyHighlight
  // can lower it.
  canvasHighlight = Canvas::Lift(cell->GetNode(), HighlightOrder());
}

// Stopping the routine first keeps a lift that still waits for its frame from landing after the
// lowering. With nothing lifted the rest is skipped, so repeated calls do no harm.
void AdventCalendarUI::DestroyHighlight() {
  highlightRoutine.Stop();
  if (!canvasHighlight) return;
  Canvas::Lower(canvasHighlight->GetNode());
  canvasHighlight = nullptr;
}

}  // namespace peel
