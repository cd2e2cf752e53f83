#pragma once

#include "platform/live_ops_records.h"

namespace peel {

/// A popup that the offer popup activator opens for the current offer group: the progressive
/// offer's or the collection event's. It sits on the popup's node.
class OfferPopup {
 public:
  virtual ~OfferPopup() = default;

  /// True from ShowPopup until its hide has finished.
  virtual bool IsPopupShowing() const = 0;
  virtual void ShowPopup(const OfferGroupInfo& offer) = 0;
  virtual void HidePopup() = 0;
};

}  // namespace peel
