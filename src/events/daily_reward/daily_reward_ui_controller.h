/*
 * Holds the parts of the calendar popup and the calls that drive it. AddTo builds the nodes and
 * hands them to the component as its View. SetupRewardItems then fills the cards, AnimateShow
 * opens the popup, and a claim ends in the reward window.
 */
#pragma once

#include <vector>

#include "core/framework/scene_singleton.h"
#include "engine/base/callback.h"

namespace peel {

class Button;
class DailyRewardItem;
class ImageShineEffect;
class RewardPopUp;
namespace ui {
class PopupFrame;
}

/// The login calendar's popup: a card for each day, and today's two ways to claim.
class DailyRewardUIController : public SceneSingleton<DailyRewardUIController> {
 public:
  // Fixes how many cards AddTo builds, and so the longest calendar that fits.
  static constexpr size_t CardCount = 7;

  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Button> buttonClaim_Green;
    Ref<Button> buttonDouble;
    Ref<ImageShineEffect> imageShineEffect;
    std::vector<Ref<DailyRewardItem>> rewardItems;
    Ref<RewardPopUp> rewardPopUp;
  };

  explicit DailyRewardUIController(View view) : view(std::move(view)) {}

  static void AddTo(Node& root);

  bool IsShowing() const;
  void SetupRewardItems();
  void AnimateShow();
  void Hide();
  void UpdateRewardItemsState();
  void Claim();
  void ClaimDouble();
  // Takes an index from 0, one less than the day on the card.
  void ClaimMissed(int index);

  Callback<> onHide;

 private:
  void OnWake() override;
  void EnableButtonClaims();
  void DisableButtonClaims();
  void HideWhenRewardHides();

  View view;
};

}  // namespace peel
