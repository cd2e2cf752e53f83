#pragma once

#include <string>

#include "engine/base/ambient.h"
#include "engine/base/callback.h"

namespace peel {

enum class BidFormat { Banner, Interstitial, Video };

struct BidRequest {
  BidFormat format = BidFormat::Interstitial;
  std::string slotId;
  int width = 0;  ///< an interstitial has no size
  int height = 0;
};

/// A bid or an error, in the form of the local extra parameter that hands it to ad mediation.
struct BidAnswer {
  bool success = false;
  std::string parameterKey;
  std::string parameterValue;
};

/// Auctions an ad slot before ad mediation loads it.
class HeaderBidding : public Ambient<HeaderBidding> {
 public:
  virtual ~HeaderBidding() = default;

  virtual void Initialize(const std::string& appId) = 0;
  /// Names the mediation service that receives the bids.
  virtual void SetAdNetwork(const std::string& mediationName) = 0;
  virtual void RequestBid(const BidRequest& request, Callback<const BidAnswer&> onAnswer) = 0;
};

}  // namespace peel
