#pragma once

#include "core/framework/scene_singleton.h"
#include "economy/reward_so.h"
#include "engine/routine/routines.h"

namespace peel {

/// The members' title over the shared reward popup, which shows the set that was paid.
class DailyBoosterPopupUI : public SceneSingleton<DailyBoosterPopupUI> {
 public:
  DailyBoosterPopupUI(Ref<Node> canvas, Ref<Node> rectTitle)
      : canvas(canvas), rectTitle(rectTitle) {}

  static void AddTo(Node& root);
  void Show(RewardList rewards);
  /// Over the menu, it waits for its turn among the popups that the menu opens by itself.
  void ShowInTurn(RewardList rewards);
  bool IsShowing() const;

 private:
  Routine ShowInTurnRoutine(RewardList rewards);

  Ref<Node> canvas;
  Ref<Node> rectTitle;
};

}  // namespace peel
