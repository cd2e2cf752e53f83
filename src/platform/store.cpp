/*
 * Turns a PurchaseFailureReason into constant text for the callers of the store.
 */
#include "platform/store.h"

namespace peel {

std::string_view ToString(PurchaseFailureReason reason) {
  using enum PurchaseFailureReason;
  switch (reason) {
    case PurchasingUnavailable:
      return "PurchasingUnavailable";
    case ExistingPurchasePending:
      return "ExistingPurchasePending";
    case ProductUnavailable:
      return "ProductUnavailable";
    case SignatureInvalid:
      return "SignatureInvalid";
    case UserCancelled:
      return "UserCancelled";
    case PaymentDeclined:
      return "PaymentDeclined";
    case DuplicateTransaction:
      return "DuplicateTransaction";
    // Unknown shares the last return with numbers outside the enumeration, so the result is never
    // empty.
    case Unknown:
      break;
  }
  return "Unknown";
}

}  // namespace peel
