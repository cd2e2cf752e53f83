#include "collections/collection_event_popup_ui_helper.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/clock.h"
#include "engine/routine/waits.h"
#include "menus/main/main_menu_ui_controller.h"
#include "menus/main/menu_snapshots.h"
#include "store/live_ops/balancy_manager.h"

namespace peel {
namespace {

struct ShownPopup {
  ObjectId owner;
  std::function<bool()> isShowing;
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
  Place() : ticket(TheLine().nextTicket++) { TheLine().waiting.push_back(ticket); }
  ~Place() { std::erase(TheLine().waiting, ticket); }
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;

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
  return TurnOf(owner.Id(), std::move(isShowing));
}

Task<void> CollectionEventPopupUIHelper::TurnOf(ObjectId owner, std::function<bool()> isShowing) {
  {
    const Place place;
    bool hasSeenMenu = false;
    co_await WaitUntil([&] {
      // A popup that has gone gives up its place.
      if (!owner.IsAlive()) return true;
      hasSeenMenu = hasSeenMenu || MainMenuUIController::Instance();
      return hasSeenMenu && MenuSnapshots::CanShowPopupAtBeginning() && place.IsFirst() &&
             !IsStartUpPopupShowing() && TheLine().lastTurnFrame != Clock::Get().FrameCount();
    });
  }
  if (!owner.IsAlive()) co_return;
  TheLine().lastTurnFrame = Clock::Get().FrameCount();
  if (isShowing) TheLine().shown.push_back({owner, std::move(isShowing)});
}

bool CollectionEventPopupUIHelper::IsStartUpPopupShowing() {
  std::vector<ShownPopup>& shown = TheLine().shown;
  std::erase_if(
      shown, [](const ShownPopup& popup) { return !popup.owner.IsAlive() || !popup.isShowing(); });
  return !shown.empty();
}

}  // namespace peel
