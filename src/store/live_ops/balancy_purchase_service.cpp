#include "store/live_ops/balancy_purchase_service.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "store/live_ops/balancy_manager.h"

namespace peel {
namespace {

// The clock goes in as well, since a seeded run would otherwise repeat its orders at every launch.
std::string NewGuid() {
  const uint64_t high = Random::Shared().NextBits();
  const uint64_t low =
      Random(high ^ static_cast<uint64_t>(Clock::Get().UtcNow().Ticks())).NextBits();
  std::string guid = fmt::format("{:016x}{:016x}", high, low);
  for (const size_t dash : {8, 13, 18, 23}) guid.insert(dash, 1, '-');
  return guid;
}

}  // namespace

void BalancyPurchaseService::TrackNonBalancyIAP(const std::string& productId,
                                                const std::string& currencyCode, float price) {
  if (!BalancyManager::Instance()->IsProfileReady()) return;
  const std::string order = NewGuid();
  LiveOps::Get().ReportStorePurchase({productId, currencyCode, price, order, order}, nullptr);
}

}  // namespace peel
