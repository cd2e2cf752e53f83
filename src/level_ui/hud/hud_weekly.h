#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "level_ui/hud/hud_view.h"

namespace peel {

/// The score, the combo and the clock of a weekly tournament level, on bars of their own.
class HudWeekly {
 public:
  void SetActiveWeeklyTournamentUI(bool isActive) {
    bars.weekly.layoutGroup->SetActive(isActive);
    bars.general.layoutGroup->SetActive(!isActive);
  }

  // Not yet built: the widgets on the weekly bars, which all of these write to.
  void SetScoreText(int /*score*/) {}
  void SetComboText(int /*comboMultiplier*/) {}
  void PulsateComboText() {}
  void HideComboText() {}
  void SetComboFillAmount(float /*amount*/) {}
  void SetTimerText(std::string_view /*text*/) {}
  void AnimateWarningTimerText() {}
  Routine AnimateCalculateFinalScore(float /*currTime*/, int /*currScore*/, int /*targetScore*/,
                                     float /*duration*/) {
    co_return;
  }

 protected:
  explicit HudWeekly(HudBarsView bars) : bars(bars) {}

 private:
  HudBarsView bars;
};

}  // namespace peel
