/*
 * Turns two comma-separated remote variables into the lists that decide when a membership is
 * offered and which one. Both go through the same splitter but treat bad pieces differently: one
 * bad count rejects the whole list, while an unknown plan name is just skipped. The lists are
 * parsed independently, and nothing here makes their lengths match.
 */
#include "shell/application/subscription_offer_plan.h"

#include <sstream>

#include "core/save/remote_vars.h"
#include "engine/base/log.h"
#include "shell/application/app_remote_vars.h"

namespace peel {
namespace {

/// An empty piece counts, wherever it stands.
std::vector<std::string> PiecesOf(std::string_view id) {
  // std::getline yields no last piece after a trailing comma, and none at all for empty text. The
  // added comma makes both count: "3," gives "3" and "", and "" gives one empty piece, which
  // ParseAfterAds then rejects.
  std::istringstream text(RemoteVars::Get<std::string>(id) + ',');
  std::vector<std::string> pieces;
  for (std::string piece; std::getline(text, piece, ',');) pieces.push_back(piece);
  return pieces;
}

std::vector<int> ParseAfterAds() {
  std::vector<int> counts;
  for (const auto& piece : PiecesOf(AppRemoteVars::RemoteVarsSubscriptionDisplayAfterAD)) {
    const std::optional<int> count = TryParse<int>(piece);
    // A count of breaks below 1 would never move the next offer forward.
    if (!count || *count <= 0) {
      LogWarning("Error parsing parsedSubscriptionDisplayAfterAd, fallback to default value");
      // Counts already collected are dropped too: "3,0,5" gives 1 and 1000, not 3 and 5.
      return {1, 1000};
    }
    counts.push_back(*count);
  }
  return counts;
}

std::vector<SubscriptionMembership> ParseMemberships() {
  std::vector<SubscriptionMembership> plans;
  for (const auto& piece : PiecesOf(AppRemoteVars::RemoteVarsSubscriptionDisplayAfterADType)) {
    // Names must match exactly, without spaces or capitals. "gold,other,weekly" gives Gold and
    // Weekly, so later plans move up a place.
    if (piece == "weekly") plans.push_back(SubscriptionMembership::Weekly);
    if (piece == "silver") plans.push_back(SubscriptionMembership::Silver);
    if (piece == "gold") plans.push_back(SubscriptionMembership::Gold);
  }
  if (!plans.empty()) return plans;
  LogWarning("Invalid Subscription Display After Ad Type. Fallback to default value.");
  return {SubscriptionMembership::Weekly};
}

}  // namespace

void SubscriptionOfferPlan::ParseSubscriptionOfferRemoteVars() {
  afterAds = ParseAfterAds();
  memberships = ParseMemberships();
}

}  // namespace peel
