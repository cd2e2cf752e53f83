#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace peel {

/// One step of the menu's onboarding. When the chain reaches it, it either teaches its feature or,
/// when it is not due or already done, passes the turn to the next. Done is for ever: a flag in
/// the save under its id.
class OnBoarding : public Component {
 public:
  explicit OnBoarding(std::string_view id) : id(id) {}

  std::string_view OnBoardingId() const { return id; }
  bool IsRunning() const { return isRunning; }

  virtual bool IsTimeToOnBoard() const = 0;
  virtual bool IsSkipOnBoarding() const { return false; }
  virtual void OnSecurePrefsInitialized() {}
  virtual void Play() { isRunning = true; }
  /// Ends it and plays the step after it, whatever that one's state.
  virtual void Complete();

  bool IsOnBoardingCompleted() const;
  void SaveAsCompleted() const;

  /// Raises a money counter above a message or the hand's dimmer, to be read: meanwhile no money
  /// counter opens its shop, which would come up over the message.
  static void LiftMoneyCounter(Node& counter, int sortingOrder);
  /// Puts it back under the dimmer, and lets the counters open their shops again.
  static void LowerMoneyCounter(Node& counter);

  /// Off, no step starts at all, as for a player who has been through them. The test driver's
  /// --no-onboarding turns it off to play around them.
  static inline bool onBoardingSwitch = true;

 protected:
  void OnStart() override;

  bool isRunning = false;

 private:
  Routine WaitForSecurePrefsRoutine();
  void CheckId() const;

  std::string id;
};

}  // namespace peel
