/*
 * Turns one content row into a seasonal event and decides on which days it runs. Live-ops, the
 * code-set winter dates and the offline rotation each set the first and last day and then call
 * SetEnabled, which must come second because it remembers the live-ops window from those days. The
 * rotation is laid over that window, and EndOfflineEvent uses the remembered days to go back to
 * it. Once started, the event also keeps its temporary no-ads rewards in step with the player's
 * rights.
 */
#include "events/seasonal/event_controller.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "core/levels/level_metadata.h"
#include "core/save/remote_vars.h"
#include "engine/routine/waits.h"
#include "events/event_type.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"
#include "store/membership/membership_controller.h"
#include "store/no_ads/start_no_ads_controller.h"
#include "store/packs/iap_pack_so.h"

namespace peel {
namespace {

constexpr int FramesBeforeMembershipCheck = 5;

}  // namespace

// The base class has read firstDay and lastDay before the members are built, so contentDays holds
// the row's own days from before any window replaces them.
EventController::EventController(const JsonReader& row, const JsonReader& milestones)
    : TimedEvent(row["name"].Text(), row),
      EventRewards(milestones),
      EventMission(this),
      type(ReadEventType(row["type"])),
      firstYear(row["firstYear"].Int(1970, 9999)),
      gameSceneName(row["scene"].Text()),
      storeIdSuffix(row["storeIdSuffix"].Text()),
      hasActiveStoreID(row["hasActiveStoreID"].BoolOr(true)),
      hasSameEventName(row["hasSameEventName"].BoolOr(false)),
      isRepeatableNextYear(row["isRepeatableNextYear"].BoolOr(true)),
      forceEnable(row["forceEnable"].BoolOr(false)),
      contentDays(firstDay, lastDay),
      reminders(*this, row["reminders"]) {
  // A new field has to be listed here even when other code reads it, as happens with music,
  // completionSound and currency.
  row.AllowOnly({"type", "name", "firstYear", "scene", "level", "firstDay", "lastDay",
                 "remoteWindow", "storeIdSuffix", "hasActiveStoreID", "hasSameEventName",
                 "isRepeatableNextYear", "forceEnable", "reminders", "milestones", "music",
                 "completionSound", "currency"});
  // One prefix names both variables: "abc" gives "abcStart" and "abcEnd". Without it both stay
  // empty, which SetupEnabled takes to mean that the event has no remote window.
  if (const JsonReader window = row["remoteWindow"]; window.IsPresent()) {
    remoteVarsStart = window.Text() + "Start";
    remoteVarsEnd = window.Text() + "End";
  }
  // The bar in the level measures the stickers between one milestone and the next.
  const std::vector<int> targets = RewardTargetPoints();
  // Finds a target that is not below the next one, so the targets must strictly rise: 10, 20, 30
  // passes, while 10, 20, 20 fails.
  if (std::ranges::adjacent_find(targets, std::greater_equal()) != targets.end()) {
    row["level"].Fail(
        fmt::format("names a book of {} stickers, too few to reach each milestone "
                    "with a sticker of its own",
                    Metadata().stickerCount));
  }
}

std::vector<int> EventController::RewardTargetPoints() const {
  return TargetPointsOf(Metadata().stickerCount);
}

std::string EventController::StoreID() const { return ProductIdOf(storeIdSuffix); }

// An event with forceEnable stays on even when the value is false.
void EventController::SetEnabled(bool value, bool isOffline) {
  isEventEnabled = value || forceEnable;
  isOfflineEvent = isOffline;
  // Only the rotation gives a window a last second of its own; RunAsOfflineEvent sets it after.
  lastSecond.reset();
  // A call from the rotation leaves liveOpsDays alone, so that EndOfflineEvent can restore it. A
  // live-ops call replaces it, or clears it when the event is off.
  if (!isOffline) {
    liveOpsDays.reset();
    if (isEventEnabled) liveOpsDays.emplace(firstDay, lastDay);
  }
  if (isEventEnabled) {
    reminders.Attach();
  } else if (isOffline) {
    reminders.Detach();
  }
}

void EventController::ChangeStartDate(int64_t startTimeStamp) {
  firstDay = DateTime::FromUnixSeconds(startTimeStamp).Date();
}

void EventController::ChangeEndDate(int64_t endTimeStamp) {
  lastDay = DateTime::FromUnixSeconds(endTimeStamp).Date();
}

void EventController::RunAsOfflineEvent(int64_t startTimeStamp, int64_t endTimeStamp) {
  DateTime first = DateTime::FromUnixSeconds(startTimeStamp).Date();
  DateTime last = DateTime::FromUnixSeconds(endTimeStamp).Date();
  // The rotation's days end at the time of day at which it began, not at the end of the day.
  std::optional<DateTime> endSecond = DateTime::FromUnixSeconds(endTimeStamp);
  if (liveOpsDays) {
    const auto [liveFirst, liveLast] = *liveOpsDays;
    // With live-ops on 1 to 30 June and a rotation of 10 to 16 June, the event keeps 1 to 30 June
    // and is not marked as offline.
    if (liveFirst <= first && last <= liveLast) {
      // Live-ops runs it over the rotation's days and beyond: it stays as live-ops has it.
      firstDay = liveFirst;
      lastDay = liveLast;
      return SetEnabled(true, false);
    }
    // Days that meet or touch join into one window.
    if (liveFirst <= last.AddDays(1) && first <= liveLast.AddDays(1)) {
      // Live-ops on 1 to 10 June and a rotation of 11 to 17 June touch, so the event runs from 1
      // to 17 June and ends at the rotation's time of day. With live-ops on 5 to 20 June and a
      // rotation of 1 to 10 June, it runs from 1 to 20 June, to the end of the last day.
      first = std::min(first, liveFirst);
      // Live-ops' window lasts to the end of its last day.
      if (last <= liveLast) endSecond.reset();
      last = std::max(last, liveLast);
    }
  }
  // When the two windows lie apart, the rotation's days stand alone for now and the live-ops
  // window waits in liveOpsDays.
  firstDay = first;
  lastDay = last;
  SetEnabled(true, true);
  lastSecond = endSecond;
}

void EventController::EndOfflineEvent() {
  // An event that stayed with live-ops through the rotation is not marked as offline, so it is
  // left running.
  if (!isOfflineEvent) return;
  // One day on and one second back gives the end of the last day: 10 June at midnight becomes 10
  // June, 23:59:59.
  if (liveOpsDays && ServerDate() <= liveOpsDays->second.AddDays(1).AddSeconds(-1)) {
    firstDay = liveOpsDays->first;
    lastDay = liveOpsDays->second;
    return SetEnabled(true, false);
  }
  SetEnabled(false, false);
}

void EventController::SetupEnabled() {
  if (remoteVarsStart.empty()) {
    // Its own days, not those that the rotation may be running it over now.
    std::tie(firstDay, lastDay) = contentDays;
    return SetEnabled(true, false);
  }
  const auto start = RemoteVars::Get<int64_t>(remoteVarsStart);
  const auto end = RemoteVars::Get<int64_t>(remoteVarsEnd);
  // A single missing end is enough to drop the window. The days then stay as they were, and the
  // event is switched off unless forceEnable holds it on.
  const bool hasWindow = start != 0 && end != 0;
  if (hasWindow) {
    ChangeStartDate(start);
    ChangeEndDate(end);
  }
  SetEnabled(hasWindow, false);
}

void EventController::SetupEnabledByCode() {
  const auto lastDayIn = [](int year) { return DateTime::FromDate(year, 1, 8); };
  const DateTime now = ServerDate();
  // In early January the holidays began the year before: 3 January 2031 gives 2030, so 21 December
  // 2030 to 8 January 2031. On 1 June 2031 the year is 2031, and the window is the coming one.
  const int year = now <= lastDayIn(now.Year()) ? now.Year() - 1 : now.Year();
  firstDay = DateTime::FromDate(year, 12, 21);
  lastDay = lastDayIn(year + 1);
  SetEnabled(true, false);
}

void EventController::OnStart() {
  FollowNoAdsRights();
  StartRoutine(CheckMembership());
  StartRoutine(CountSession());
}

void EventController::FollowNoAdsRights() {
  // Gaining a right applies the change at once, while losing one goes through a review, as another
  // right may still hold. The open parameter list lets one lambda serve signals with different
  // arguments.
  const auto change = [this](const auto&...) { ChangeTemporaryNoAdsRewards(); };
  const auto review = [this] { HandleNoAdsRewards_OnExpired(); };
  AppController& app = *AppController::Instance();
  StartNoAdsController& freeHours = *StartNoAdsController::Instance();
  app.onClaimRemoveAds.Connect(this, change);
  app.onSubscriptionPurchased.Connect(this, change);
  freeHours.onStartNoAdsClaimed.Connect(this, change);
  freeHours.onStartNoAdsExpired.Connect(this, review);
  MembershipController::Instance()->onSubscriptionExpired.Connect(this, review);
  // Rights that the player already had before these connections were made are caught up with here.
  if (TibController::HasPermanentRemoveAds() || freeHours.StartNoAdsTimeLeft() != 0) change();
}

// Covers a membership that is already held at the start; one bought later arrives through
// onSubscriptionPurchased.
Routine EventController::CheckMembership() {
  co_await WaitFrames(FramesBeforeMembershipCheck);
  if (MembershipController::HasMembership()) ChangeTemporaryNoAdsRewards();
}

// When the free hours run out for a member, or for a player with permanent removal, the change is
// applied again instead of being reverted.
void EventController::HandleNoAdsRewards_OnExpired() {
  if (TibController::HasPermanentRemoveAds() || MembershipController::HasMembership()) {
    ChangeTemporaryNoAdsRewards();
  } else {
    RevertTemporaryNoAdsRewards();
  }
}

}  // namespace peel
