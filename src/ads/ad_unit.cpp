/*
 * Loads one ad unit through mediation, asking for a bid ahead of the first load only.
 * NoteLoadFailed just returns a wait; the caller has to time the next Load.
 */
#include "ads/ad_unit.h"

#include <algorithm>

#include "platform/ad_mediation.h"
#include "shell/hub/hub_log.h"

namespace peel {
namespace {

constexpr int LongestRetryDoubling = 6;
constexpr int BidWidth = 320;
constexpr int VideoBidHeight = 480;
constexpr int BannerBidHeight = 50;

}  // namespace

void AdUnit::Load() {
  if (id.empty()) return;
  // The flag is set before the auction answers, so a second Load meanwhile requests without a bid.
  // For a banner it does nothing, since Request would create it again.
  if (std::exchange(hasLoadedOnce, true)) {
    if (format != BidFormat::Banner) Request();
    return;
  }
  if (biddingSlot.empty()) {
    HubLog::VerboseLog("No header-bidding slot for " + id);
    return Request();
  }
  // The bid is set on the unit first, so that the request can carry it.
  const auto loadWithBid = [this](const BidAnswer& answer) {
    AdMediation::Get().SetUnitLocalExtraParameter(id, answer.parameterKey, answer.parameterValue);
    Request();
  };
  HeaderBidding::Get().RequestBid(Auction(), Callback<const BidAnswer&>::Unowned(loadWithBid));
}

float AdUnit::NoteLoadFailed() {
  // Waits run 2, 4, 8 and so on, staying at 64 seconds from the sixth failure until NoteLoaded
  // resets the count.
  retryAttempt = std::min(retryAttempt + 1, LongestRetryDoubling);
  return static_cast<float>(1 << retryAttempt);
}

BidRequest AdUnit::Auction() const {
  if (format == BidFormat::Interstitial) return {format, biddingSlot};
  return {format, biddingSlot, BidWidth,
          format == BidFormat::Banner ? BannerBidHeight : VideoBidHeight};
}

void AdUnit::Request() const {
  AdMediation& mediation = AdMediation::Get();
  switch (format) {
    case BidFormat::Interstitial:
      return mediation.LoadInterstitial(id);
    case BidFormat::Video:
      return mediation.LoadRewarded(id);
    case BidFormat::Banner:
      mediation.CreateBanner(id, BannerPosition::BottomCenter);
      return mediation.SetBannerPlacement(id, "default");
  }
}

}  // namespace peel
