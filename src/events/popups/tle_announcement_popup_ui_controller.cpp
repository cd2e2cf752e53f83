/*
 * Decides when an event's announcement opens and drives it while it is up. OnStart wires the
 * buttons and starts StartUpRoutine, which waits for the event, makes the decision and waits for
 * the download; ShowRoutine then waits its turn and calls Show. The event and the has-run flag are
 * reached through virtual methods, so a derived class chooses the event and where the flag is
 * kept. Show, Hide and Play each report a mission step.
 */
#include "events/popups/tle_announcement_popup_ui_controller.h"

#include <fmt/format.h>

#include "collections/collection_event_popup_ui_helper.h"
#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/popup.h"
#include "core/levels/level.h"
#include "core/levels/level_metadata.h"
#include "core/levels/level_mode.h"
#include "core/save/secure_prefs.h"
#include "core/util/time_format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "events/seasonal/event_board.h"
#include "events/seasonal/event_controller.h"
#include "menus/layout/close_button.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "menus/main/main_menu_ui_controller.h"
#include "platform/live_ops.h"
#include "platform/orvo_analytics.h"
#include "puzzle/downloads/download_controller.h"
#include "shell/loading/loading_controller.h"
#include "shell/scene_names.h"
#include "tutorials/onboarding/linear_ftue_on_boarding_manager.h"

