/*
 * Runs the calendar screen: it builds a month of day cells, tracks the chosen day and keeps the
 * card and the action button in step with it. SetupCalendar selects today, or day 1 of the
 * previous month, through SelectDayRoutine, and later taps go through ButtonDate_OnClick. Both set
 * selectedLevelNumber and isLevelComplete before ShowSelection, which reads them. Update then
 * follows the chosen level's download until FinishDownload frees the button. Changing month
 * destroys the cells and builds them anew.
 */
#include "events/daily/daily_challenge_ui_controller.h"

#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/levels/level_metadata.h"
#include "core/levels/level_mode.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "core/util/time_format.h"
#include "economy/counters/key_currency_ui_controller.h"
#include "engine/assets/assets.h"
#include "engine/ui/layout/layout_element.h"
#include "events/daily/board_daily_challenge.h"
#include "events/daily/button_date_ui.h"
#include "events/daily/calendar_month.h"
#include "events/daily/daily_challenges_controller.h"
#include "menus/main/level_starter.h"
#include "menus/main/menu_snapshots.h"
#include "puzzle/downloads/download_controller.h"
#include "shell/app_controller.h"
#include "shell/application/feature_flags.h"
#include "shell/purchases/store_catalogue.h"
#include "store/cards/iap_pack.h"
#include "store/membership/membership_controller.h"
#include "store/packs/iap_pack_so.h"

