/*
 * Asks the platform for a review ticket, launches the review flow with it, and stores a flag once
 * that flow reports success, which makes later requests return early.
 */
#include "shell/in_app_review_controller.h"

#include "core/save/secure_prefs.h"
#include "platform/app_review.h"

namespace peel {

void InAppReviewController::Request() {
  if (IsSkipRequest()) return;
  const auto onEnded = [](bool succeeded) {
    if (succeeded) SetHasShownRequest(true);
  };
  // No ticket means no launch and no flag, so a later Request starts over.
  const auto onTicket = [this, onEnded](const std::optional<ReviewTicket>& ticket) {
    if (ticket) AppReview::Get().LaunchReviewFlow(*ticket, {this, onEnded});
  };
  AppReview::Get().RequestReviewFlow({this, onTicket});
}

bool InAppReviewController::HasShownRequest() {
  return SecurePrefs::GetBool(PrefsRequestReviewKey);
}

void InAppReviewController::SetHasShownRequest(bool value) {
  SecurePrefs::SetBool(PrefsRequestReviewKey, value);
}

}  // namespace peel
