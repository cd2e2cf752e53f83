/*
 * Fills a row with reward items and changes the amounts they show. Both changes count from the
 * base amount that each item kept, so repeating one doesn't compound it. The reveal hides the
 * items and pops them in through one sequence.
 */
#include "economy/rows/reward_group_ui.h"

#include "core/animation/tween_sequences.h"
#include "core/animation/tween_shortcuts.h"
#include "core/kit/containers.h"
#include "economy/rows/reward_pop_up_item.h"
#include "engine/ui/canvas_group.h"

namespace peel {
namespace {

// Shorter than a single pop, so neighbours overlap: three items start at 0, 0.2 and 0.4 seconds.
constexpr float RevealInterval = 0.2f;
constexpr float RevealSeconds = 0.325f;

}  // namespace

ui::Element RewardGroup() { return ui::Row().Name("rewardGroup").Add<RewardGroupUI>(); }

void RewardGroupUI::SetupReward(const RewardSO& reward, bool withNativeSize) {
  // Its callbacks hold the CanvasGroups of the old items, which Fill is about to destroy.
  sequence.Kill();
  rewardItems = RewardPopUpItem::Fill(GetNode(), reward, withNativeSize);
}

void RewardGroupUI::SetDoubleAmount(bool withAnim) {
  for (const auto& item : rewardItems) item->SetAmount(item->BaseAmount() * 2);
  if (withAnim) RevealOneByOne();
}

void RewardGroupUI::AddedAmount(const BigInteger& addedAmount) {
  for (const auto& item : rewardItems) item->SetAmount(item->BaseAmount() + addedAmount);
}

void RewardGroupUI::RevealOneByOne() {
  TweenSequences::Initialize(sequence, this);
  float time = 0;
  for (const auto& item : rewardItems) {
    const Ref<CanvasGroup> group = item->GetNode().Get<CanvasGroup>();
    group->SetAlpha(0);
    sequence.InsertCallback(time, [group] {
      group->SetAlpha(1);
      TweenShortcuts::ScaleIn(group, RevealSeconds);
    });
    time += RevealInterval;
  }
}

}  // namespace peel
