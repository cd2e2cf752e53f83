#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/kit/element.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace peel {

class Button;
class Image;
class Text;

/// One day's card of the login calendar.
class DailyRewardItem : public Component {
 public:
  enum class State { Idle = 0, Deselected = 1, Selected = 2, Missed = 3 };

  struct View {
    Ref<Image> imageBackground;
    Ref<Text> textStatus;
    Ref<Node> particle;
    Ref<Node> panelClaim;
    Ref<Button> buttonClaimMissed;
    Ref<Node> rewardParent;
  };

  explicit DailyRewardItem(View view) : view(view) {}

  void Initialize() { SwitchState(State::Idle); }
  int Day() const { return day; }
  void SetDay(int n) { day = n; }
  State CurrentState() const { return currentState; }
  void SwitchState(State state);
  void ClearRewards();
  /// A cell of one of the day's rewards; cells shrink to share the card.
  void CreateReward(SpritePtr sprite, const std::string& amount);

 private:
  void OnWake() override;
  void OnClaim_Clicked();
  void SetIdle();
  void Select();
  void Deselect(bool animateClaimButton);
  void Missed();
  void SetLook(const std::string& status, Color color, Color background, bool grey);

  View view;
  State currentState = State::Idle;
  bool hasState = false;
  int day = 0;
  std::vector<Ref<Node>> rewardUIs;
  std::vector<std::pair<SpritePtr, std::string>> shownRewards;
};

/// A day card named `name`, with its DailyRewardItem.
ui::Element DailyRewardCard(std::string name);
inline constexpr Vec2 DailyRewardCardSize{228, 340};

}  // namespace peel