namespace peel {
namespace {

constexpr std::string_view MissionType = "tle_popup";
constexpr int64_t SecondsBetweenShowings = 86400;
/// On the first-time road the announcement waits until the player knows the basics.
constexpr int LinearLevelsBeforeAnnouncing = 3;
constexpr float HideDelaySeconds = 1;

}  // namespace

bool TLEAnnouncementPopupUIController::IsShowing() const { return parts.popup->IsShowing(); }

// Judges the progress last read by LoadLevelInfo. An empty board is never complete, even if the
// metadata counts 0 stickers.
bool TLEAnnouncementPopupUIController::IsLevelCompleted() const {
  return levelInfo && !levelInfo->placedStickers.empty() &&
         std::ssize(levelInfo->placedStickers) >= Metadata().stickerCount;
}

int64_t TLEAnnouncementPopupUIController::LastShownTimestamp() {
  return SecurePrefs::GetLong(PrefsShowTleTimestamp);
}

int64_t TLEAnnouncementPopupUIController::CurrentTimestamp() { return LiveOps::Get().ServerTime(); }

bool TLEAnnouncementPopupUIController::IsDownloading() const {
  return DownloadController::Instance()->IsDownloading(LevelMode::Custom, Metadata().levelNumber);
}

bool TLEAnnouncementPopupUIController::HasBeenCached() const {
  return DownloadController::Instance()->HasBeenCached(LevelMode::Custom, Metadata().levelNumber);
}

std::string TLEAnnouncementPopupUIController::GameSceneName() const {
  return Event()->GameSceneName();
}

const LevelMetadata& TLEAnnouncementPopupUIController::Metadata() const {
  return Event()->EventMetadata();
}

std::optional<LevelInfo> TLEAnnouncementPopupUIController::CurrentLevelInfo() { return levelInfo; }

bool TLEAnnouncementPopupUIController::IsEventOngoing() const { return Event()->IsEventOngoing(); }

int64_t TLEAnnouncementPopupUIController::EventEndsSeconds() const {
  return Event()->GetEndsInSeconds();
}

int64_t TLEAnnouncementPopupUIController::SessionSinceEventStart() const {
  return Event()->SessionSinceEventStart();
}

void TLEAnnouncementPopupUIController::OnStart() {
  parts.popup->buttonClose->onClick.Connect(this, [this] { Hide(); });
  parts.buttonPlay->onClick.Connect(this, [this] { Play(); });
  StartRoutine(StartUpRoutine());
}

void TLEAnnouncementPopupUIController::OnDestroy() { updateTimerRoutine.Stop(); }

void TLEAnnouncementPopupUIController::LoadLevelInfo() {
  if (const Ref<EventController> event = Event()) {
    levelInfo = LoadEventLevelInfo(*event, event->StartDateYear());
  } else {
    levelInfo = CurrentLevelInfo();
  }
}

bool TLEAnnouncementPopupUIController::ShouldShowOnStart() const {
  if (IsLevelCompleted()) return false;
  // Off the first-time road the session count alone decides: 1 is too few, 2 is enough.
  if (!MenuSnapshots::IsLinearFTUEEnabledOnStart()) return SessionSinceEventStart() > 1;
  // On that road more than a day must have passed since the last showing, exactly 86400 seconds
  // being still too soon, and at least 4 linear levels must be completed.
  return CurrentTimestamp() - LastShownTimestamp() > SecondsBetweenShowings &&
         LinearFtueOnBoardingManager::IsEquipSouvenirOnBoardingCompleted() &&
         LinearFtueBooksController::TotalCompletedLinearLevels() > LinearLevelsBeforeAnnouncing;
}

Routine TLEAnnouncementPopupUIController::StartUpRoutine() {
  // ShouldShowOnStart judges completion by this progress, so it is loaded before the decision.
  LoadLevelInfo();
  while (!IsEventOngoing()) co_await WaitSeconds(1);
  co_await WaitFrames(2);
  // On the first-time road every visit to the menu decides afresh.
  if (MenuSnapshots::IsLinearFTUEEnabledOnStart()) SetHasRunOnStart(false);
  if (HasRunOnStart()) co_return;
  if (!ShouldShowOnStart()) {
    // A refusal is recorded too, so off the first-time road a later visit to the menu doesn't
    // decide again.
    SetHasRunOnStart(true);
    co_return;
  }
  // This wait has no time limit: the popup stays away until the event's level is cached.
  co_await WaitUntil([this] { return !IsDownloading() && HasBeenCached(); });
  // The flag may have changed during the wait, so it is read again.
  if (!HasRunOnStart()) StartRoutine(ShowRoutine());
}

Routine TLEAnnouncementPopupUIController::ShowRoutine() {
  if (MainMenuUIController::Instance()) {
    co_await CollectionEventPopupUIHelper::WaitForTurn(*this, [this] { return IsShowing(); });
  }
  Show();
  // Set only after Show, so a routine cut short while it waits its turn leaves the announcement
  // undecided.
  SetHasRunOnStart(true);
}

void TLEAnnouncementPopupUIController::Show() {
  // Without this, a second call while the popup is up would restart the timer and report a second
  // start.
  if (IsShowing()) return;
  // UpdateProgress draws from levelInfo, so the reload must come before it.
  LoadLevelInfo();
  SecurePrefs::SetLong(PrefsShowTleTimestamp, CurrentTimestamp());
  RestartRoutine(updateTimerRoutine, UpdateTimerRoutine());
  UpdateProgress();
  parts.buttonPlayShineEffect->Play();
  // The close button is withdrawn before the popup opens and scales in from the callback given to
  // Show.
  WithdrawCloseButton(*parts.popup);
  parts.popup->Show({this, [this] { ScaleInCloseButton(*parts.popup); }});
  ReportMission(Mission::Started);
}

void TLEAnnouncementPopupUIController::Hide() {
  if (!IsShowing()) return;
  // Abandoned stands for closing without Play. Play doesn't pass through here, so it isn't counted
  // as abandoning too.
  ReportMission(Mission::Abandoned);
  parts.popup->Hide({this, [this] {
                       updateTimerRoutine.Stop();
                       parts.buttonPlayShineEffect->Stop();
                     }});
}

Routine TLEAnnouncementPopupUIController::UpdateTimerRoutine() {
  for (;;) {
    // The text is written before the first wait, because the view builds this label empty.
    parts.textTimer->SetText(
        LongExtensions::ToCustomTimeFormat(EventEndsSeconds(), /*minutely=*/false));
    co_await WaitSeconds(1);
  }
}

void TLEAnnouncementPopupUIController::UpdateProgress() {
  const int total = Metadata().stickerCount;
  const int placed = levelInfo ? static_cast<int>(levelInfo->placedStickers.size()) : 0;
  // The cast keeps the fraction: 30 of 120 gives 0.25 and the text "30/120". A total of 0 gives an
  // empty bar instead of a division by zero.
  parts.imageFillBar->SetValueWithoutNotify(total > 0 ? static_cast<float>(placed) / total : 0);
  parts.stickerCountText->SetText(fmt::format("{}/{}", placed, total));
}

void TLEAnnouncementPopupUIController::Play() {
  const LevelMetadata& metadata = Metadata();
  // Completed means here that Play was pressed, not that the book is full.
  ReportMission(Mission::Completed);
  Level::Select(LevelMode::Custom, metadata.levelNumber);
  LoadingController::Instance()->SceneTransition(scenes::Menu, GameSceneName(),
                                                 /*unloadAssets=*/false, nullptr, HideDelaySeconds,
                                                 LoadingController::LongWaitText);
}

void TLEAnnouncementPopupUIController::ReportMission(Mission status) const {
  const LevelMetadata& metadata = Metadata();
  MissionReport report{.missionType = std::string(MissionType),
                       .missionName = metadata.title,
                       .missionID = std::to_string(metadata.levelNumber)};
  switch (status) {
    case Mission::Started:
      OrvoAnalytics::MissionStarted(report);
      break;
    case Mission::Completed:
      report.userScore = 1;
      OrvoAnalytics::MissionCompleted(report);
      break;
    case Mission::Abandoned:
      OrvoAnalytics::MissionAbandoned(report);
      break;
  }
}

}  // namespace peel
