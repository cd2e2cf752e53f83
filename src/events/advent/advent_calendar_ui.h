#pragma once

#include <vector>

#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"
#include "engine/routine/routines.h"
#include "events/advent/advent_date_ui.h"

namespace peel {

class AdventFloatingUI;
class AdventRewardPopUpUI;
class BubbleUI;
class Button;
class Canvas;
class IAPPack;
class Image;
class MilestoneCheckPointUI;
class MilestoneUI;

/// The advent calendar's window in the tree's scene: a cell for each day of the window, the bar of
/// ornaments placed with its prizes, the offer that opens every day at once, and Collect. It opens
/// by itself while today's gift waits, and then it has no close button until the gift is taken.
///
/// Each claim is stored and saved before its popup presents it, so that quitting in the middle of
/// the popup neither loses the gift nor pays it twice.
class AdventCalendarUI : public SceneSingleton<AdventCalendarUI> {
 public:
  struct View {
    Ref<Canvas> canvas;
    Ref<Image> imageOverlay;
    Ref<Node> goWholePanel;
    Ref<Node> calendarPanel;
    Ref<Node> goSectionPurchase, goInfo;
    Ref<Button> buttonClose, buttonPurchase, buttonCollect;
    Ref<BubbleUI> bubbleUI;
    Ref<MilestoneUI> milestoneUI;
    Ref<AdventFloatingUI> adventFloatingInCalendar;
    Ref<IAPPack> unlockAdventPack;
  };

  static constexpr int SortingOrder = 11010;

  /// The window, its reward popup and its countdown, hidden, below `parent`. `adventFloatingUI` is
  /// the scene's own advent button, which the claims move on with the window's countdown.
  static AdventCalendarUI& AddTo(Node& parent, Ref<AdventFloatingUI> adventFloatingUI);
  AdventCalendarUI(View view, Ref<AdventRewardPopUpUI> popup, Ref<AdventFloatingUI> floating)
      : view(view), adventRewardPopUpUI(popup), adventFloatingUI(floating) {}

  void Show();
  void Hide();
  bool IsShowing() const { return isShowing; }
  /// Opens every cell that the unlock-all purchase has paid for.
  void RefreshUnlockAdvent();

  const std::vector<Ref<AdventDateUI>>& AdventDatesUI() const { return adventDatesUI; }
  int TotalDays() const { return totalDays; }
  bool IsPurchaseOffered() const { return isButtonPurchasedActive; }
  Ref<MilestoneUI> MilestoneBar() const { return view.milestoneUI; }

  /// A milestone's prize has been claimed.
  Signal<> onCheckpointClaimed;

 private:
  void OnWake() override;
  void OnStart() override;

  void BuildCells();
  AdventDateUI::State StateByDate(const AdventDateUI& cell) const;
  void RefreshAdvent();
  void OpenEveryCell();
  Routine UpdateUI();
  void UpdateButtonCollectColor() const;
  void ButtonCollect_OnClicked();
  Ref<AdventDateUI> GetUnclaimedDate() const;

  void AdventDate_OnClick(Ref<AdventDateUI> cell);
  void ClaimToday(Ref<AdventDateUI> cell);
  void ClaimSkipped(Ref<AdventDateUI> cell);
  int DrawOrnament() const;
  void PresentOrnament(int index, Callback<> onClaimed);
  void OnOrnamentClaimed(AdventDateUI& cell, bool isByVideo);
  void ShowLockedBubble(const AdventDateUI& cell) const;
  void HandleClaimedCount();
  bool CheckIfLastDayRewardIsLastClaimed() const;
  void HandleIfLastDayRewardIsLastClaimed();
  void HidePurchaseButton();
  void SetEnding() const;

  void MilestoneCheckpoint_OnClaim(Ref<MilestoneCheckPointUI> checkpoint);

  Routine HighlightDate(Ref<AdventDateUI> cell);
  void DestroyHighlight();

  View view;
  Ref<AdventRewardPopUpUI> adventRewardPopUpUI;
  Ref<AdventFloatingUI> adventFloatingUI;
  bool isShowing = false;
  bool isInitialized = false;
  bool isButtonPurchasedActive = false;
  bool isHideButtonClose = false;
  int totalDays = 0;
  float overlayOpacity = 0;
  RoutineHandle updateUIRoutine;
  RoutineHandle highlightRoutine;
  Ref<Canvas> canvasHighlight;
  std::vector<Ref<AdventDateUI>> adventDatesUI;
  Ref<AdventDateUI> adventDateToCollect;
};

}  // namespace peel
