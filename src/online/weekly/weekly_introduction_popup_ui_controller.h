#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/framework/scene_singleton.h"
#include "economy/reward_so.h"

namespace peel {

class Button;
class Image;
class ImageShineEffect;
class Text;
class TutorialInfoShowSequence;
namespace ui {
class PopupFrame;
}

/// One reward of a tier: its picture and "x" and its amount.
class WeeklyRewardItemUI : public Component {
 public:
  WeeklyRewardItemUI(Ref<Image> iconReward, Ref<Text> textRewardAmount)
      : iconReward(iconReward), textRewardAmount(textRewardAmount) {}

  /// Builds a hidden one into `parent`.
  static WeeklyRewardItemUI& AddTo(Node& parent);
  void Initialize(SpritePtr icon, int amount);

 private:
  Ref<Image> iconReward;
  Ref<Text> textRewardAmount;
};

/// One tier of the weekly rewards: the crowns that it takes, and what it pays.
class WeeklyRewardTierUI : public Component {
 public:
  WeeklyRewardTierUI(Ref<Node> rectRewards, Ref<WeeklyRewardItemUI> itemTemplate,
                     Ref<Text> textRequiredCrowns)
      : rectRewards(rectRewards),
        itemTemplate(itemTemplate),
        textRequiredCrowns(textRequiredCrowns) {}

  /// A bundle gets one item for each of its rewards, in place of the template.
  void Initialize(const RewardSO& rewards, const std::string& requiredCrowns);

 private:
  Ref<Node> rectRewards;
  Ref<WeeklyRewardItemUI> itemTemplate;
  Ref<Text> textRequiredCrowns;
};

/// The popup that tells how many crowns each tier of weekly rewards takes, and what it pays.
class WeeklyIntroductionPopupUIController
    : public SceneSingleton<WeeklyIntroductionPopupUIController> {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Button> buttonContinue;
    Ref<ImageShineEffect> imageShineEffect;
    Ref<TutorialInfoShowSequence> sequence;
    std::vector<Ref<WeeklyRewardTierUI>> weeklyRewardTierUIs;
  };

  static void AddTo(Node& root);

  explicit WeeklyIntroductionPopupUIController(View view) : view(std::move(view)) {}

  /// "1 - 5", "6 - 10", "11 - 20" and "21++" for the thresholds 5, 10 and 20.
  static std::array<std::string, 4> RequiredCrownTexts(const std::array<int, 3>& thresholds);

  void Show();
  void Hide();
  bool IsShowing() const { return isShowing; }

 private:
  void OnWake() override;
  void OnStart() override { InitializeRewardWeeklyLeaderboards(); }
  void InitializeRewardWeeklyLeaderboards();

  View view;
  bool isShowing = false;
};

}  // namespace peel
