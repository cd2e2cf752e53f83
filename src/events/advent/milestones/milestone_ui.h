#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "events/advent/milestones/advent_checkpoints.h"

namespace peel {

class Button;
class Image;
class ProgressBarUI;
class Text;
namespace ui {
class Element;
}

/// One prize along the advent calendar's bar. Once reached it offers its claim button until the
/// prize is claimed; the claim itself, its popup and its stored flag, are the calendar's.
class MilestoneCheckPointUI : public Component {
 public:
  struct View {
    Ref<Image> imageCheckPoint;
    Ref<Text> textRequiredPoints;
    Ref<Button> buttonClaim;
  };

  MilestoneCheckPointUI(View view, AdventCheckpoint data);

  const std::string& ID() const { return data.id; }
  float RequiredPoint() const { return data.requiredPoint; }
  /// The sock's picture, or null for the gift box.
  SpritePtr SpritePrize() const { return spritePrize; }
  const RewardList& Rewards() const { return data.rewards; }
  /// As last shown.
  bool IsClaimed() const { return isClaimed; }

  void SetComplete(bool claimed);
  /// Only the picture changes: what it offered stays as it was.
  void SetIncomplete();
  /// Offers the claim button again after a claim that did not go through.
  void CancelClaim() { isClaimPending = false; }

  /// Reached but not claimed.
  Signal<> onReached;
  /// Shown claimed.
  Signal<> onComplete;
  /// Its claim button was pressed. A second press waits until this claim has ended.
  Signal<Ref<MilestoneCheckPointUI>> onClaim;

 protected:
  void OnWake() override;

 private:
  void ButtonClaim_OnClick();

  View view;
  AdventCheckpoint data;
  SpritePtr spriteComplete;
  SpritePtr spriteIncomplete;
  SpritePtr spritePrize;
  bool isClaimed = false;
  bool isClaimPending = false;
};

/// The bar of ornaments hung on the tree, against the days of the advent, with its prizes.
class MilestoneUI : public Component {
 public:
  struct View {
    Ref<ProgressBarUI> progressBarUI;
    std::vector<Ref<MilestoneCheckPointUI>> checkPointUIs;
  };

  explicit MilestoneUI(View view) : view(std::move(view)) {}

  const std::vector<Ref<MilestoneCheckPointUI>>& MilestoneCheckPoints() const {
    return view.checkPointUIs;
  }
  float TargetPoint() const { return targetPoint; }
  void SetTargetPoint(float value) { targetPoint = value; }
  float CurrentPoint() const { return currentPoint; }

  /// Clamps `current` to the target, and shows every prize as reached, claimed or not yet.
  void SetProgress(float current);
  void AddProgress(float points) { SetProgress(currentPoint + points); }

 private:
  View view;
  float targetPoint = 0;
  float currentPoint = 0;
};

/// The bar, with a checkpoint for each prize placed where its points fall on `totalPoints`. Each
/// checkpoint is named after its id.
ui::Element AdventMilestoneBar(std::string name, const std::vector<AdventCheckpoint>& checkpoints,
                               float totalPoints);

}  // namespace peel
