/*
 * Feeds the developer panel with live-ops values and lists the claimed items of the current offer
 * group. The panel getters hand a small write function to WriteWhenReady, which starts a routine
 * that waits for the profile, and for a second condition where one is given, before writing. The
 * claimed-purchases list is instead returned at once, from the offer group as it stands.
 */
#include "store/live_ops/balancy_debug_queries.h"

#include "devtools/cheat_or_debug_popup_ui_controller.h"
#include "engine/routine/waits.h"
#include "shell/tib_controller.h"
#include "store/live_ops/balancy_manager.h"
#include "store/live_ops/balancy_profile.h"
#include "store/purchasing/iap_manager.h"

namespace peel {
namespace {

using Panel = CheatOrDebugPopupUIController;

// A null isReady means that the profile alone is enough. The panel is looked up after the wait,
// not before, because it may have gone in the meantime; the value is then dropped.
Routine WriteRoutine(void (*write)(Panel&), bool (*isReady)()) {
  co_await WaitUntil([isReady] {
    return BalancyManager::Instance()->IsProfileReady() && (!isReady || isReady());
  });
  if (const Ref<Panel> panel = Panel::Instance()) write(*panel);
}

void WriteWhenReady(void (*write)(Panel&), bool (*isReady)() = nullptr) {
  // The routine runs on the manager, so the wait does not depend on the panel.
  BalancyManager::Instance()->StartRoutine(WriteRoutine(write, isReady));
}

// Gives two lines for each active test, and empty text if none is active.
std::string DescribeActiveTests() {
  std::string text;
  for (const AbTestData& test : LiveOps::Get().AbTests()) {
    if (test.status != AbTestStatus::Active) continue;
    text += fmt::format("Experiment Name: {}\nVariant Name: {}\n", test.name, test.variantName);
  }
  return text;
}

}  // namespace

void BalancyDebugQueries::GetNoAdsPurchased() {
  WriteWhenReady(
      [](Panel& panel) {
        panel.SetTextBalancyIsNoAdsPurchased(LiveOps::Get().GetProfile().payments.isNoAdsPurchased);
      },
      [] { return IAPManager::Instance()->IsInitialized(); });
}

void BalancyDebugQueries::GetLevelCount() {
  WriteWhenReady([](Panel& panel) { panel.SetTextBalancyLevelCount(BalancyProfile::GetLevel()); });
}

void BalancyDebugQueries::GetSessionCount() {
  WriteWhenReady(
      [](Panel& panel) { panel.SetTextBalancySessionCount(LiveOps::Get().SessionCount()); });
}

void BalancyDebugQueries::GetCollectionEventBalance() {
  WriteWhenReady([](Panel& panel) {
    panel.SetTextBalancyCollectionEventBalance(BalancyProfile::GetCollectionEventBalance());
  });
}

// Waits for attribution as well as the profile before it reads the tests.
void BalancyDebugQueries::GetActiveABExperiment() {
  WriteWhenReady([](Panel& panel) { panel.SetTextActiveABExperiment(DescribeActiveTests()); },
                 [] { return TibController::IsAttributionReady(); });
}

// Empty without a current group, or if the group is neither of the two kinds.
std::string BalancyDebugQueries::GetListOfBalancyClaimedPurchases() {
  const std::optional<OfferGroupInfo> offer =
      BalancyManager::Instance()->OfferGroupService().CurrentOfferGroupInfo();
  if (!offer) return {};
  const bool isProgressive = offer->group->AsProgressiveOffer() != nullptr;
  if (!isProgressive && !offer->group->AsCollectionEvent()) return {};

  const auto kind =
      isProgressive ? StoreItemKind::ProgressiveOffer : StoreItemKind::CollectionEvent;
  std::string text = isProgressive ? "Duzezeve Rudedis (TLO / Progressive Offer)\n"
                                   : "Dad Eduvodi (TLE / Collection Event)\n";
  int number = 0;
  for (const StoreItem& item : offer->group->storeItems) {
    if (item.kind != kind) continue;
    // Items are taken as claimed in list order up to the first that can be bought. If the third
    // item of the kind is on sale, the text lists items 1 and 2; items of another kind are skipped
    // without using a number.
    if (LiveOps::Get().CanPurchase(*offer, item)) break;
    text += fmt::format("Store Item - {} is Claimed\n", ++number);
  }
  return text;
}

void BalancyDebugQueries::AddCheatHours(int hours) {
  // Saturates, so repeated presses stop at the limit of int instead of overflowing.
  cheatHoursOffset = SaturatingAdd(cheatHoursOffset, hours);
}

}  // namespace peel
