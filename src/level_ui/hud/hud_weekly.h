#pragma once

#include <string>

#include "engine/routine/task.h"
#include "level_ui/hud/hud_view.h"

namespace peel {

namespace ui {
class Element;
}

/// The score, the combo and the clock of a weekly tournament level, on bars of their own.
class HudWeekly {
 public:
  /// Swaps the general bars for the weekly ones, or back.
  void SetActiveWeeklyTournamentUI(bool isActive);

  void SetScoreText(int score);
  /// Counts the time down to nothing while the score climbs by its bonus.
  Routine AnimateCalculateFinalScore(float currTime, int currScore, int targetScore,
                                     float duration);

  void SetComboText(int comboMultiplier);
  void PulsateComboText();
  /// Cheap to repeat: only the first call after a pulse animates.
  void HideComboText();
  void SetComboFillAmount(float amount);

  void SetTimerText(const std::string& text);
  void AnimateWarningTimerText();
  void ResetTimerTextColor();
  /// Has the clock ring every few seconds until play ends.
  void AnimateTimerClock();

 protected:
  HudWeekly(HudBarsView bars, HudWeeklyView view) : bars(bars), view(view) {}
  /// The combo's bar, which hangs below the weekly top bar over the page.
  const Node& ComboBar() const;

 private:
  HudBarsView bars;
  HudWeeklyView view;
  bool isHideComboText = false;
};

/// The widgets of the weekly top bar. The combo hangs below the bar.
ui::Element WeeklyScore(HudWeeklyView& view);
ui::Element WeeklyTimer(HudWeeklyView& view);
ui::Element WeeklyCombo(HudWeeklyView& view);

}  // namespace peel
