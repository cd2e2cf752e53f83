#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/save/record.h"
#include "platform/local/live_ops/live_ops_content.h"

namespace peel {

/// Everything that the live-ops stand-in knows of the player, and its bookkeeping of offers.
struct LiveOpsAccount {
  struct Cohort {
    std::string test;
    std::string variant;

    void Describe(RecordFields& field);
  };

  Profile profile;
  int level = 0;
  int sessionCount = 0;
  std::vector<Cohort> cohorts;

  // The newest run of an offer group.
  int64_t runId = 0;
  std::string groupId;
  bool isRunning = false;
  int64_t endsAt = 0;
  std::vector<std::string> boughtItemIds;

  std::optional<OfferGroupInfo> RunningOffer(const OfferRotation& rotation) const;
  /// Ends the running offer if its time is up, and answers it.
  std::optional<OfferGroupInfo> EndOfferIfDue(const OfferRotation& rotation, int64_t now);
  /// Begins the rotation's next group if the player is due one, counts it and answers it.
  std::optional<OfferGroupInfo> BeginOfferIfDue(const OfferRotation& rotation, int64_t now);

  bool IsRunning(const OfferGroupInfo& offer) const { return isRunning && offer.runId == runId; }
  bool WasPurchased(const OfferGroupInfo& offer, const StoreItem& item) const;
  bool CanPurchase(const OfferGroupInfo& offer, const StoreItem& item) const;
  /// False when the item could not be bought.
  bool Purchase(const OfferGroupInfo& offer, const StoreItem& item);

  /// Forgets the player. Run ids go on counting, so that an offer still held stays ended.
  void Restart() { *this = {.sessionCount = 1, .runId = runId}; }

  void Describe(RecordFields& field);
};

}  // namespace peel
