#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/routine/routines.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace peel {

class Button;
class EventController;
class ImageShineEffect;
class LevelMode;
class Slider;
class Text;

/// The menu's large card of the event that runs now: its milestones on a bar, the stickers placed,
/// the time left and Play, or Preview once the book is full. It fetches the book first, behind a
/// download panel. When the event ends while it shows, it reports an unfinished mission as failed
/// and hides itself.
class EventBannerUI : public Component {
 public:
  struct View {
    /// The whole banner.
    Ref<Button> button;
    Ref<Node> rectBoardTimer;
    Ref<Text> durationText;
    Ref<Button> rectButtonPlay, rectButtonPreview;
    Ref<ImageShineEffect> buttonPlayShineEffect, buttonPreviewShineEffect;
    Ref<Slider> progressBarUI;
    std::vector<Ref<Node>> checkPointUIs;
    Ref<Node> particleRayParent;
    Ref<Node> rectBoardProgressAmount;
    Ref<Text> progressAmountText;
    Ref<Node> rectOverlay, logoEvent, rectDownload;
    Ref<Text> textDownloadPreparing, textDownloadPercent;
    Ref<Slider> sliderDownloadProgress;
  };

  /// Builds the banner of that event inside `banner`, which stays as it is: a caller shows it.
  /// Throws for a book whose bar would divide by zero.
  static Ref<EventBannerUI> AddTo(Node& banner, EventController& event);
  EventBannerUI(View view, Ref<EventController> event);

  /// Raised when any banner shows, or hides itself; the menu's top edge follows them.
  static inline Signal<> OnBannerShown, OnBannerHidden;

  /// The menu pops it in; the event books window shows it as it is.
  void Show(bool withAnimation);

  const LevelMode& GetLevelMode() const;
  int EventLevel() const;
  Ref<EventController> Event() const { return eventController; }
  bool IsShowingDownloadProgress() const { return isShowingDownloadProgress; }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void Update() override;

  int PlacedStickers() const;
  bool IsCached() const;
  void ShowProgress();
  void CheckButtonActivate();
  void Button_OnClick();
  void PlayEvent();
  void SetTime(int64_t seconds);
  Routine CountdownRoutine();
  void HandleEventEnded();

  void ShowDownloadProgress();
  void HideDownloadProgress();
  void SetDownloadProgress(float fraction);
  void HideEventBannerUIWhenDownloading();
  void ShowEventBannerUIAfterDownloading();
  void PlayPreparingDownloadAnimation();
  void StopPreparingDownloadAnimation();

  View view;
  Ref<EventController> eventController;
  RoutineHandle countdown;
  Sequence sequencePreparingDownload;
  bool isDownloading = false;
  bool isShowingDownloadProgress = false;
};

}  // namespace peel