namespace peel {
namespace {

using State = ButtonDateUI::State;

constexpr const char* PlacementYesterday = "daily_yesterday";
constexpr const char* PlacementRetry = "daily_retry";

DailyChallengesController& Daily() { return *DailyChallengesController::Instance(); }

// Completion is kept by day number, while downloads and level starts take a level number, which is
// the level index plus 1. The two must not be mixed.
bool IsCompleted(int day) { return UserData::IsLevelCompleted(LevelMode::Daily, day); }

// Without a membership controller the player counts as not Gold.
bool IsGoldMember() {
  const Ref<MembershipController> memberships = MembershipController::Instance();
  return memberships &&
         memberships->HighestSubscriptionMembership() == SubscriptionMembership::Gold;
}

// May return null. ReadSelection then treats the level as ready, and Update has nothing to follow.
DownloadController* Downloads() {
  const Ref<DownloadController> downloads = DownloadController::Instance();
  return downloads ? downloads.Get() : nullptr;
}

}  // namespace

const LevelMode& DailyChallengeUIController::Mode() { return LevelMode::Daily; }

void DailyChallengeUIController::OnWake() {
  view.buttonAction->onClick.Connect(this, &DailyChallengeUIController::ButtonAction_OnClick);
  view.boardDaily->onClick.Connect(this, &DailyChallengeUIController::ButtonAction_OnClick);
  view.buttonPrevMonth->onClick.Connect(this, &DailyChallengeUIController::ButtonPrevMonth_OnClick);
  view.buttonNextMonth->onClick.Connect(this, &DailyChallengeUIController::ButtonNextMonth_OnClick);
  isOpeningPrevMonth = false;
  SetArrows();
}

void DailyChallengeUIController::OnStart() {
  AppController::Instance()->onSubscriptionPurchased.Connect(this, [this](const IAPPackSO& pack) {
    if (StoreCatalogue::GetMembershipFromIAPPackID(pack.id) == SubscriptionMembership::Gold &&
        FeatureFlags::IsSubscriptionEnabled()) {
      OnGoldChanged();
    }
  });
  if (const auto memberships = MembershipController::Instance()) {
    memberships->onSubscriptionExpired.Connect(this, [this] {
      // Another subscription may still give Gold, and then nothing changes.
      if (IsGoldMember()) return;
      // A full rebuild is needed here, since RefreshButtonsOnUnlock can only open days, not close
      // them again.
      RefreshCalendar();
      ShowUnlockCard(true);
      RebuildLayout();
    });
  }
  SetupCalendar();
}

// Updates the cells in place, so the chosen day stays chosen.
void DailyChallengeUIController::OnGoldChanged() {
  RefreshButtonsOnUnlock();
  ShowUnlockCard(!IsGoldMember());
  RebuildLayout();
}

// A switched-off button greys itself.
void DailyChallengeUIController::SetArrows() const {
  // Just two months can be shown, so one arrow works at a time.
  view.buttonPrevMonth->SetInteractable(!isOpeningPrevMonth);
  view.buttonNextMonth->SetInteractable(isOpeningPrevMonth);
}

// Shows the given number but sets no state or day number, which hidden cells from other months
// don't need. The count goes up here and down in RefreshCalendar.
ButtonDateUI& DailyChallengeUIController::AddCell(const std::string& name, int shownDay) {
  Node& node = DateCell(name).Build(*view.goCalendar);
  ButtonDateUI& cell = node.Get<ButtonDateUI>();
  cell.SetDayNumber(shownDay);
  ++calendarChildCount;
  return cell;
}

void DailyChallengeUIController::SetupCalendar() {
  Daily().ActualizeElapsedDay();
  IAPPack& unlockCard = *view.iapPackUnlockAllDaily;
  unlockCard.SetPack();
  unlockCard.PlayShineEffect();
  unlockCard.EnablePack();

  dateToday = Daily().CurrentDate();
  // From here dateToday lies in the shown month, and its year and month choose the grid. Its day
  // does not decide the selection in the previous month, where day 1 is picked.
  if (isOpeningPrevMonth) dateToday = dateToday.AddMonths(-1);
  const int today = dateToday.Day();
  const std::string monthName(MonthUtils::GetMonthName(dateToday.Month()));
  view.textUnlockAllTitle->SetText("Unlock All " + monthName + " Challenges");
  view.textMonth->SetText(monthName);

  const CalendarMonth month = CalendarMonth::Of(dateToday.Year(), dateToday.Month());
  // If the month before ended on Tuesday the 31st, its weekday is 2, so there are three leading
  // cells, numbered 29, 30 and 31.
  for (int i = 0; i < month.leading; ++i) {
    ButtonDateUI& cell = AddCell("buttonDateBefore", month.firstLeadingDay + i);
    cell.SwitchState(State::Disable);
    prevButtons.emplace_back(cell);
  }
  const DateTime first = DateTime::FromDate(dateToday.Year(), dateToday.Month(), 1);
  for (int d = 1; d <= month.days; ++d) {
    const DateTime date = first.AddDays(d - 1);
    const int day = DailyChallengesController::GetUnixDays(date);
    const bool completed = IsCompleted(day);
    ButtonDateUI& cell = AddCell("buttonDate" + std::to_string(d), d);
    cell.SetLevelNumber(day);
    cell.OnClick.Connect(this, &DailyChallengeUIController::ButtonDate_OnClick);
    // Idle comes first to give the cell a state to return to: today goes from Idle to Active and
    // back to Idle when another day is tapped.
    cell.SwitchState(State::Idle);
    // The key is the cell's address, so the map has to be emptied whenever the cells are
    // destroyed.
    dailyDatePair[&cell] = DailyChallengesController::GetLevelIndex(date);
    dayButtons.emplace_back(cell);
    // Days still to come are closed in this month only; in the previous month they stay Idle and
    // can be tapped. A completed day passes this test whatever its date.
    if (d > today && !completed) {
      if (!isOpeningPrevMonth) cell.SwitchState(State::NonActive);
      continue;
    }
    if (completed) cell.SwitchState(State::Complete);
    // True for one cell per grid. Day 1 of the previous month can't be skipped above, since today
    // is at least 1.
    if ((!isOpeningPrevMonth && d == today) || (isOpeningPrevMonth && d == 1)) {
      StartRoutine(SelectDayRoutine(cell));
    }
  }
  // Three leading cells and 30 days make 33, so two cells follow to reach 35. With exactly 35 a
  // whole hidden row of seven is added.
  for (int i = 0; i < month.trailing; ++i) {
    ButtonDateUI& cell = AddCell("buttonDateAfter", i + 1);
    cell.SwitchState(State::Disable);
    disabledButtons.emplace_back(cell);
  }
  Node& board = *view.rectCalendarBoard;
  // Five leading cells and 31 days make 36, which needs the big board. The width stays as it was,
  // and the layout element gets the same height so that the layout reserves matching room.
  board.SetSizeDelta({board.SizeDelta().x, month.BoardHeight()});
  if (auto* room = board.Find<LayoutElement>()) {
    room->SetMin(Vertical, month.BoardHeight());
    room->SetPreferred(Vertical, month.BoardHeight());
  }

  // The default for a rebuilt calendar; the unlocked branch below hides the card again for Gold.
  ShowUnlockCard(true);
  const bool unlocked = isOpeningPrevMonth ? DailyChallengesController::IsPreviousMonthUnlocked()
                                           : DailyChallengesController::IsThisMonthUnlocked();
  const bool completed =
      isOpeningPrevMonth ? Daily().IsPreviousMonthCompleted() : Daily().IsThisMonthCompleted();
  if (unlocked) {
    // Does nothing for the previous month, whose days were never closed.
    ValidateCalendarButtons();
    SetButtonActionVisual(!isLevelComplete, false);
    if (IsGoldMember()) {
      ShowUnlockCard(false);
    } else {
      // A month unlocked without Gold keeps its card in view, with the pack disabled.
      unlockCard.DisablePack();
    }
  }
  if (completed) {
    unlockCard.StopShineEffect();
    // A month played through has nothing left to unlock; one never bought is not owned.
    if (!unlocked) unlockCard.StopSelling();
  }
}

void DailyChallengeUIController::ShowUnlockCard(bool show) const {
  view.iapPackUnlockAllDaily->GetNode().SetActive(show);
}

void DailyChallengeUIController::RefreshCalendar() {
  for (auto* list : {&prevButtons, &dayButtons, &disabledButtons}) {
    for (const Ref<ButtonDateUI>& cell : *list) {
      cell->GetNode().Destroy();
      --calendarChildCount;
    }
    list->clear();
  }
  dailyDatePair.clear();
  // This reference and the map above point at cells that were just destroyed, so both are emptied
  // before new cells exist.
  previousButtonDate = {};
  // Ends a selection still waiting on an old cell. It must run before SetupCalendar, which starts
  // the routine that selects the new day.
  StopAllRoutines();
  SetupCalendar();
}

void DailyChallengeUIController::ValidateCalendarButtons() {
  if (isOpeningPrevMonth || !DailyChallengesController::IsThisMonthUnlocked()) return;
  for (const Ref<ButtonDateUI>& cell : dayButtons) {
    // Only closed days change, so the selected day and completed days keep their look.
    if (cell->CurrentState() == State::NonActive) cell->SwitchState(State::Idle);
  }
}

// Selects a day without a tap. The choice is recorded at once, but the card is filled two frames
// later.
Routine DailyChallengeUIController::SelectDayRoutine(Ref<ButtonDateUI> cell) {
  cell->SwitchState(State::Active);
  previousButtonDate = cell;
  const int index = dailyDatePair.at(cell.Get());
  selectedLevelNumber = index + 1;
  Daily().SetSelectedUnixDays(cell->LevelNumber());
  isLevelComplete = IsCompleted(cell->LevelNumber());
  co_await WaitFrames(2);
  // The cell may have been destroyed during the wait.
  if (!cell) co_return;
  ShowSelection(cell->LevelNumber(), /*activateFirst=*/false);
  if (ShowEarnedReward) StartRoutine(EarnedRewardRoutine());
}

void DailyChallengeUIController::ButtonDate_OnClick(Ref<ButtonDateUI> tapped) {
  ButtonDateUI& cell = *tapped;
  Daily().SetSelectedUnixDays(cell.LevelNumber());
  selectedLevelNumber = DailyChallengesController::GetLevelIndex(cell.LevelNumber()) + 1;
  cell.SwitchState(State::Active);
  // Tapping the chosen day again must not step it back, or it would lose its highlight while still
  // being selected.
  if (previousButtonDate && previousButtonDate.Get() != &cell) {
    previousButtonDate->SwitchToLastState();
  }
  previousButtonDate = cell;
  isLevelComplete = IsCompleted(cell.LevelNumber());
  ShowSelection(cell.LevelNumber(), /*activateFirst=*/true);
}

// Relies on selectedLevelNumber and isLevelComplete already belonging to this day. A completed day
// counts as ready whatever the cache holds.
DailyChallengeUIController::Selection DailyChallengeUIController::ReadSelection(int day) const {
  const DownloadController* downloads = Downloads();
  bool isReady = !downloads || downloads->HasBeenCached(LevelMode::Daily, selectedLevelNumber);
  if (isLevelComplete) isReady = true;
  // In a locked month a video is needed for past days and for a day already opened. If today is
  // day 20000, day 19999 needs one, while day 20000 is free until it has been opened once.
  // SelectLevel applies the same rule when the button is pressed.
  const bool needRv =
      (UserData::HasOpenDailyChallenge(day) || day < Daily().UnixDays()) && !IsShownMonthUnlocked();
  return {needRv, isReady};
}

void DailyChallengeUIController::ShowSelection(int day, bool activateFirst) {
  const DownloadController* downloads = Downloads();
  isDownloading = !isLevelComplete && downloads &&
                  downloads->IsDownloading(LevelMode::Daily, selectedLevelNumber);
  const Selection selection = ReadSelection(day);
  // The flag only decides whether the button is switched before or after the visuals; either way
  // it happens once.
  if (activateFirst) SetActivateButtonAction(selection.isReady);
  SetButtonActionVisual(!isLevelComplete, selection.needRv);
  BoardDailyChallenge& board = *view.boardDaily;
  board.SetState(isLevelComplete    ? BoardDailyChallenge::State::Preview
                 : selection.needRv ? BoardDailyChallenge::State::PlayWithRv
                                    : BoardDailyChallenge::State::Play);
  if (!activateFirst) SetActivateButtonAction(selection.isReady);

  const LevelMetadata* metadata = DailyChallengesController::MetadataAt(selectedLevelNumber - 1);
  board.SetTitle(metadata ? metadata->title : std::string());
  board.SetThumbnail(metadata ? Assets::Get().LoadSprite(metadata->thumbnailWhite) : nullptr);
  const RewardPtr reward = Daily().GetReward(selectedLevelNumber);
  if (reward) {
    board.SetRewardAmount(reward->Amount());
    board.SetRewardIcon(reward->IconRewardItem());
  }
  board.SetCompleted(isLevelComplete);
  // Must follow SetCompleted, which would switch one of the two reward parts on again.
  if (!reward) board.HideRewardInfo();
  const bool isFetching = !selection.isReady;
  board.SetShowOverlay(isFetching);
  if (isFetching) {
    board.ShowDownloadProgress();
    board.HideRewardInfo();
    // Clears the figure left by the day shown before; Update writes the real progress if the level
    // is downloading.
    board.SetDownloadProgress(0);
  } else {
    board.HideDownloadProgress();
  }
}

void DailyChallengeUIController::Update() {
  const DownloadController* downloads = Downloads();
  if (!downloads) return;
  const bool isCached = downloads->HasBeenCached(LevelMode::Daily, selectedLevelNumber);
  if (isDownloading) {
    const float progress = downloads->GetDownloadProgress(LevelMode::Daily, selectedLevelNumber);
    view.boardDaily->SetDownloadProgress(progress);
    // Either sign is enough, as the cache may report the level before the progress reaches 1.
    if (progress >= 1 || isCached) {
      isDownloading = false;
      FinishDownload();
    }
  } else if (view.boardDaily->IsShowingDownloadProgress() && isCached) {
    FinishDownload();
  }
}

// Undoes the fetching branch of ShowSelection. SetCompleted brings back the reward part that was
// hidden meanwhile.
void DailyChallengeUIController::FinishDownload() {
  BoardDailyChallenge& board = *view.boardDaily;
  board.HideDownloadProgress();
  board.SetShowOverlay(false);
  board.SetCompleted(isLevelComplete);
  SetActivateButtonAction(true);
}

void DailyChallengeUIController::SetButtonActionVisual(bool play, bool adIcon) const {
  view.goActionPlay->SetActive(play);
  view.goActionPreview->SetActive(!play);
  if (play) view.goButtonActionIconAds->SetActive(adIcon);
}

void DailyChallengeUIController::SetActivateButtonAction(bool on) const {
  // Stopping first means a button switched on twice restarts its shine, and a button switched off
  // has none.
  view.shineButtonAction->Stop();
  view.buttonAction->SetInteractable(on);
  if (on) view.shineButtonAction->Play();
}

bool DailyChallengeUIController::IsShownMonthUnlocked() const {
  return isOpeningPrevMonth ? DailyChallengesController::IsPreviousMonthUnlocked()
                            : DailyChallengesController::IsThisMonthUnlocked();
}

// Serves both the button and the card. A completed day opens directly, with no video and no new
// mark in the save.
void DailyChallengeUIController::ButtonAction_OnClick() {
  const int day = Daily().SelectedUnixDays();
  if (IsCompleted(day)) {
    Play(day);
  } else {
    SelectLevel(day);
  }
}

void DailyChallengeUIController::SelectLevel(int day) {
  if (!IsShownMonthUnlocked() &&
      (day < Daily().UnixDays() || UserData::HasOpenDailyChallenge(day))) {
    // The day is either in the past or today; today gets here only when it was opened before, so
    // it is a retry.
    const char* placement = day < Daily().UnixDays() ? PlacementYesterday : PlacementRetry;
    // The day that the video opened is saved before its level starts.
    const auto open = [this, day] {
      Grant("daily_video_open")
          .Give([day] { UserData::SetHasOpenDailyChallenge(day, true); })
          .Then([this, day] { Play(day); })
          .Commit();
    };
    // The level starts only from the callback, so this path must return before the free opening
    // below.
    AppController::Instance()->PayAfterRewardedAd(placement, {this, open});
    return;
  }
  // Marks today's free start as used; in a locked month the next try asks for a video.
  UserData::SetHasOpenDailyChallenge(day, true);
  Play(day);
}

void DailyChallengeUIController::Play(int day) const {
  LevelStarter::OpenLevel(LevelMode::Daily, DailyChallengesController::GetLevelIndex(day) + 1);
}

Routine DailyChallengeUIController::EarnedRewardRoutine() {
  // Both values are taken and reset before the wait, so another selection in those two frames does
  // not start the same effect again.
  const int amount = std::exchange(EarnedReward, 0);
  ShowEarnedReward = false;
  co_await WaitFrames(2);
  KeyCurrencyUIController::AddKeyWithCurrencyEffect(amount, Vec2(0));
}

void DailyChallengeUIController::ButtonPrevMonth_OnClick() {
  // Set before the refresh, because SetupCalendar reads it to choose the month. The layout is
  // rebuilt afterwards, as the new month may need a board of another height.
  isOpeningPrevMonth = true;
  RefreshCalendar();
  RebuildLayout();
  SetArrows();
}

void DailyChallengeUIController::ButtonNextMonth_OnClick() {
  isOpeningPrevMonth = false;
  RefreshCalendar();
  RebuildLayout();
  SetArrows();
}

void DailyChallengeUIController::RefreshButtonsOnUnlock() {
  ValidateCalendarButtons();
  const bool previousUnlocked = DailyChallengesController::IsPreviousMonthUnlocked();
  // Only a locked previous month asks for a video here, as this runs once an unlock has opened
  // this month.
  const bool needRv = isOpeningPrevMonth && !previousUnlocked;
  SetButtonActionVisual(!isLevelComplete, needRv);
  view.boardDaily->SetState(isLevelComplete ? BoardDailyChallenge::State::Preview
                            : needRv        ? BoardDailyChallenge::State::PlayWithRv
                                            : BoardDailyChallenge::State::Play);
}

void DailyChallengeUIController::DisableUnlockAllDailyPack() {
  view.iapPackUnlockAllDaily->DisablePack();
}

void DailyChallengeUIController::RebuildLayout() { Layouts::RebuildNow(*view.content); }

// Takes a day from 1 up and returns null outside the shown month. The index works because
// SetupCalendar adds the day cells in date order and keeps the hidden ones in other lists.
ButtonDateUI* DailyChallengeUIController::CellOfDay(int dayOfMonth) const {
  if (dayOfMonth < 1 || dayOfMonth > static_cast<int>(dayButtons.size())) return nullptr;
  return dayButtons[dayOfMonth - 1].Get();
}

}  // namespace peel
