#pragma once

#include <map>
#include <vector>

#include "core/framework/scene_singleton.h"
#include "engine/base/date_time.h"
#include "engine/routine/task.h"

namespace peel {

class BoardDailyChallenge;
class Button;
class ButtonDateUI;
class IAPPack;
class ImageShineEffect;
class LevelMode;
class Text;

/// What the calendar page is made of.
struct DailyChallengeView {
  Ref<Node> content;
  Ref<Node> goCalendar;
  Ref<Node> rectCalendarBoard;
  Ref<Node> goButtonActionIconAds, goActionPlay, goActionPreview;
  Ref<Button> buttonAction, buttonNextMonth, buttonPrevMonth;
  Ref<Text> textMonth, textUnlockAllTitle;
  Ref<ImageShineEffect> shineButtonAction;
  Ref<BoardDailyChallenge> boardDaily;
  Ref<IAPPack> iapPackUnlockAllDaily;
};

/// The menu's Daily tab: a month of daily challenges, this one or the last. A day is picked on the
/// grid, its card below starts it, and a card beside that sells the whole month.
class DailyChallengeUIController : public SceneSingleton<DailyChallengeUIController> {
 public:
  explicit DailyChallengeUIController(DailyChallengeView view) : view(view) {}

  /// Whether the page shows the month before. It outlasts the menu, for the level's retry.
  static bool IsOpeningPrevMonth() { return isOpeningPrevMonth; }
  static void SetIsOpeningPrevMonth(bool value) { isOpeningPrevMonth = value; }

  /// Has the calendar show these keys as just earned, when it next opens.
  static void SetEarnedRewardFlag(int rewards) {
    EarnedReward = rewards;
    ShowEarnedReward = true;
  }
  static inline int EarnedReward = 0;
  static inline bool ShowEarnedReward = false;

  static const LevelMode& Mode();

  void RefreshButtonsOnUnlock();
  void DisableUnlockAllDailyPack();
  void RebuildLayout();

  void ButtonPrevMonth_OnClick();
  void ButtonNextMonth_OnClick();
  void ButtonAction_OnClick();

  /// The cell of a day of the shown month, or null.
  ButtonDateUI* CellOfDay(int dayOfMonth) const;

 private:
  struct Selection {
    bool needRv;
    bool isReady;
  };

  void OnWake() override;
  void OnStart() override;
  void Update() override;

  void SetupCalendar();
  void RefreshCalendar();
  void ValidateCalendarButtons();
  void ShowUnlockCard(bool show) const;
  ButtonDateUI& AddCell(const std::string& name, int shownDay);
  Routine SelectDayRoutine(Ref<ButtonDateUI> cell);
  void ButtonDate_OnClick(Ref<ButtonDateUI> tapped);
  Selection ReadSelection(int day) const;
  void ShowSelection(int day, bool activateFirst);
  void SetButtonActionVisual(bool play, bool adIcon) const;
  void SetActivateButtonAction(bool on) const;
  void FinishDownload();
  bool IsShownMonthUnlocked() const;
  void SelectLevel(int day);
  void Play(int day) const;
  Routine EarnedRewardRoutine();
  void OnGoldChanged();
  void SetArrows() const;

  static inline bool isOpeningPrevMonth = false;

  DailyChallengeView view;
  bool isDownloading = false;
  bool isLevelComplete = false;
  int selectedLevelNumber = 0;
  int calendarChildCount = 0;
  Ref<ButtonDateUI> previousButtonDate;
  /// The cells of the month's days, and the index of each one's book.
  std::map<ButtonDateUI*, int> dailyDatePair;
  std::vector<Ref<ButtonDateUI>> disabledButtons;
  std::vector<Ref<ButtonDateUI>> prevButtons;
  std::vector<Ref<ButtonDateUI>> dayButtons;
  DateTime dateToday;
};

/// Fills the Daily tab's page, and gives the menu the challenges' introduction popup.
void AddDailyChallengeToMenu(Node& root, Node& page);

}  // namespace peel
