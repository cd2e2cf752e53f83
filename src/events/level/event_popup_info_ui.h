#pragma once

#include <vector>

#include "core/enums.h"
#include "core/framework/scene_singleton.h"

namespace peel {

class EventRewardGiftBoxUI;
class EventRewardPouchUI;

namespace ui {
class PopupFrame;
}

/// The list of an event level's rewards: nine pouches and the gift box, each with the stickers that
/// it needs, ticked off as they are reached. The level is paused while it is open.
class EventPopupInfoUI : public SceneSingleton<EventPopupInfoUI> {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    std::vector<Ref<EventRewardPouchUI>> pouches;
    std::vector<Ref<EventRewardGiftBoxUI>> giftBoxes;
  };

  /// With a countdown to the end of the event of that type.
  static EventPopupInfoUI& AddTo(Node& root, LevelEventType type);
  explicit EventPopupInfoUI(View view) : view(std::move(view)) {}

  bool IsShowing() const { return isShowing; }
  const std::vector<Ref<EventRewardPouchUI>>& Pouches() const { return view.pouches; }
  const std::vector<Ref<EventRewardGiftBoxUI>>& GiftBoxes() const { return view.giftBoxes; }

  void Show();
  void Hide();
  /// Greys and ticks the rows from the first up to `milestoneIndex`; -1 ticks none.
  void SetMilestoneReached(int milestoneIndex);
  void InitializePouches() const;
  void InitializeGiftBoxes() const;

 protected:
  void OnWake() override;

 private:
  View view;
  bool isShowing = false;
};

}  // namespace peel
