#include "events/banners/event_banner_ui.h"

#include <fmt/core.h>

#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/levels/level.h"
#include "core/levels/level_metadata.h"
#include "core/util/time_format.h"
#include "engine/routine/wait_seconds_or_until.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "events/banners/banner_progress.h"
#include "events/banners/event_banner_view.h"
#include "events/event_controller_helper.h"
#include "events/seasonal/event_controller.h"
#include "events/seasonal/game_controller_event.h"
#include "menus/books/cards/book_ui_tle.h"
#include "menus/library/library_content.h"
#include "puzzle/downloads/download_controller.h"
#include "shell/app_controller.h"
#include "shell/loading/loading_controller.h"
#include "shell/scene_names.h"

namespace peel {
namespace {

constexpr double CheckSeconds = 1;
constexpr float HideDelaySeconds = 1;

/// Moves a node that is centred on a point of its parent to that fraction of the parent's width.
void PlaceAlong(Node& node, float fraction) {
  Anchoring anchoring = node.GetAnchoring();
  anchoring.anchorMin.x = anchoring.anchorMax.x = fraction;
  anchoring.position.x = 0;
  node.SetAnchoring(anchoring);
}

}  // namespace

Ref<EventBannerUI> EventBannerUI::AddTo(Node& banner, EventController& event) {
  const LevelMetadata& book = event.EventMetadata();
  const std::vector<int> targets = event.RewardTargetPoints();
  // One checkpoint for each milestone, so that a full bar reaches the last.
  CheckBannerData(book, targets.size());
  View view = BuildEventBannerView(banner, book, static_cast<int>(targets.size()));
  return banner.Add<EventBannerUI>(std::move(view), event);
}

EventBannerUI::EventBannerUI(View view, Ref<EventController> event)
    : view(std::move(view)), eventController(event) {}

const LevelMode& EventBannerUI::GetLevelMode() const { return LevelMode::Custom; }

int EventBannerUI::EventLevel() const { return eventController->EventMetadata().levelNumber; }

void EventBannerUI::OnWake() {
  view.button->onClick.Connect(this, &EventBannerUI::Button_OnClick);
  // The two buttons on the banner take their own touches; they do what the banner does.
  view.rectButtonPlay->onClick.Connect(this, &EventBannerUI::Button_OnClick);
  view.rectButtonPreview->onClick.Connect(this, &EventBannerUI::Button_OnClick);
}

void EventBannerUI::OnStart() { ShowProgress(); }

void EventBannerUI::OnEnable() {
  if (!countdown.IsRunning()) countdown = StartRoutine(CountdownRoutine());
}

void EventBannerUI::Show(bool withAnimation) {
  OnBannerShown.Raise();
  if (withAnimation) {
    TweenShortcuts::ScaleIn(GetNode(), ui::PopInSeconds);
  } else {
    SetActive(true);
  }
  eventController->TrackEventMissionStart();
  if (IsCached()) {
    CheckButtonActivate();
  } else {
    ShowDownloadProgress();
    DownloadController::Instance()->InitiateDownloadCustomLevel(LevelMode::Custom, EventLevel(),
                                                                /*autoRetry=*/true);
  }
}

bool EventBannerUI::IsCached() const {
  return DownloadController::Instance()->HasBeenCached(LevelMode::Custom, EventLevel());
}

int EventBannerUI::PlacedStickers() const {
  const LevelMetadata& book = eventController->EventMetadata();
  return static_cast<int>(
      LoadEventBoard(book, eventController->StartDateYear()).placedStickers.size());
}

void EventBannerUI::ShowProgress() {
  const int placed = PlacedStickers();
  const int stickerCount = eventController->EventMetadata().stickerCount;
  const int count = static_cast<int>(view.checkPointUIs.size());
  for (int i = 0; i < count; ++i) {
    PlaceAlong(*view.checkPointUIs[static_cast<size_t>(i)],
               CheckpointFraction(i, count, stickerCount));
  }
  const float last = CheckpointFraction(count - 1, count, stickerCount);
  PlaceAlong(*view.particleRayParent, last);
  PlaceAlong(*view.rectBoardProgressAmount, last);
  view.progressBarUI->SetValue(BannerProgressValue(placed, eventController->RewardTargetPoints()));
  view.progressAmountText->SetText(fmt::format("{}/{}", placed, stickerCount));
}

void EventBannerUI::CheckButtonActivate() {
  const bool isFull = PlacedStickers() >= eventController->EventMetadata().stickerCount;
  view.rectButtonPlay->SetActive(!isFull);
  view.rectButtonPreview->SetActive(isFull);
  if (isFull) {
    view.buttonPlayShineEffect->Stop();
    view.buttonPreviewShineEffect->Play();
  } else {
    view.buttonPlayShineEffect->Play();
    view.buttonPreviewShineEffect->Stop();
  }
}

void EventBannerUI::Button_OnClick() {
  if (!eventController->IsEventOngoing()) return;
  isDownloading = DownloadController::Instance()->IsDownloading(LevelMode::Custom, EventLevel());
  if (IsCached() && !isDownloading) PlayEvent();
}

void EventBannerUI::PlayEvent() {
  // A rotated event runs a past year's book, which the level must be told; a live one plays the
  // year that the level expects.
  if (eventController->IsOfflineEvent()) {
    GameControllerEvent::SetLevelYear(eventController->StartDateYear());
  }
  Level::Select(LevelMode::Custom.id, EventLevel());
  LoadingController::Instance()->SceneTransition(scenes::Menu, eventController->GameSceneName(),
                                                 /*unloadAssets=*/false, nullptr, HideDelaySeconds,
                                                 LoadingController::LongWaitText);
}

void EventBannerUI::SetTime(int64_t seconds) {
  view.durationText->SetText(LongExtensions::ToCustomTimeFormat(seconds, false));
}

Routine EventBannerUI::CountdownRoutine() {
  // An event ends at the end of its window, or earlier when it is switched off (as the offline
  // rotation does at the time of day at which it began).
  // The time left is written each second; the end is watched every frame.
  const auto isOver = [event = eventController] { return !event->IsEventOngoing(); };
  while (!isOver()) {
    SetTime(eventController->GetEndsInSeconds());
    co_await WaitSecondsOrUntil(CheckSeconds, isOver);
  }
  HandleEventEnded();
}

void EventBannerUI::HandleEventEnded() {
  EventController& event = *eventController;
  // The first year's book goes on sale once its window is over.
  if (AppController::IsSubscriptionEnabled() && event.StartDateYear() == event.StartEventYear()) {
    for (const Ref<BookUITLE>& tile : EventControllerHelper::Instance()->GetAllBookUITLE()) {
      if (tile->Metadata().levelEventType == event.Type()) tile->ForceReinitialize();
    }
  }
  view.buttonPlayShineEffect->Stop();
  view.buttonPreviewShineEffect->Stop();
  OnBannerHidden.Raise();
  if (event.EventMissionStep() < std::ssize(event.Rewards())) event.TrackEventMissionFailed();
  SetActive(false);
}

// ---- The download panel

void EventBannerUI::Update() {
  if (!isShowingDownloadProgress) return;
  const DownloadController& downloads = *DownloadController::Instance();
  const bool isFetching = downloads.IsDownloading(LevelMode::Custom, EventLevel());
  if (isFetching) {
    const float progress = downloads.GetDownloadProgress(LevelMode::Custom, EventLevel());
    SetDownloadProgress(progress);
    if (progress >= 1) return HideDownloadProgress();
  }
  if (IsCached()) HideDownloadProgress();
}

void EventBannerUI::ShowDownloadProgress() {
  if (std::exchange(isShowingDownloadProgress, true)) return;
  SetDownloadProgress(0);
  HideEventBannerUIWhenDownloading();
  view.rectOverlay->SetActive(true);
  view.logoEvent->SetActive(true);
  view.rectDownload->SetActive(true);
  PlayPreparingDownloadAnimation();
}

void EventBannerUI::HideDownloadProgress() {
  if (!std::exchange(isShowingDownloadProgress, false)) return;
  StopPreparingDownloadAnimation();
  view.rectOverlay->SetActive(false);
  view.logoEvent->SetActive(false);
  view.rectDownload->SetActive(false);
  ShowEventBannerUIAfterDownloading();
}

void EventBannerUI::SetDownloadProgress(float fraction) {
  fraction = Clamp01(fraction);
  view.sliderDownloadProgress->SetValue(fraction);
  view.textDownloadPercent->SetText(fmt::format("{}%", TruncateToInt(fraction * 100)));
}

void EventBannerUI::HideEventBannerUIWhenDownloading() {
  view.progressBarUI->SetActive(false);
  view.rectBoardTimer->SetActive(false);
  view.rectButtonPlay->SetActive(false);
  view.rectButtonPreview->SetActive(false);
  view.buttonPlayShineEffect->Stop();
  view.buttonPreviewShineEffect->Stop();
}

void EventBannerUI::ShowEventBannerUIAfterDownloading() {
  view.progressBarUI->SetActive(true);
  view.rectBoardTimer->SetActive(true);
  CheckButtonActivate();
}

void EventBannerUI::PlayPreparingDownloadAnimation() {
  constexpr float FadeSeconds = 0.75f;
  constexpr float FadeOutStart = 1.25f;
  constexpr float PauseSeconds = 0.75f;
  Text& text = *view.textDownloadPreparing;
  sequencePreparingDownload =
      MakeSequence(this)
          .Insert(0, TweenFade(text, 1, FadeSeconds).From(0).Ease(Ease::InQuint))
          .Insert(FadeOutStart, TweenFade(text, 0, FadeSeconds).Ease(Ease::OutQuint))
          .AppendInterval(PauseSeconds)
          .Loops(Forever)
          .Unscaled();
}

void EventBannerUI::StopPreparingDownloadAnimation() { sequencePreparingDownload.Kill(); }

}  // namespace peel
