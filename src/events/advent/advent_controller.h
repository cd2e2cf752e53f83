#pragma once

#include <cstdint>

#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"
#include "events/advent/milestones/advent_checkpoints.h"
#include "events/timed_event.h"

namespace peel {

/// The advent calendar: each day of its window gives one ornament for the tree, and the claim that
/// completes it gives the star. The claims themselves are in UserData.
class AdventController : public SceneSingleton<AdventController>, public TimedEvent {
 public:
  explicit AdventController(const JsonReader& data);

  /// The tree's book.
  const LevelMetadata& AdventMetadata() const { return Metadata(); }
  /// These are the event's switch, not the component's.
  using TimedEvent::IsEnabled;
  void SetEnabled(bool value) { isEventEnabled = value; }

  /// The midnight after the last claim, or the start when there was none.
  DateTime GetNextClaimDate() const;
  int64_t GetNextClaimableSeconds() const;
  /// Whether today's gift is waiting.
  bool CanOpenAdvent() const { return IsEventOngoing() && GetNextClaimableSeconds() == 0; }
  static int64_t GetNextDayInSeconds() { return SecondsUntil(ServerDate().Date().AddDays(1)); }

  /// An ornament that is not claimed yet. On the last day, or with none left, it is the star.
  int GetRandomUnclaimedStickerIndex(bool isLastDay) const;

  /// Whether every day was bought, in the server's current year.
  static bool IsAdventAllOrnamentsUnlocked();
  static void SetIsAdventAllOrnamentsUnlocked(bool value);
  /// Applies that purchase.
  void UnlockAllAdvent();

  /// Report the claim of the cell numbered `day`; `isByVideo` when a video paid for a missed one.
  void TrackClaimStarted(int day, bool isByVideo) const;
  void TrackClaimCompleted(int day, bool isByVideo) const;

  /// The prizes along the calendar's bar, in order.
  const std::vector<AdventCheckpoint>& Checkpoints() const { return checkpoints; }

  /// Raised only while the calendar's window exists.
  Signal<> onUnlockAllPurchase;

 protected:
  void OnStart() override { StartRoutine(CountSession()); }

 private:
  std::vector<AdventCheckpoint> checkpoints;
};

}  // namespace peel
