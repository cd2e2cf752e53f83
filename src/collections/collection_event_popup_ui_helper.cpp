/*
 * Lets popups through one at a time by numbered tickets, and separately waits for the live-ops
 * profile. A waiter joins the line, is polled until the menu, the line and the earlier popups let
 * it pass, leaves the line and then records its turn. The line is a static shared by the static
 * methods, so it outlives the helper's instance.
 */
#include "collections/collection_event_popup_ui_helper.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/theme/theme.h"
#include "engine/base/clock.h"
#include "engine/routine/waits.h"
#include "menus/main/main_menu_ui_controller.h"
#include "menus/main/menu_snapshots.h"
#include "store/live_ops/balancy_manager.h"

namespace peel {
namespace {

/// A popup that says it has gone may still be closing: its dimmer fades out for this long.
constexpr double ClosingSeconds = ui::PopInSeconds;

struct ShownPopup {
  ObjectId owner;
  std::function<bool()> isShowing;
  /// When it said it had gone; its turn ends once it has closed.
  std::optional<double> goneAt;
};

struct Line {
  int64_t nextTicket = 0;
  /// The tickets still waiting, oldest first.
  std::vector<int64_t> waiting;
  std::vector<ShownPopup> shown;
  /// A turn taken in this frame holds the next back until the popup that it opens is up.
  int64_t lastTurnFrame = -1;
};

Line& TheLine() {
  static Line line;
  return line;
}

/// Leaves the line when the wait ends, however it ends.
class Place {
 public:
  // Tickets only grow and are appended, so the front of the list is the oldest waiter.
  Place() : ticket(TheLine().nextTicket++) { TheLine().waiting.push_back(ticket); }
  ~Place() { std::erase(TheLine().waiting, ticket); }
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;

  // Needs a line that is not empty, which holds as long as this place exists.
  bool IsFirst() const { return TheLine().waiting.front() == ticket; }

 private:
  int64_t ticket;
};

}  // namespace

void CollectionEventPopupUIHelper::WaitUntilMenuToShowPopup(Callback<> onComplete,
                                                            const Object& owner,
                                                            std::function<bool()> isShowing) {
  StartRoutine(WaitRoutine(std::move(onComplete), owner.Id(), std::move(isShowing)));
}

Routine CollectionEventPopupUIHelper::WaitRoutine(Callback<> onComplete, ObjectId owner,
                                                  std::function<bool()> isShowing) {
  co_await TurnOf(owner, std::move(isShowing));
  // The owner's death also ends the wait, so it is checked again before the callback runs.
  if (owner.IsAlive()) onComplete();
}

void CollectionEventPopupUIHelper::WaitUntilProfileReady(Callback<> onComplete) {
  StartRoutine(WaitUntilProfileReadyRoutine(std::move(onComplete)));
}

Routine CollectionEventPopupUIHelper::WaitUntilProfileReadyRoutine(Callback<> onComplete) {
  co_await WaitUntil([] {
    const Ref<BalancyManager> manager = BalancyManager::Instance();
    return manager && manager->IsProfileReady();
  });
  onComplete();
}

Task<void> CollectionEventPopupUIHelper::WaitForTurn(const Object& owner,
                                                     std::function<bool()> isShowing) {
  // This is not a coroutine itself: the reference is read before it returns, and only the id is
  // held during the wait.
  return TurnOf(owner.Id(), std::move(isShowing));
}

Task<void> CollectionEventPopupUIHelper::TurnOf(ObjectId owner, std::function<bool()> isShowing) {
  {
    // The inner scope frees the place before the turn is taken. Destroying the coroutine while it
    // waits frees it too.
    const Place place;
    bool hasSeenMenu = false;
    co_await WaitUntil([&] {
      // A popup that has gone gives up its place.
      if (!owner.IsAlive()) return true;
      // Having seen the menu once is enough, while the other conditions must hold together in the
      // same poll.
      hasSeenMenu = hasSeenMenu || MainMenuUIController::Instance();
      return hasSeenMenu && MenuSnapshots::CanShowPopupAtBeginning() && place.IsFirst() &&
             !IsStartUpPopupShowing() && TheLine().lastTurnFrame != Clock::Get().FrameCount();
    });
  }
  if (owner.IsAlive()) TakeTurn(owner, std::move(isShowing));
}

bool CollectionEventPopupUIHelper::TakeTurnIfFree(const Object& owner,
                                                  std::function<bool()> isShowing) {
  const Line& line = TheLine();
  if (!MainMenuUIController::Instance() || !MenuSnapshots::CanShowPopupAtBeginning() ||
      !line.waiting.empty() || IsStartUpPopupShowing() ||
      line.lastTurnFrame == Clock::Get().FrameCount()) {
    return false;
  }
  TakeTurn(owner.Id(), std::move(isShowing));
  return true;
}

void CollectionEventPopupUIHelper::TakeTurn(ObjectId owner, std::function<bool()> isShowing) {
  TheLine().lastTurnFrame = Clock::Get().FrameCount();
  // Without a way to ask whether the popup is up, the turn holds others back only for the rest of
  // this frame.
  if (isShowing) TheLine().shown.push_back({owner, std::move(isShowing)});
}

bool CollectionEventPopupUIHelper::IsStartUpPopupShowing() {
  const double now = Clock::Get().Time();
  std::erase_if(TheLine().shown, [now](ShownPopup& popup) {
    if (!popup.owner.IsAlive()) return true;
    if (popup.isShowing()) {
      // A popup that shows again restarts its closing time from nothing.
      popup.goneAt.reset();
      return false;
    }
    // The closing time runs from the first check that finds the popup gone, so the entry survives
    // at least that check when the time is above 0.
    if (!popup.goneAt) popup.goneAt = now;
    return now - *popup.goneAt >= ClosingSeconds;
  });
  return !TheLine().shown.empty();
}

}  // namespace peel
