#pragma once

#include "platform/header_bidding.h"
#include "platform/local/stand_in.h"

namespace peel {

/// Answers every request with a token bid, or with an error when there are no ads to be had.
class LocalHeaderBidding : public HeaderBidding, public StandIn {
 public:
  explicit LocalHeaderBidding(LocalContext& context)
      : StandIn(context, "ads", Reach::Network, {"nofill"}) {}

  void Initialize(const std::string& /*appId*/) override { Record("bidding_initialize"); }
  void SetAdNetwork(const std::string& mediationName) override {
    Record("bidding_network", {{"name", mediationName}});
  }

  void RequestBid(const BidRequest& request, Callback<const BidAnswer&> onAnswer) override {
    Record("bid", {{"slot", request.slotId}, {"width", request.width}, {"height", request.height}});
    Later([this, slot = request.slotId, onAnswer] {
      const bool hasBid = !IsFailing() && Mode() != "nofill";
      onAnswer(hasBid ? BidAnswer{true, "bid_response", slot}
                      : BidAnswer{false, "bid_error", "No bid"});
    });
  }
};

}  // namespace peel
