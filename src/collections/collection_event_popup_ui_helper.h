#pragma once

#include <functional>

#include "core/framework/scene_singleton.h"
#include "engine/base/callback.h"
#include "engine/routine/routines.h"
#include "engine/routine/task.h"

namespace peel {

/// Where the popups that open by themselves wait: for the menu to allow the popups of the start of
/// a visit, or for the live-ops profile.
///
/// The start-of-visit popups also take turns here, so that they come one at a time: each waits,
/// in the order it asked, until none that had its turn before is still up. `isShowing` tells
/// whether the popup that a turn opened is up; it is asked only while `owner` lives.
class CollectionEventPopupUIHelper : public SceneSingleton<CollectionEventPopupUIHelper> {
 public:
  /// Runs `onComplete` on the popup's turn once the menu has been seen and allows popups.
  void WaitUntilMenuToShowPopup(Callback<> onComplete, const Object& owner,
                                std::function<bool()> isShowing);
  /// Runs `onComplete` once the live-ops profile is ready, unless its owner has gone by then.
  void WaitUntilProfileReady(Callback<> onComplete);

  /// The same turn, for a routine of the popup's own. A routine that ends while it waits gives up
  /// its place in the line.
  static Task<void> WaitForTurn(const Object& owner, std::function<bool()> isShowing);
  /// The same turn for a popup that looks again later instead of waiting in line: it is taken
  /// now when the menu allows popups, none waits and none that had its turn is still up.
  static bool TakeTurnIfFree(const Object& owner, std::function<bool()> isShowing);
  /// Whether a popup that had its turn is still up.
  static bool IsStartUpPopupShowing();

 private:
  static Task<void> TurnOf(ObjectId owner, std::function<bool()> isShowing);
  static void TakeTurn(ObjectId owner, std::function<bool()> isShowing);
  Routine WaitRoutine(Callback<> onComplete, ObjectId owner, std::function<bool()> isShowing);
  Routine WaitUntilProfileReadyRoutine(Callback<> onComplete);
};

}  // namespace peel
