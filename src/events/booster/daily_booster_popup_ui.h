#pragma once

#include "core/framework/scene_singleton.h"
#include "economy/reward_so.h"

namespace peel {

/// The members' title over the shared reward popup, which shows the set that was paid.
class DailyBoosterPopupUI : public SceneSingleton<DailyBoosterPopupUI> {
 public:
  DailyBoosterPopupUI(Ref<Node> canvas, Ref<Node> rectTitle)
      : canvas(canvas), rectTitle(rectTitle) {}

  static void AddTo(Node& root);
  void Show(RewardList rewards);

 private:
  Ref<Node> canvas;
  Ref<Node> rectTitle;
};

}  // namespace peel
