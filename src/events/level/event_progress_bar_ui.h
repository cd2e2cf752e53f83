#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace peel {

class Button;
class ProgressBarUI;

namespace ui {
class Element;
}

/// The bar at the top of an event level: placed stickers towards the next milestone, whose reward
/// it shows as a pouch, or as the gift box for the last. A tap on it opens the list of rewards.
class EventProgressBarUI : public Component {
 public:
  enum class RewardType { Pouch, GiftBox };

  struct View {
    Ref<Button> button;
    Ref<ProgressBarUI> progressBarUI;
    Ref<Node> goEventItem;
    Ref<Node> goPouch;
    Ref<Node> goGiftBox;
    Ref<Node> goInfoMark;
  };

  explicit EventProgressBarUI(View view) : view(std::move(view)) {}

  /// Fills the bar over the span from `start` to `end`, and reads "current / end". At the end it is
  /// full, whatever the span.
  void SetProgress(float current, float start, float end) const;
  RewardType CurrentRewardType() const { return currentRewardType; }
  void SetRewardType(RewardType type);
  bool IsInfoVisible() const { return isInfoVisible; }
  void ShowInfoMark();
  void HideInfoMark();
  bool Interactable() const;
  void SetInteractable(bool interactable) const;
  /// Pops the reward's icon as the stars land. A pulse that is running is not restarted.
  void Pulsate();

  Signal<> onClick;

 protected:
  void OnWake() override;

 private:
  View view;
  RewardType currentRewardType = RewardType::Pouch;
  bool isInfoVisible = false;
  Sequence pulsateSequence;
};

/// The bar, with the icon of the currency `currencyId` at its start as the target of the stars.
ui::Element EventProgressBar(const std::string& currencyId);

}  // namespace peel
