#pragma once

#include <optional>
#include <string>

#include "engine/base/ambient.h"
#include "engine/base/callback.h"

namespace peel {

/// The store's permission to show its rating prompt once.
struct ReviewTicket {
  std::string id;
};

/// The store's in-app rating prompt.
class AppReview : public Ambient<AppReview> {
 public:
  virtual ~AppReview() = default;

  /// Answers nothing on an error.
  virtual void RequestReviewFlow(Callback<std::optional<ReviewTicket>> onTicket) = 0;

  /// Answers, when the prompt has ended, whether it ran without an error.
  virtual void LaunchReviewFlow(const ReviewTicket& ticket, Callback<bool> onEnded) = 0;
};

}  // namespace peel
