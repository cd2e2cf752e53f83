#pragma once

#include <memory>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/routine/routines.h"
#include "engine/routine/task.h"
#include "engine/routine/waits.h"
#include "tutorials/onboarding/on_boarding.h"

namespace peel {

class EventData;
class IconHandUI;
class MenuUI;
class TabContent;
struct MenuView;

/// How the hand leans at each kind of target. At the bar it hangs down onto the tab from above.
namespace hand_rotation {
inline constexpr float AtMenuTab = 160;
/// The level's city button sits at the right edge: the hand hangs down onto it from the left.
inline constexpr float AtCityButton = 200;
inline constexpr float AtBuilding = 20;
inline constexpr float AtScreen = -20;
}  // namespace hand_rotation

/// A step of the menu's chain, with what every step's script does: wait for the menu to settle,
/// point its hand at one control at a time above a dimmer, and wait for that control's event.
class MenuOnBoarding : public OnBoarding {
 public:
  MenuOnBoarding(std::string_view id, Ref<IconHandUI> hand) : OnBoarding(id), iconHand(hand) {}

  Ref<IconHandUI> Hand() const { return iconHand; }
  static const MenuView& Menu();
  /// True the first time it is asked for `key`, which it then remembers: each of the steps'
  /// reports goes once per player.
  static bool IsFirstReport(std::string_view key);
  /// Sends a UI interaction once per player, remembered under `key`.
  static void TrackOnce(std::string_view key, std::string_view action, std::string_view name,
                        const EventData* additionalData = nullptr);

 protected:
  /// Starts the step's script unless it runs already: one event may reach a step more than once,
  /// and two scripts crossing would leave the dimmer up.
  void StartScript(Routine routine);

  /// A frame, then while a scene loads and, with `waitsForCity` and the city on, until its book is
  /// ready.
  static Routine WaitForMenu(bool waitsForCity);
  /// Until the home page's list has done its opening scroll or its celebration.
  static Routine WaitForHomePage();
  /// The same, with the hand's overlay catching every touch, unseen, until then.
  Routine SettleMenu();

  /// Dims the screen and has the hand tap `target` once the dimmer is up.
  void Point(Ref<Node> target, float rotation);
  /// The same at a tab of the main bar, which is lifted above the dimmer.
  void PointAtTab(MenuUI& tab);
  /// Hides the hand, and its dimmer unless `keepsOverlay`, which then still catches touches.
  void HideHand(bool keepsOverlay = false);

  Ref<IconHandUI> iconHand;

 private:
  RoutineHandle script;
};

/// Runs until `signal` is next raised, with `owner` answering for the listener.
template <class... Args>
Routine WaitForSignal(const Object* owner, Signal<Args...>* signal) {
  const auto fired = std::make_shared<bool>(false);
  const auto connection = std::make_shared<Connection>();
  *connection = signal->Connect(Callback<Args...>(owner, [fired, connection, signal](Args...) {
    *fired = true;
    signal->Disconnect(*connection);
  }));
  co_await WaitUntil([fired] { return *fired; });
}

/// Runs until `page` is selected.
Routine WaitForPage(const Object* owner, Ref<TabContent> page);

}  // namespace peel
