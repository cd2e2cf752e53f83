#pragma once

#include <string>

#include "platform/header_bidding.h"

namespace peel {

/// One kind of ad at the mediation service, and how it gets loaded: the first time after an
/// auction, and after each failure with a longer wait. It must last for the whole process.
class AdUnit {
 public:
  explicit AdUnit(BidFormat format) : format(format) {}

  bool Is(const std::string& unitId) const { return !id.empty() && id == unitId; }

  /// A banner is created once and then refreshes itself.
  void Load();

  void NoteLoaded() { retryAttempt = 0; }
  /// Counts a failed load, and gives the seconds to wait before the next.
  float NoteLoadFailed();

  std::string id;
  std::string biddingSlot;

 private:
  BidRequest Auction() const;
  void Request() const;

  BidFormat format;
  bool hasLoadedOnce = false;
  int retryAttempt = 0;
};

}  // namespace peel
