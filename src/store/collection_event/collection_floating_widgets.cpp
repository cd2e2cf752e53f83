/*
 * Keeps the floating button's chest count and fill bar in step with the collection event's
 * balance. Each component has a routine that draws once the profile is ready, and then redraws on
 * balance signals joined in OnEnable and left in OnDisable. The badge counts over the group handed
 * to it, while the bar looks up the current group at each update.
 */
#include "store/collection_event/collection_floating_widgets.h"

#include <vector>

#include "core/animation/tween_shortcuts.h"
#include "engine/routine/waits.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "store/collection_event/collection_progress.h"
#include "store/live_ops/balancy_manager.h"
#include "store/live_ops/balancy_profile.h"

namespace peel {
namespace {

constexpr float PopSeconds = 0.25f;

bool IsProfileReady() {
  const auto manager = BalancyManager::Instance();
  return manager && manager->IsProfileReady();
}

}  // namespace

void CollectionFloatingBadge::OnWake() { startUp = StartRoutine(StartUpRoutine()); }

void CollectionFloatingBadge::OnEnable() {
  BalancyProfile::OnCollectionEventBalanceChanged.Connect(
      this, [this](int balance) { UpdateUI(balance); });
  if (const auto manager = BalancyManager::Instance()) {
    manager->PurchaseService().OnOfferGroupPurchased.Connect(
        this, [this](bool success, const OfferGroupInfo& group) { UpdateUI(success, group); });
  }
  // OnWake's routine may still be waiting, and one is enough. After OnDisable has cleared the
  // handle a new one starts, so the badge catches up on changes it did not hear.
  if (!startUp.IsRunning()) startUp = StartRoutine(StartUpRoutine());
}

void CollectionFloatingBadge::OnDisable() {
  startUp = {};
  BalancyProfile::OnCollectionEventBalanceChanged.Disconnect(this);
  if (const auto manager = BalancyManager::Instance()) {
    manager->PurchaseService().OnOfferGroupPurchased.Disconnect(this);
  }
}

Routine CollectionFloatingBadge::StartUpRoutine() {
  // SetOfferGroupInfo draws nothing itself, so the wait covers the group as well as the profile.
  co_await WaitUntil([this] { return offerGroupInfo && IsProfileReady(); });
  UpdateUI(BalancyProfile::GetCollectionEventBalance());
}

// The first call switches the badge on or off outright; hasInit makes later calls animate the
// change. As cachedCount starts at 0, a first count of 2 pops too; a rise to 3 pops again, and a
// drop to 1 just changes the number.
void CollectionFloatingBadge::UpdateUI(int balance) {
  if (!offerGroupInfo) return;
  const int count = ClaimableChestCount(*offerGroupInfo, balance);
  Node& badge = *view.floatingBadge;
  if (count > 0) {
    if (!hasInit) {
      badge.SetActive(true);
      hasInit = true;
    } else if (!badge.IsActive()) {
      TweenShortcuts::ScaleIn(badge, PopSeconds);
    }
    // The badge pops each time there is more to claim.
    if (cachedCount < count) TweenShortcuts::ScaleIn(badge, PopSeconds);
    view.amountText->SetText(std::to_string(count));
  } else if (!hasInit) {
    badge.SetActive(false);
    hasInit = true;
  } else if (GetNode().IsActiveInHierarchy()) {
    TweenShortcuts::ScaleOutDeactivate(badge, PopSeconds);
  }
  cachedCount = count;
}

void CollectionFloatingBadge::UpdateUI(bool /*success*/, const OfferGroupInfo& group) {
  if (offerGroupInfo == group) UpdateUI(BalancyProfile::GetCollectionEventBalance());
}

void CollectionFloatingProgressBar::OnWake() { StartRoutine(FirstFillRoutine()); }

Routine CollectionFloatingProgressBar::FirstFillRoutine() {
  co_await WaitUntil(&IsProfileReady);
  UpdateSlider(BalancyProfile::GetCollectionEventBalance());
}

void CollectionFloatingProgressBar::OnEnable() {
  BalancyProfile::OnCollectionEventBalanceChanged.Connect(
      this, [this](int balance) { UpdateSlider(balance); });
  // Catches up on changes missed while disabled. Before the profile is ready it does nothing, and
  // FirstFillRoutine makes the first fill.
  UpdateSlider(BalancyProfile::GetCollectionEventBalance());
}

void CollectionFloatingProgressBar::OnDisable() {
  BalancyProfile::OnCollectionEventBalanceChanged.Disconnect(this);
}

void CollectionFloatingProgressBar::UpdateSlider(int balance) {
  if (!IsProfileReady()) return;
  const std::optional<OfferGroupInfo>& current =
      BalancyManager::Instance()->OfferGroupService().CurrentOfferGroupInfo();
  if (!current) return;
  std::vector<int> prices;
  // With chests at 10, 30 and 60 and a balance of 20, the stretch is 10 to 30 and the fill 0.5.
  for (const StoreItem& chest : current->group->storeItems) prices.push_back(ChestPrice(chest));
  const BarStretch stretch = FloatingBarStretch(prices, balance);
  barStart = stretch.start;
  barEnd = stretch.end;
  imageFill->SetFillAmount(stretch.fill);
}

}  // namespace peel
