#pragma once

#include <string_view>

#include "core/framework/scene_singleton.h"

namespace peel {

/// Asks the player for a rating, once in their life.
class InAppReviewController : public SceneSingleton<InAppReviewController> {
 public:
  static constexpr std::string_view PrefsRequestReviewKey = "request_review";

  explicit InAppReviewController(bool runRequestReview) : runRequestReview(runRequestReview) {}

  /// Shows the prompt unless it has been shown. After a failure, the next request tries again.
  void Request();
  bool IsSkipRequest() const { return !runRequestReview || HasShownRequest(); }

  static bool HasShownRequest();
  static void SetHasShownRequest(bool value);

 private:
  bool runRequestReview;
};

}  // namespace peel
